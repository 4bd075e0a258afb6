/*
 * Holds the window's controls as one constant table and answers lookups on it. Callers walk the
 * span from Controls() or pick one row by ControlId, which doubles as the table index; a
 * build-time check keeps the two in step. The remaining functions are fixed mappings: from a
 * converter text or amount box to its control, from an entry box to its title and result, and from
 * a control to what assistive technology reads.
 */
#include "form/layout.h"

#include "app_info.h"
#include "conversion/number_format.h"
#include "form/texts.h"

namespace kalto::form {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kTurquoise{0, 213, 213};
// Fills both Shape5 and the opaque LabelPays on top of it; with two different colours the label's
// rectangle would show inside the box.
constexpr Rgb kMoneyGreen{192, 220, 192};
constexpr Rgb kPaleBlue{240, 251, 255};
// Taken from kWindow so that the country list's background follows the window's surface colour.
constexpr Rgb kMaroon = kWindow.surface;
// The classic desktop's window text and window colours, which the original
// form took from the desktop; Kalto draws them so on every desktop.
constexpr Rgb kWindowText = kBlack;
constexpr Rgb kWindowColour = kWhite;
// Stands in cells whose colour the control does not use. It is value-initialised, so it equals
// kBlack and cannot serve as a test for an absent colour.
constexpr Rgb kNone{};

constexpr Font kTahoma11{"Tahoma", 11, false};
constexpr Font kTahoma11Bold{"Tahoma", 11, true};
constexpr Font kTahoma16Bold{"Tahoma", 16, true};
constexpr Font kTahoma13{"Tahoma", 13, false};
constexpr Font kCourier13{"Courier New", 13, false};
// Empty family and size 0: only for rows that draw no text, the shapes and the image.
constexpr Font kNoFont{};

using enum ControlId;
using enum ControlKind;

// clang-format off
// id, kind, object name, rectangle, font, text colour, fill, transparent,
// start text, hint, cursor, tab order
constexpr std::array<Control, kControlCount> kControls{{
    {Label1,         AutoLabel,  "Label1",         {39, 0, 59, 13},     kTahoma11Bold, kWhite,       kNone,            true,  "Tarnovelle",                 kSiteHint,  Cursor::Arrow,        -1},
    {Shape6,         RoundRect,  "Shape6",         {109, 257, 275, 27}, kNoFont,       kNone,        kPaleBlue,        false, {},                           {},         Cursor::Default,      -1},
    {LabelTaux,      FixedLabel, "LabelTaux",      {112, 262, 269, 16}, kWindow.font,  kWindowText,  kNone,            true,  "1 Euros  =  6,55957 Francs", {},         Cursor::Default,      -1},
    {LabelDevise,    AutoLabel,  "LabelDevise",    {142, 85, 89, 13},   kTahoma11Bold, kYellow,      kNone,            true,  "Francs  >  Euros",           {},         Cursor::Default,      -1},
    {LabelResultat1, AutoLabel,  "LabelResultat1", {139, 130, 10, 19},  kTahoma16Bold, kWhite,       kNone,            true,  "0",                          {},         Cursor::Default,      -1},
    {Shape5,         Rectangle,  "Shape5",         {256, 234, 127, 21}, kNoFont,       kNone,        kMoneyGreen,      false, {},                           {},         Cursor::Default,      -1},
    {LabelPays,      FixedLabel, "LabelPays",      {258, 237, 122, 13}, kTahoma11Bold, kWindowText,  kMoneyGreen,      false, "France",                     {},         Cursor::Default,      -1},
    {LabelMonnaie,   AutoLabel,  "LabelMonnaie",   {292, 109, 32, 13},  kTahoma11,     kYellow,      kNone,            true,  "Francs",                     {},         Cursor::Default,      -1},
    {LabelEuro,      AutoLabel,  "LabelEuro",      {142, 160, 89, 13},  kTahoma11Bold, kYellow,      kNone,            true,  "Euros  >  Francs",           {},         Cursor::Default,      -1},
    {Euros,          AutoLabel,  "Euros",          {293, 184, 27, 13},  kTahoma11,     kYellow,      kNone,            true,  "Euros",                      {},         Cursor::Default,      -1},
    {LabelResultat2, AutoLabel,  "LabelResultat2", {139, 205, 10, 19},  kTahoma16Bold, kWhite,       kNone,            true,  "0",                          {},         Cursor::Default,      -1},
    {Label2,         Link,       "Label2",         {136, 289, 190, 16}, kTahoma13,     kAqua,        kNone,            true,  kAuthorUrl,                   kSiteHint,  Cursor::PointingHand, -1},
    {Image3,         Image,      "Image3",         {371, 5, 14, 14},    kNoFont,       kNone,        kNone,            true,  "close",                      kCloseHint, Cursor::PointingHand, -1},
    {Shape1,         RoundRect,  "Shape1",         {116, 152, 254, 3},  kNoFont,       kNone,        kPaleBlue,        false, {},                           {},         Cursor::Default,      -1},
    {TreeView1,      Tree,       "TreeView1",      {11, 85, 92, 198},   kTahoma11,     kTurquoise,   kMaroon,          false, {},                           {},         Cursor::Default,      0},
    {EditDevise,     Edit,       "EditDevise",     {139, 107, 149, 16}, kCourier13,    kWindowText,  kWindowColour,    false, {},                           {},         Cursor::Default,      1},
    {EditEuro,       Edit,       "EditEuro",       {137, 183, 152, 15}, kCourier13,    kBlack,       kWindowColour,    false, {},                           {},         Cursor::Default,      2},
}};
// clang-format on

// The table is in ControlId order, so an id is its index.
constexpr bool InIdOrder() {
  // A missing row is caught too: the array would end in value-initialised entries whose id is 0,
  // Label1, which does not match their index. A surplus row does not compile at all.
  for (int i = 0; i < kControlCount; ++i) {
    if (static_cast<int>(kControls[static_cast<std::size_t>(i)].id) != i) return false;
  }
  return true;
}
// Swapping two rows without their enumerators stops the build here, before ControlOf could return
// the wrong control.
static_assert(InIdOrder());

}  // namespace

