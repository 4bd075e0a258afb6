#pragma once
// The two web addresses, set when the program is built.

namespace kalto {

// The maker's address: the application title, shown by the desktop and as
// the caption of error boxes.
inline constexpr const char* kMakerUrl = KALTO_MAKER_URL;
// The author's address: shown by the link at the bottom of the window, and
// opened by a click on it.
inline constexpr const char* kAuthorUrl = KALTO_AUTHOR_URL;

}  // namespace kalto
