// The window's layout: every control with its rectangle, font, colours,
// start text, hint and cursor, created in painting order (later controls
// cover earlier ones; the list and the entry boxes come last, above all).

#include <QTreeWidgetItem>

#include "conversion/currency_table.h"
#include "window/TMainForm.h"
#include "window/addresses.h"
#include "window/amount_edit.h"
#include "window/click_area.h"
#include "window/close_picture.h"
#include "window/country_list.h"
#include "window/form_label.h"
#include "window/hover_hint.h"
#include "window/shape.h"

namespace kalto {
namespace {

using Sizing = FormLabel::Sizing;

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kTurquoise(0, 213, 213);
const QColor kMoneyGreen(192, 220, 192);
const QColor kPaleBlue(240, 251, 255);
const QString kSiteHint = "Clickez pour aller sur mon site...";

QFont Font(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont Tahoma(int pixels, bool bold = false) { return Font("Tahoma", pixels, bold); }

template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// A label at (left, top); a fixed label also takes its width and height.
// `colour` is its text colour; `role` tells assistive technology what a
// label that acts on a click is.
FormLabel* NewLabel(QWidget* form, const char* name, Sizing sizing, const QRect& rect, const QFont& font,
                    const QColor& colour, const QString& text, QAccessible::Role role = QAccessible::NoRole) {
  auto* label = Named(new FormLabel(form, sizing), name);
  new ClickArea(label, role);  // before anything makes Qt describe the label
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setGeometry(rect);
  label->SetCaption(text);
  return label;
}

Shape* NewShape(QWidget* form, const char* name, Shape::Figure figure, const QColor& fill, const QRect& rect) {
  auto* shape = Named(new Shape(form, figure, fill), name);
  shape->setGeometry(rect);
  new ClickArea(shape);
  return shape;
}

AmountEdit* NewEdit(TMainForm* form, const char* name, const QRect& rect, const QColor& textColour,
                    void (TMainForm::*keyPress)(char&)) {
  auto* edit = Named(new AmountEdit(form, [form, keyPress](char& key) { (form->*keyPress)(key); }), name);
  edit->setGeometry(rect);
  QFont font = Font("Courier New", 13);
  font.setStyleHint(QFont::TypeWriter);
  edit->setFont(font);
  // A flat 1 px border, no inner padding; the text colour of the box.
  const QPalette system = form->palette();
  edit->setStyleSheet(QString("QLineEdit { border: 1px solid %1; padding: 0px; margin: 0px;"
                              " background: %2; color: %3; }")
                          .arg(system.color(QPalette::WindowText).name(), system.color(QPalette::Base).name(),
                               textColour.name()));
  return edit;
}

}  // namespace

void TMainForm::CreateControls() {
  setObjectName("MainForm");
  setWindowTitle(QString());  // the desktop shows the application title
  setAccessibleName(kCaption);
  setFixedSize(kWidth, kHeight);
  setFont(Tahoma(11));
  QPalette surface = palette();
  surface.setColor(QPalette::Window, kColour);
  setPalette(surface);
  setAutoFillBackground(true);
  const QColor windowText = surface.color(QPalette::WindowText);

  Label1 = NewLabel(this, "Label1", Sizing::Auto, {39, 0, 59, 13}, Tahoma(11, true), kWhite, "Tarnovelle");
  Shape6 = NewShape(this, "Shape6", Shape::Figure::RoundRect, kPaleBlue, {109, 257, 275, 27});
  LabelTaux = NewLabel(this, "LabelTaux", Sizing::Fixed, {112, 262, 269, 16}, Tahoma(11), windowText,
                       "1 Euros  =  6,55957 Francs");
  LabelDevise = NewLabel(this, "LabelDevise", Sizing::Auto, {142, 85, 89, 13}, Tahoma(11, true), kYellow,
                         "Francs  >  Euros");
  LabelResultat1 = NewLabel(this, "LabelResultat1", Sizing::Auto, {139, 130, 10, 19}, Tahoma(16, true), kWhite, "0");
  Shape5 = NewShape(this, "Shape5", Shape::Figure::Rectangle, kMoneyGreen, {256, 234, 127, 21});
  LabelPays = NewLabel(this, "LabelPays", Sizing::Fixed, {258, 237, 122, 13}, Tahoma(11, true), windowText, "France");
  LabelMonnaie = NewLabel(this, "LabelMonnaie", Sizing::Auto, {292, 109, 32, 13}, Tahoma(11), kYellow, "Francs");
  LabelEuro = NewLabel(this, "LabelEuro", Sizing::Auto, {142, 160, 89, 13}, Tahoma(11, true), kYellow,
                       "Euros  >  Francs");
  Euros = NewLabel(this, "Euros", Sizing::Auto, {293, 184, 27, 13}, Tahoma(11), kYellow, "Euros");
  LabelResultat2 = NewLabel(this, "LabelResultat2", Sizing::Auto, {139, 205, 10, 19}, Tahoma(16, true), kWhite, "0");
  Label2 = NewLabel(this, "Label2", Sizing::Auto, {136, 289, 190, 16}, Tahoma(13), kAqua, QString::fromUtf8(kAuthorUrl),
                    QAccessible::Link);
  Image3 = Named(new ClosePicture(this, ":/close"), "Image3");
  Image3->move(371, 5);
  new ClickArea(Image3, QAccessible::Button);
  Shape1 = NewShape(this, "Shape1", Shape::Figure::RoundRect, kPaleBlue, {116, 152, 254, 3});

  // LabelPays is the one opaque label: it fills its rectangle with the green.
  QPalette green = LabelPays->palette();
  green.setColor(QPalette::Window, kMoneyGreen);
  LabelPays->setPalette(green);
  LabelPays->setAutoFillBackground(true);

  new HoverHint(Label1, kSiteHint);
  new HoverHint(Label2, kSiteHint);
  new HoverHint(Image3, "Fermer...");
  Label2->setCursor(Qt::PointingHandCursor);
  Image3->setCursor(Qt::PointingHandCursor);

  // Names and descriptions read aloud; each entry box is named by the title
  // above it, which follows the selected currency.
  Image3->setAccessibleName("Fermer");
  LabelPays->setAccessibleDescription(QString::fromUtf8("Pays choisi"));
  LabelTaux->setAccessibleDescription("Taux de conversion");
  LabelResultat1->setAccessibleDescription(QString::fromUtf8("Résultat en euros"));
  LabelResultat2->setAccessibleDescription(QString::fromUtf8("Résultat en monnaie nationale"));

  TreeView1 = Named(new CountryList(this), "TreeView1");
  TreeView1->setGeometry(11, 85, 92, 198);
  TreeView1->setFont(Tahoma(11));
  QPalette list = TreeView1->palette();
  list.setColor(QPalette::Base, kColour);
  list.setColor(QPalette::Text, kTurquoise);
  // The selection shows only while the list has the keyboard focus.
  list.setColor(QPalette::Inactive, QPalette::Highlight, kColour);
  list.setColor(QPalette::Inactive, QPalette::HighlightedText, kTurquoise);
  TreeView1->setPalette(list);
  for (const Currency& currency : kCurrencies) {
    TreeView1->addTopLevelItem(new QTreeWidgetItem({QString::fromUtf8(currency.country.data(),
                                                                      static_cast<qsizetype>(currency.country.size()))}));
  }

  TreeView1->setAccessibleName("Pays");

  EditDevise = NewEdit(this, "EditDevise", {139, 107, 149, 16}, windowText, &TMainForm::EditDeviseKeyPress);
  EditEuro = NewEdit(this, "EditEuro", {137, 183, 152, 15}, Qt::black, &TMainForm::EditEuroKeyPress);
  LabelDevise->setBuddy(EditDevise);
  LabelEuro->setBuddy(EditEuro);

  // Tab goes list, currency box, euro box, and round again; the painted
  // controls never take the focus.
  setTabOrder(TreeView1, EditDevise);
  setTabOrder(EditDevise, EditEuro);
  TreeView1->setFocus();
}

}  // namespace kalto
