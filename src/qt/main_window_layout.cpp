// The window built from the form's layout table (form/layout.h): one loop
// over the controls in creation order, each made by its kind.

#include <QTreeWidgetItem>
#include <algorithm>
#include <vector>

#include "app_info.h"
#include "conversion/currency_table.h"
#include "form/texts.h"
#include "qt/amount_edit.h"
#include "qt/close_button.h"
#include "qt/country_list.h"
#include "qt/form_label.h"
#include "qt/form_qt.h"
#include "qt/hover_hint.h"
#include "qt/link_label.h"
#include "qt/main_window.h"
#include "qt/shape.h"
#include "qt/window_palette.h"

namespace kalto {
namespace {

using form::ControlId;
using form::ControlKind;

// A control's text and background colours, in the roles its kind reads:
// a label's on the surface, the list's and a box's as their contents.
void SetColours(QWidget* widget, const form::Control& spec, QPalette::ColorRole text, QPalette::ColorRole fill) {
  QPalette colours = widget->palette();
  colours.setColor(text, ToQColor(spec.text.rgb));
  colours.setColor(fill, ToQColor(spec.fill.rgb));
  widget->setPalette(colours);
}

FormLabel* NewLabel(const form::Control& spec, QWidget* parent) {
  FormLabel* label =
      spec.kind == ControlKind::Link
          ? new LinkLabel(parent)
          : new FormLabel(spec.kind == ControlKind::AutoLabel ? FormLabel::Sizing::Auto : FormLabel::Sizing::Fixed,
                          parent);
  label->setFont(ToQFont(spec.font));
  SetColours(label, spec, QPalette::WindowText, QPalette::Window);
  label->setAutoFillBackground(!spec.transparent);  // an opaque label fills its rectangle first
  return label;
}

CountryList* NewCountryList(const form::Control& spec, QWidget* parent) {
  auto* list = new CountryList(parent);
  list->setFont(ToQFont(spec.font));
  SetColours(list, spec, QPalette::Text, QPalette::Base);
  // The selection shows only while the list has the keyboard focus.
  QPalette colours = list->palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight, ToQColor(spec.fill.rgb));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, ToQColor(spec.text.rgb));
  list->setPalette(colours);
  for (const Currency& currency : kCurrencies)
    list->addTopLevelItem(new QTreeWidgetItem({ToQString(currency.country)}));
  return list;
}

AmountEdit* NewAmountEdit(const form::Control& spec, const NumberFormat& format, QWidget* parent) {
  auto* edit = new AmountEdit(format, parent);
  edit->setFont(ToQFont(spec.font));
  SetColours(edit, spec, QPalette::Text, QPalette::Base);
  QPalette colours = edit->palette();
  colours.setColor(QPalette::WindowText, ToQColor(form::kEditBorder.rgb));  // the border
  edit->setPalette(colours);
  return edit;
}

QWidget* NewControl(const form::Control& spec, const NumberFormat& format, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::AutoLabel:
    case ControlKind::FixedLabel:
    case ControlKind::Link: return NewLabel(spec, parent);
    case ControlKind::Rectangle: return new Shape(Shape::Figure::Rectangle, ToQColor(spec.fill.rgb), parent);
    case ControlKind::RoundRect: return new Shape(Shape::Figure::RoundRect, ToQColor(spec.fill.rgb), parent);
    case ControlKind::Image: return new CloseButton(":/" + ToQString(spec.startText), parent);
    case ControlKind::Tree: return NewCountryList(spec, parent);
    case ControlKind::Edit: return NewAmountEdit(spec, format, parent);
  }
  return nullptr;
}

Qt::CursorShape CursorShape(form::Cursor cursor) {
  switch (cursor) {
    case form::Cursor::Arrow: return Qt::ArrowCursor;
    case form::Cursor::PointingHand: return Qt::PointingHandCursor;
    case form::Cursor::Default: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

void MainWindow::createControls(const NumberFormat& format) {
  setObjectName(ToQString(form::kWindow.objectName));
  setWindowTitle(QString());  // the desktop shows the application title
  setAccessibleName(kCaption);
  setFixedSize(form::kWindow.width, form::kWindow.height);
  setFont(ToQFont(form::kWindow.font));
  setPalette(WindowPalette(ToQColor(form::kWindow.surface)));  // every colour from here, none from the desktop
  setAutoFillBackground(true);

  std::vector<const form::Control*> tabOrder;
  for (const form::Control& spec : form::Controls()) {
    QWidget* widget = NewControl(spec, format, this);
    widget->setObjectName(ToQString(spec.objectName));
    widget->setGeometry(ToQRect(spec.rect));
    // After the stored rectangle: an auto-sized label measures its start text.
    if (auto* label = qobject_cast<FormLabel*>(widget)) {
      label->setText(ToQString(form::StartText(spec, format)));
      if (form::OffersCopy(spec.id)) label->offerCopy();
    }
    if (spec.cursor != form::Cursor::Default) widget->setCursor(CursorShape(spec.cursor));
    if (spec.tabOrder < 0) {
      // A press on a painted control never reaches the surface, where it
      // would start a move of the window.
      widget->setAttribute(Qt::WA_NoMousePropagation);
    } else {
      tabOrder.push_back(&spec);
    }
    if (!spec.hint.empty()) {
      widget->setToolTip(ToQString(spec.hint));
      new HoverHint(widget);
    }
    controls[static_cast<std::size_t>(spec.id)] = widget;
  }

  // Names and descriptions read aloud; each entry box is named by the title
  // above it, which follows the selected currency.
  control<QWidget>(ControlId::TreeView1)->setAccessibleName(ToQString(form::kCountryListName));
  control<QWidget>(ControlId::Image3)->setAccessibleName(ToQString(form::kCloseName));
  control<QWidget>(ControlId::LabelPays)->setAccessibleDescription(ToQString(form::kCountryDescription));
  control<QWidget>(ControlId::LabelTaux)->setAccessibleDescription(ToQString(form::kRateDescription));
  control<QWidget>(ControlId::LabelResultat1)->setAccessibleDescription(ToQString(form::kEuroResultDescription));
  control<QWidget>(ControlId::LabelResultat2)->setAccessibleDescription(ToQString(form::kCurrencyResultDescription));
  control<QLabel>(ControlId::LabelDevise)->setBuddy(control<QWidget>(ControlId::EditDevise));
  control<QLabel>(ControlId::LabelEuro)->setBuddy(control<QWidget>(ControlId::EditEuro));

  // Tab goes round the controls that take the focus, in their order; the
  // painted controls never take it. The first has it at start.
  std::sort(tabOrder.begin(), tabOrder.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    setTabOrder(control<QWidget>(tabOrder[i - 1]->id), control<QWidget>(tabOrder[i]->id));
  }
  control<QWidget>(tabOrder.front()->id)->setFocus();
  UseOwnStyle(this);
}

}  // namespace kalto
