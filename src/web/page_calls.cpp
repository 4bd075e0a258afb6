/*
 * Carries each call from C++ to the page through an EM_JS function, whose body is JavaScript that
 * calls a method of Module.page. The functions in the namespace turn ids into integers and strings
 * into pointers; UTF8ToString copies the text at once, so a pointer need only last for the call.
 */
#include "web/page_calls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, page_show_text, (int id, const char* text), {
  Module.page.showText(id, UTF8ToString(text));
});
EM_JS(void, page_show_error, (const char* caption, const char* text), {
  Module.page.showError(UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(void, page_show_hint, (int box, const char* text), {
  Module.page.showHint(box, UTF8ToString(text));
});
EM_JS(void, page_hide_hint, (), {
  Module.page.hideHint();
});
EM_JS(void, page_show_background, (), {
  Module.page.showBackground();
});
EM_JS(void, page_set_box_text, (int box, const char* text, int caret), {
  Module.page.setBoxText(box, UTF8ToString(text), caret);
});
// clang-format on

namespace kalto::web {

void ShowText(form::ControlId id, const std::string& text) { page_show_text(static_cast<int>(id), text.c_str()); }
void ShowError(const std::string& caption, const std::string& text) { page_show_error(caption.c_str(), text.c_str()); }
void ShowHint(form::ControlId box, const std::string& text) { page_show_hint(static_cast<int>(box), text.c_str()); }
void HideHint() { page_hide_hint(); }
void ShowBackground() { page_show_background(); }
void SetBoxText(form::ControlId box, const std::string& text, std::size_t caret) {
  // The caret counts UTF-16 units, as JavaScript's string positions do, so it is passed on
  // unconverted although the text is UTF-8.
  page_set_box_text(static_cast<int>(box), text.c_str(), static_cast<int>(caret));
}

}  // namespace kalto::web
