/*
 * Writes the form's tables and constants out as one JSON object, appended piece by piece to a
 * string. LayoutJson keeps the object open until its return and calls ControlJson for each
 * control. Of the helpers, Colour and FontJson return finished JSON values, while KindName and
 * CursorName return bare names that the caller still has to quote. The commas, braces and key
 * names are written out by hand, so a new entry must bring its own; text from the tables goes
 * through JsonString.
 */
#include "web/layout_json.h"

#include <cstdio>
#include <string_view>

#include "app_info.h"
#include "conversion/currency_table.h"
#include "form/announcements.h"
#include "form/drawing.h"
#include "form/entry_rules.h"
#include "form/hints.h"
#include "form/layout.h"
#include "form/list_keys.h"
#include "form/placement.h"
#include "form/texts.h"
#include "web/json.h"
#include "web/web_window.h"

namespace kalto::web {
namespace {

using form::ControlKind;

// The result has its quotes already, so callers append it as it is. Red 255, green 128 and blue 0
// give "#ff8000": seven characters, which with the terminator fill the buffer exactly while no
// part exceeds 255.
std::string Colour(form::Rgb rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return JsonString(text);
}

std::string FontJson(const form::Font& font) {
  return "{\"family\":" + JsonString(font.family) + ",\"size\":" + std::to_string(font.pixelSize) +
         ",\"bold\":" + (font.bold ? "true" : "false") + "}";
}

// The switch has no default, so a compiler that warns of unhandled enumerators points out a new
// kind; at run time such a kind would get the empty name.
std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::AutoLabel: return "autoLabel";
    case ControlKind::FixedLabel: return "fixedLabel";
    case ControlKind::Link: return "link";
    case ControlKind::Rectangle: return "rectangle";
    case ControlKind::RoundRect: return "roundRect";
    case ControlKind::Image: return "image";
    case ControlKind::Tree: return "tree";
    case ControlKind::Edit: return "edit";
  }
  return "";
}

// The names are CSS cursor keywords; whatever is not the pointing hand becomes the default one.
std::string_view CursorName(form::Cursor cursor) {
  return cursor == form::Cursor::PointingHand ? "pointer" : "default";
}

// Every control gets the same keys, whatever its kind: where one does not apply, it holds 0 or an
// empty string. ResultOf and TitleOf are asked for edit boxes only.
std::string ControlJson(const form::Control& control, const NumberFormat& format) {
  const form::Rect& r = control.rect;
  // The id is the enumerator's number, the same one ShowText and ShowHint pass to the page later.
  // A control at left 10, top 20, 100 wide and 30 high has the rect [10,20,100,30].
  std::string json = "{\"id\":" + std::to_string(static_cast<int>(control.id)) +
                     ",\"kind\":" + JsonString(KindName(control.kind)) + ",\"name\":" + JsonString(control.objectName) +
                     ",\"rect\":[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                     std::to_string(r.width) + "," + std::to_string(r.height) + "]";
  json += ",\"font\":" + FontJson(control.font) + ",\"text\":" + Colour(control.text) +
          ",\"fill\":" + Colour(control.fill) + ",\"transparent\":" + (control.transparent ? "true" : "false");
  json += ",\"startText\":" + JsonString(form::StartText(control, format)) + ",\"hint\":" + JsonString(control.hint) +
          ",\"cursor\":" + JsonString(CursorName(control.cursor)) + ",\"tabOrder\":" + std::to_string(control.tabOrder);
  json +=
      ",\"corner\":" + std::to_string(control.kind == ControlKind::RoundRect ? form::CornerDiameter(control.rect) : 0);
  json += ",\"accessibleName\":" + JsonString(form::AccessibleName(control.id)) +
          ",\"description\":" + JsonString(form::AccessibleDescription(control.id));
  // One side of the + must be a std::string, as two C strings cannot be added.
  json += ",\"offersCopy\":" + std::string(form::OffersCopy(control.id) ? "true" : "false");
  // What a change brings, read out politely (form/announcements.h).
  bool announced = false;
  // AnnouncedAfter leads from a changed control to the one read out, so the way back takes a
  // search: this control is announced if a change of at least one control leads to it.
  for (const form::Control& changed : form::Controls()) announced |= form::AnnouncedAfter(changed.id) == control.id;
  json += ",\"announced\":" + std::string(announced ? "true" : "false");
  // A box's result, which its menu offers to copy.
  json += ",\"result\":" +
          JsonString(control.kind == ControlKind::Edit ? form::ControlOf(form::ResultOf(control.id)).objectName : "");
  // A box's title, which names it.
  json += ",\"title\":" +
          JsonString(control.kind == ControlKind::Edit ? form::ControlOf(form::TitleOf(control.id)).objectName : "") +
          "}";
  return json;
}

}  // namespace