// Views the constexpr table itself, so the span and the references from ControlOf stay valid for
// the whole run.
std::span<const Control, kControlCount> Controls() { return kControls; }

// Indexes without a range check, so id must be one of the enumerators.
const Control& ControlOf(ControlId id) { return kControls[static_cast<std::size_t>(id)]; }

std::string StartText(const Control& control, const NumberFormat& format) {
  std::string text(control.startText);
  // Only the rate line holds a number with a decimal mark; "6,55957" becomes "6.55957" for '.',
  // and ',' changes nothing.
  if (control.id == LabelTaux) {
    for (char& c : text) c = c == ',' ? format.decimalSeparator : c;
  }
  return text;
}

ControlId ShownBy(Display display) {
  switch (display) {
    case Display::Country: return LabelPays;
    case Display::CurrencyTitle: return LabelDevise;
    case Display::EuroTitle: return LabelEuro;
    case Display::CurrencyUnit: return LabelMonnaie;
    case Display::RateLine: return LabelTaux;
    case Display::EuroResult: return LabelResultat1;
    case Display::CurrencyResult: return LabelResultat2;
  }
  // Reached only by a value outside the listed enumerators; the switch has no default, so
  // compilers can warn when a Display is added without a label.
  return LabelPays;
}

std::string_view AccessibleName(ControlId id) {
  switch (id) {
    case TreeView1: return kCountryListName;
    case Image3: return kCloseName;
    default: return {};
  }
}

std::string_view AccessibleDescription(ControlId id) {
  switch (id) {
    case LabelPays: return kCountryDescription;
    case LabelTaux: return kRateDescription;
    case LabelResultat1: return kEuroResultDescription;
    case LabelResultat2: return kCurrencyResultDescription;
    default: return {};
  }
}

// Names the same two labels that ResultOf returns; a change to one belongs in the other.
bool OffersCopy(ControlId id) { return id == LabelResultat1 || id == LabelResultat2; }

// Anything but EditDevise counts as the euro box, so callers must pass an entry box.
// ResultOf(BoxOf(AmountBox::Currency)) gives LabelResultat1, the label ShownBy names for
// Display::EuroResult.
ControlId ResultOf(ControlId box) { return box == EditDevise ? LabelResultat1 : LabelResultat2; }

ControlId TitleOf(ControlId box) { return box == EditDevise ? LabelDevise : LabelEuro; }

ControlId BoxOf(AmountBox box) { return box == AmountBox::Currency ? EditDevise : EditEuro; }

}  // namespace kalto::form
