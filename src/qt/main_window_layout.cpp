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
void SetColours(QWidget* widget, const form::Control& entry, QPalette::ColorRole text, QPalette::ColorRole fill) {
  QPalette colours = widget->palette();
  colours.setColor(text, ToQColor(entry.text));
  colours.setColor(fill, ToQColor(entry.fill));
  widget->setPalette(colours);
}

FormLabel* NewLabel(const form::Control& entry, QWidget* parent) {
  FormLabel* label =
      entry.kind == ControlKind::Link
          ? new LinkLabel(parent)
          : new FormLabel(entry.kind == ControlKind::AutoLabel ? FormLabel::Sizing::Auto : FormLabel::Sizing::Fixed,
                          parent);
  label->setFont(ToQFont(entry.font));
  SetColours(label, entry, QPalette::WindowText, QPalette::Window);
  label->setAutoFillBackground(!entry.transparent);  // an opaque label fills its rectangle first
  return label;
}

CountryList* NewCountryList(const form::Control& entry, QWidget* parent) {
  auto* list = new CountryList(parent);
  list->setFont(ToQFont(entry.font));
  SetColours(list, entry, QPalette::Text, QPalette::Base);
  // The selection shows only while the list has the keyboard focus.
  QPalette colours = list->palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight, ToQColor(entry.fill));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, ToQColor(entry.text));
  list->setPalette(colours);
  for (const Currency& currency : kCurrencies)
    list->addTopLevelItem(new QTreeWidgetItem({ToQString(currency.country)}));
  return list;
}

AmountEdit* NewAmountEdit(const form::Control& entry, const NumberFormat& format, QWidget* parent) {
  auto* edit = new AmountEdit(format, parent);
  edit->setFont(ToQFont(entry.font));
  SetColours(edit, entry, QPalette::Text, QPalette::Base);
  QPalette colours = edit->palette();
  colours.setColor(QPalette::WindowText, ToQColor(form::kEditBorder));  // the border
  edit->setPalette(colours);
  return edit;
}

QWidget* NewControl(const form::Control& entry, const NumberFormat& format, QWidget* parent) {
  switch (entry.kind) {
    case ControlKind::AutoLabel:
    case ControlKind::FixedLabel:
    case ControlKind::Link: return NewLabel(entry, parent);
    case ControlKind::Rectangle: return new Shape(Shape::Figure::Rectangle, ToQColor(entry.fill), parent);
    case ControlKind::RoundRect: return new Shape(Shape::Figure::RoundRect, ToQColor(entry.fill), parent);
    case ControlKind::Image: return new CloseButton(":/" + ToQString(entry.startText), parent);
    case ControlKind::Tree: return NewCountryList(entry, parent);
    case ControlKind::Edit: return NewAmountEdit(entry, format, parent);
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
  for (const form::Control& entry : form::Controls()) {
    QWidget* widget = NewControl(entry, format, this);
    widget->setObjectName(ToQString(entry.objectName));
    widget->setGeometry(ToQRect(entry.rect));
    // After the stored rectangle: an auto-sized label measures its start text.
    if (auto* label = qobject_cast<FormLabel*>(widget)) {
      if (form::OffersCopy(entry.id)) label->offerCopy();  // before any text: it shapes the accessible interface
      label->showText(ToQString(form::StartText(entry, format)));
    }
    if (entry.cursor != form::Cursor::Default) widget->setCursor(CursorShape(entry.cursor));
    if (entry.tabOrder < 0) {
      // A press on a painted control never reaches the surface, where it
      // would start a move of the window.
      widget->setAttribute(Qt::WA_NoMousePropagation);
    } else {
      tabOrder.push_back(&entry);
    }
    if (!entry.hint.empty()) {
      widget->setToolTip(ToQString(entry.hint));
      new HoverHint(widget);
    }
    controls[static_cast<std::size_t>(entry.id)] = widget;
  }

  // Names and descriptions read aloud; each entry box is named by the title
  // above it, which follows the selected currency.
  for (const form::Control& entry : form::Controls()) {
    QWidget* widget = control<QWidget>(entry.id);
    if (const auto name = form::AccessibleName(entry.id); !name.empty()) widget->setAccessibleName(ToQString(name));
    if (const auto said = form::AccessibleDescription(entry.id); !said.empty()) {
      widget->setAccessibleDescription(ToQString(said));
    }
  }
  for (const ControlId box : {ControlId::EditDevise, ControlId::EditEuro}) {
    control<AmountEdit>(box)->offerCopyOf(control<FormLabel>(form::ResultOf(box)));
    control<QLabel>(form::TitleOf(box))->setBuddy(control<QWidget>(box));
  }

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