std::string LayoutJson(const NumberFormat& format) {
  const form::Window& window = form::kWindow;
  std::string json = "{\"window\":{\"name\":" + JsonString(window.objectName) +
                     ",\"width\":" + std::to_string(window.width) + ",\"height\":" + std::to_string(window.height) +
                     ",\"surface\":" + Colour(window.surface) + ",\"font\":" + FontJson(window.font) +
                     ",\"caption\":" + JsonString(kCaption) + "}";
  json += ",\"controls\":[";
  for (const form::Control& control : form::Controls()) {
    // The comma is left out by id, not by position: the array is valid JSON only while Label1 is
    // the first of Controls().
    if (control.id != form::ControlId::Label1) json += ",";
    json += ControlJson(control, format);
  }
  json += "],\"countries\":[";
  // Keeps the order of kCurrencies; the first entry goes without a comma.
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) json += (i ? "," : "") + JsonString(kCurrencies[i].country);
  json += "],\"tree\":{\"indent\":" + std::to_string(form::kTreeIndent) +
          ",\"rowHeight\":" + std::to_string(form::kTreeRowHeight) + ",\"lines\":" + Colour(form::kTreeLines) + "}";
  json += ",\"editBorder\":" + Colour(form::kEditBorder) + ",\"shapeOutline\":" + Colour(form::kShapeOutline);
  std::string copy(form::kCopyAction);
  // The ampersand marks an access key in a Windows menu and would show as a character on the page:
  // "&Copy" becomes "Copy".
  std::erase(copy, '&');
  json += ",\"copyAction\":" + JsonString(copy);
  json += ",\"authorUrl\":" + JsonString(kAuthorUrl);
  json += ",\"hintDelayMs\":" + std::to_string(form::kHintDelayMs) +
          ",\"hintShownMs\":" + std::to_string(form::kHintShownMs) +
          ",\"keyHintGap\":" + std::to_string(form::kKeyHintGap) +
          ",\"maxAmountLength\":" + std::to_string(form::kMaxAmountLength);
  // The numbers the page and the core speak in (exports.cpp).
  json += ",\"boxes\":[" + JsonString(form::ControlOf(form::BoxOf(AmountBox::Currency)).objectName) + "," +
          JsonString(form::ControlOf(form::BoxOf(AmountBox::Euro)).objectName) + "]";
  // Enumerators go out as their integer values under fixed names. Reordering an enum changes the
  // numbers here by itself, but a new enumerator reaches the page only once it is added by hand.
  json += ",\"keyOutcomes\":{\"insert\":" + std::to_string(static_cast<int>(KeyOutcome::Insert)) +
          ",\"inserted\":" + std::to_string(static_cast<int>(KeyOutcome::Inserted)) +
          ",\"dropped\":" + std::to_string(static_cast<int>(KeyOutcome::Dropped)) + "}";
  json += ",\"textSources\":{\"paste\":" + std::to_string(static_cast<int>(form::TextSource::Paste)) +
          ",\"drop\":" + std::to_string(static_cast<int>(form::TextSource::Drop)) +
          ",\"assistive\":" + std::to_string(static_cast<int>(form::TextSource::AssistiveTechnology)) +
          ",\"inputMethod\":" + std::to_string(static_cast<int>(form::TextSource::InputMethod)) + "}";
  // Copy, cut, paste and select all, which form::Shortcut has too, are not sent.
  json += ",\"shortcuts\":{\"undo\":" + std::to_string(static_cast<int>(form::Shortcut::Undo)) +
          ",\"redo\":" + std::to_string(static_cast<int>(form::Shortcut::Redo)) + "}";
  // The list's keys, by the names the browser gives them.
  const auto key = [](form::ListKey k) { return std::to_string(static_cast<int>(k)); };
  // These are the values of a keyboard event's key property, so an event can be looked up here
  // directly.
  json += ",\"listKeys\":{\"ArrowUp\":" + key(form::ListKey::Up) + ",\"ArrowDown\":" + key(form::ListKey::Down) +
          ",\"Home\":" + key(form::ListKey::Home) + ",\"End\":" + key(form::ListKey::End) +
          ",\"PageUp\":" + key(form::ListKey::PageUp) + ",\"PageDown\":" + key(form::ListKey::PageDown) + "}";
  return json + "}";
}

}  // namespace kalto::web
