#pragma once
// What the C++ side asks of the page (page/kalto.js, which installs these
// calls as Module.page before it starts the window): texts into controls,
// the error box, the dropped-key hint, the background and a box's new text.
// Texts are UTF-8 and are always put in the page as text, never as markup.

#include <string>

#include "form/layout.h"

namespace kalto::web {

void ShowText(form::ControlId id, const std::string& text);
void ShowError(const std::string& caption, const std::string& text);
void ShowHint(form::ControlId box, const std::string& text);
void HideHint();
void ShowBackground();
// The box's whole text is `text`; the caret stands after `caret` UTF-16
// code units.
void SetBoxText(form::ControlId box, const std::string& text, std::size_t caret);

}  // namespace kalto::web
