#pragma once
// The window as data, with no toolkit: its size, colour and font, and its
// seventeen controls in creation order, which is also their painting order
// (a later control covers an earlier one). Both front ends build the window
// from this table by one loop; nothing here draws.
//
// Coordinates are pixels of the client area at 96 pixels per inch, origin
// top-left. Font sizes are em heights in pixels.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "conversion/converter_view.h"
#include "conversion/number_format.h"

namespace kalto::form {

struct Rgb {
  std::uint8_t red, green, blue;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Rect {
  int left, top, width, height;
};

struct Font {
  std::string_view family;
  int pixelSize;
  bool bold;
};

// Each control's identity; the table's order.
enum class ControlId {
  Label1,          // the maker's name on the top edge
  Shape6,          // the pale box behind the rate line
  LabelTaux,       // the rate line
  LabelDevise,     // the title over the currency box
  LabelResultat1,  // the currency box's amount in euros
  Shape5,          // the green box behind the country
  LabelPays,       // the selected country
  LabelMonnaie,    // the unit right of the currency box
  LabelEuro,       // the title over the euro box
  Euros,           // the fixed unit right of the euro box
  LabelResultat2,  // the euro box's amount in the currency
  Label2,          // the link to the author's site
  Image3,          // the close picture
  Shape1,          // the bar between the two conversions
  TreeView1,       // the country list
  EditDevise,      // the amount in the selected currency
  EditEuro,        // the amount in euros
};
inline constexpr int kControlCount = 17;

enum class ControlKind {
  AutoLabel,   // keeps its left and top, takes its text's width and line height
  FixedLabel,  // keeps its rectangle, centres its text, cuts it at both edges
  Link,        // an auto-sized label that opens the author's address on a click
  Rectangle,   // a filled shape outlined by 1 px of black
  RoundRect,   // the same with corners of a quarter of its smaller side
  Image,       // a picture at its natural size with one transparent colour
  Tree,        // the country list
  Edit,        // an entry box
};

enum class Cursor { Default, Arrow, PointingHand };

struct Control {
  ControlId id;
  ControlKind kind;
  std::string_view objectName;  // the original form's name, kept by every front end
  Rect rect;                    // an auto-sized label's width and height are its start extent
  Font font;                    // labels, list and boxes; unused by shapes and the image
  Rgb text;                     // labels, list and boxes
  Rgb fill;                     // shapes; opaque labels, the list and the boxes: the background
  bool transparent;             // labels: only the letters are drawn
  std::string_view startText;   // labels; the image: the picture's resource name
  std::string_view hint;        // shown after a rest of the pointer, or empty
  Cursor cursor;
  int tabOrder;  // -1 for controls that never take the keyboard focus
};

struct Window {
  std::string_view objectName;
  int width, height;
  Rgb surface;  // until the background picture is applied
  Font font;
};

inline constexpr Window kWindow{"MainForm", 390, 307, {84, 41, 41}, {"Tahoma", 11, false}};

// The country list's lines indent each level this far, and its rows are
// this tall: the system's item height for a 13 px line, which the list's
// 198 px were made for (twelve rows fill it).
inline constexpr int kTreeIndent = 19;
inline constexpr int kTreeRowHeight = 16;
// The two entry boxes' border, drawn along their outermost pixels.
inline constexpr Rgb kEditBorder{0, 0, 0};

// Every control, in creation order.
std::span<const Control, kControlCount> Controls();
const Control& ControlOf(ControlId id);

// A control's start text for the user's separator: the layout writes the
// rate line's number with a comma, and it shows the user's mark from the
// start (under "." the rate line reads "1 Euros  =  6.55957 Francs").
std::string StartText(const Control& control, const NumberFormat& format);

// The label that shows each of the converter's texts, and the box that
// holds each amount.
ControlId ShownBy(Display display);
ControlId BoxOf(AmountBox box);

// The two result labels offer their amount to copy (a right click, "Copy");
// each entry box's menu offers its result too (the keyboard's way to it).
bool OffersCopy(ControlId id);
ControlId ResultOf(ControlId box);  // EditDevise -> LabelResultat1, EditEuro -> LabelResultat2
ControlId TitleOf(ControlId box);   // the title over it, which names it: EditDevise -> LabelDevise

// What assistive technology reads of a control beyond its text: the
// list's and the close picture's names, the changing labels' descriptions;
// empty for the others.
std::string_view AccessibleName(ControlId id);
std::string_view AccessibleDescription(ControlId id);

}  // namespace kalto::form
