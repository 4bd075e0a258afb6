// The entry points the page calls (page/kalto.js). Texts come in as UTF-8;
// positions in a box's text count UTF-16 code units, as the page's do.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "form/decimal_mark.h"
#include "form/drawing.h"
#include "form/list_keys.h"
#include "form/texts.h"
#include "web/layout_json.h"
#include "web/web_window.h"

using kalto::AmountBox;
using kalto::web::WebWindow;

namespace {

std::unique_ptr<WebWindow> g_window;

AmountBox BoxAt(int box) { return box == 0 ? AmountBox::Currency : AmountBox::Euro; }

kalto::form::Selection SelectionOf(int start, int end) {
  const auto from = static_cast<std::size_t>(start < 0 ? 0 : start);
  const auto to = static_cast<std::size_t>(end < start ? start : end);
  return {from, to - from};
}

}  // namespace

extern "C" {

// The window and its layout for the user's decimal mark (as the browser's
// language writes it, or as the address asks): the layout table as JSON.
EMSCRIPTEN_KEEPALIVE const char* kalto_start(const char* mark) {
  const kalto::NumberFormat format = kalto::form::NumberFormatOfMark(mark);
  g_window = std::make_unique<WebWindow>(format);
  static std::string layout;
  layout = kalto::web::LayoutJson(format);
  return layout.c_str();
}

EMSCRIPTEN_KEEPALIVE void kalto_select_country(int row) { g_window->SelectCountry(row); }

// Box 0 is the currency box, 1 the euro box.
EMSCRIPTEN_KEEPALIVE void kalto_box_changed(int box, const char* text) { g_window->BoxChanged(BoxAt(box), text); }

// 0: the browser inserts the key; 1: the box was set here; 2: dropped.
EMSCRIPTEN_KEEPALIVE int kalto_key_typed(int box, int character, int keypad, const char* text, int start, int end) {
  const auto kind = keypad != 0 ? kalto::form::KeyKind::KeypadDecimal : kalto::form::KeyKind::Main;
  return static_cast<int>(
      g_window->KeyTyped(BoxAt(box), static_cast<char32_t>(character), kind, text, SelectionOf(start, end)));
}

// `source` is a kalto::form::TextSource.
EMSCRIPTEN_KEEPALIVE void kalto_text_arrived(int box, const char* text, int start, int end, const char* incoming,
                                             int source) {
  g_window->TextArrived(BoxAt(box), text, SelectionOf(start, end), incoming,
                        static_cast<kalto::form::TextSource>(source));
}

// Which drawing of a picture a screen of this many device pixels per pixel
// shows (1, 2 or 3).
EMSCRIPTEN_KEEPALIVE int kalto_picture_drawing(double scale) { return kalto::form::PictureDrawing(scale); }

// The editing shortcut (form::Shortcut) Ctrl and a letter name: `character`
// is the control character the letter types (1 for A ... 26 for Z).
EMSCRIPTEN_KEEPALIVE int kalto_shortcut_of(int character, int shift) {
  return static_cast<int>(kalto::form::ShortcutOf(static_cast<char32_t>(character), shift != 0));
}

// The row a key of the list (layout's listKeys) selects.
EMSCRIPTEN_KEEPALIVE int kalto_list_key_row(int key, int selected, int rows, int pageRows) {
  return kalto::form::ListKeyRow(static_cast<kalto::form::ListKey>(key), selected, rows, pageRows);
}

// Which pixel of a picture `width` by `height` gives its transparent
// colour, counted row by row from the top-left one.
EMSCRIPTEN_KEEPALIVE int kalto_transparent_pixel(int width, int height) {
  const kalto::form::Pixel pixel = kalto::form::TransparentColourPixel(height);
  return pixel.y * width + pixel.x;
}

// What Copy on a result puts on the clipboard: its amount as shown.
EMSCRIPTEN_KEEPALIVE const char* kalto_copied_amount(const char* resultText) {
  static std::string amount;
  amount = kalto::form::CopiedAmount(resultText);
  return amount.c_str();
}

}  // extern "C"
