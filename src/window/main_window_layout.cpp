// The window's layout: one table of the painted controls in painting order
// (later controls cover earlier ones), then the list and the two entry
// boxes, which come last, above all.

#include <QTreeWidgetItem>

#include "app_info.h"
#include "conversion/currency_table.h"
#include "window/amount_edit.h"
#include "window/close_button.h"
#include "window/country_list.h"
#include "window/form_label.h"
#include "window/hover_hint.h"
#include "window/link_label.h"
#include "window/main_window.h"
#include "window/shape.h"
#include "window/window_palette.h"

namespace kalto {
namespace {

enum class Kind { AutoLabel, FixedLabel, Link, Rectangle, RoundRect, Close };

struct Control {
  Kind kind;
  const char* name;
  QRect rect;      // a label's left and top; the rest grows with its text when auto-sized
  QColor colour;   // a label's text, a shape's fill
  int fontPixels;  // labels: Tahoma at this height
  bool bold;
  const char* text;  // a label's start text, or the close disc's picture
  const char* hint;  // the tooltip, shown with the timing of HoverHint
};

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kTurquoise(0, 213, 213);
const QColor kMoneyGreen(192, 220, 192);
const QColor kPaleBlue(240, 251, 255);
constexpr const char* kSiteHint = "Clickez pour aller sur mon site...";

const Control kControls[] = {
    {Kind::AutoLabel, "Label1", {39, 0, 59, 13}, kWhite, 11, true, "Tarnovelle", kSiteHint},
    {Kind::RoundRect, "Shape6", {109, 257, 275, 27}, kPaleBlue, 0, false, nullptr, nullptr},
    {Kind::FixedLabel, "LabelTaux", {112, 262, 269, 16}, kBlack, 11, false, "1 Euros  =  6,55957 Francs", nullptr},
    {Kind::AutoLabel, "LabelDevise", {142, 85, 89, 13}, kYellow, 11, true, "Francs  >  Euros", nullptr},
    {Kind::AutoLabel, "LabelResultat1", {139, 130, 10, 19}, kWhite, 16, true, "0", nullptr},
    {Kind::Rectangle, "Shape5", {256, 234, 127, 21}, kMoneyGreen, 0, false, nullptr, nullptr},
    {Kind::FixedLabel, "LabelPays", {258, 237, 122, 13}, kBlack, 11, true, "France", nullptr},
    {Kind::AutoLabel, "LabelMonnaie", {292, 109, 32, 13}, kYellow, 11, false, "Francs", nullptr},
    {Kind::AutoLabel, "LabelEuro", {142, 160, 89, 13}, kYellow, 11, true, "Euros  >  Francs", nullptr},
    {Kind::AutoLabel, "Euros", {293, 184, 27, 13}, kYellow, 11, false, "Euros", nullptr},
    {Kind::AutoLabel, "LabelResultat2", {139, 205, 10, 19}, kWhite, 16, true, "0", nullptr},
    {Kind::Link, "Label2", {136, 289, 190, 16}, kAqua, 13, false, kAuthorUrl, kSiteHint},
    {Kind::Close, "Image3", {371, 5, 14, 14}, {}, 0, false, ":/close", "Fermer..."},
    {Kind::Rectangle, "Shape1", {116, 152, 254, 3}, kPaleBlue, 0, false, nullptr, nullptr},
};

QFont Font(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QWidget* NewControl(const Control& control, QWidget* parent) {
  const auto newLabel = [&](FormLabel* label) {
    label->setFont(Font("Tahoma", control.fontPixels, control.bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, control.colour);
    label->setPalette(palette);
    return label;
  };
  switch (control.kind) {
    case Kind::AutoLabel: return newLabel(new FormLabel(FormLabel::Sizing::Auto, parent));
    case Kind::FixedLabel: return newLabel(new FormLabel(FormLabel::Sizing::Fixed, parent));
    case Kind::Link: return newLabel(new LinkLabel(parent));
    case Kind::Rectangle: return new Shape(Shape::Figure::Rectangle, control.colour, parent);
    case Kind::RoundRect: return new Shape(Shape::Figure::RoundRect, control.colour, parent);
    case Kind::Close: return new CloseButton(control.text, parent);
  }
  return nullptr;
}

AmountEdit* NewAmountEdit(const char* name, const QRect& rect, const QColor& textColour, const NumberFormat& format,
                          QWidget* parent) {
  auto* edit = new AmountEdit(format, parent);
  edit->setObjectName(name);
  edit->setGeometry(rect);
  QFont font = Font("Courier New", 13);
  font.setStyleHint(QFont::TypeWriter);
  edit->setFont(font);
  QPalette colours = edit->palette();
  colours.setColor(QPalette::Base, kWhite);
  colours.setColor(QPalette::Text, textColour);
  colours.setColor(QPalette::WindowText, kBlack);  // the border
  edit->setPalette(colours);
  return edit;
}

}  // namespace

void MainWindow::createControls(const NumberFormat& format) {
  setObjectName("MainForm");
  setWindowTitle(QString());  // the desktop shows the application title
  setAccessibleName(kCaption);
  setFixedSize(390, 307);
  setFont(Font("Tahoma", 11));
  setPalette(WindowPalette(kSurfaceColour));  // every colour from here, none from the desktop
  setAutoFillBackground(true);

  for (const Control& control : kControls) {
    QWidget* widget = NewControl(control, this);
    widget->setObjectName(control.name);
    widget->setGeometry(control.rect);
    if (auto* label = qobject_cast<FormLabel*>(widget)) label->setCaption(QString::fromUtf8(control.text));
    // A press on a painted control never reaches the surface, where it
    // would start a move of the window.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    if (control.hint != nullptr) {
      widget->setToolTip(QString::fromUtf8(control.hint));
      new HoverHint(widget);
    }
  }
  const auto find = [this]<typename T>(T*& member, const char* name) {
    member = findChild<T*>(name, Qt::FindDirectChildrenOnly);
  };
  find(countryLabel, "LabelPays");
  find(currencyTitleLabel, "LabelDevise");
  find(euroTitleLabel, "LabelEuro");
  find(currencyUnitLabel, "LabelMonnaie");
  find(rateLabel, "LabelTaux");
  find(euroResultLabel, "LabelResultat1");
  find(currencyResultLabel, "LabelResultat2");
  find(authorLink, "Label2");
  find(closeButton, "Image3");
  authorLink->setCursor(Qt::PointingHandCursor);
  closeButton->setCursor(Qt::PointingHandCursor);

  // The country label is the one opaque label: it fills its rectangle with the green.
  QPalette green = countryLabel->palette();
  green.setColor(QPalette::Window, kMoneyGreen);
  countryLabel->setPalette(green);
  countryLabel->setAutoFillBackground(true);

  // Names and descriptions read aloud; each entry box is named by the title
  // above it, which follows the selected currency.
  closeButton->setAccessibleName("Fermer");
  countryLabel->setAccessibleDescription("Pays choisi");
  rateLabel->setAccessibleDescription("Taux de conversion");
  euroResultLabel->setAccessibleDescription(QString::fromUtf8("Résultat en euros"));
  currencyResultLabel->setAccessibleDescription(QString::fromUtf8("Résultat en monnaie nationale"));

  countryList = new CountryList(this);
  countryList->setObjectName("TreeView1");
  countryList->setGeometry(11, 85, 92, 198);
  countryList->setFont(Font("Tahoma", 11));
  QPalette list = countryList->palette();
  list.setColor(QPalette::Base, kSurfaceColour);
  list.setColor(QPalette::Text, kTurquoise);
  // The selection shows only while the list has the keyboard focus.
  list.setColor(QPalette::Inactive, QPalette::Highlight, kSurfaceColour);
  list.setColor(QPalette::Inactive, QPalette::HighlightedText, kTurquoise);
  countryList->setPalette(list);
  for (const Currency& currency : kCurrencies) {
    countryList->addTopLevelItem(new QTreeWidgetItem(
        {QString::fromUtf8(currency.country.data(), static_cast<qsizetype>(currency.country.size()))}));
  }
  countryList->setAccessibleName("Pays");

  currencyAmountEdit = NewAmountEdit("EditDevise", {139, 107, 149, 16}, kBlack, format, this);
  euroAmountEdit = NewAmountEdit("EditEuro", {137, 183, 152, 15}, kBlack, format, this);
  currencyTitleLabel->setBuddy(currencyAmountEdit);
  euroTitleLabel->setBuddy(euroAmountEdit);

  // Tab goes list, currency box, euro box, and round again; the painted
  // controls never take the focus.
  setTabOrder(countryList, currencyAmountEdit);
  setTabOrder(currencyAmountEdit, euroAmountEdit);
  countryList->setFocus();
  UseOwnStyle(this);
}

}  // namespace kalto
