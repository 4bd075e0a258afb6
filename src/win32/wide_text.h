#pragma once
// The form's and the core's texts are UTF-8; Windows' are UTF-16.

#include <string>
#include <string_view>

namespace kalto::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A window's text.
std::wstring WindowText(void* window);

}  // namespace kalto::win32
