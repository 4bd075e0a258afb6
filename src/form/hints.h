#pragma once
// When a control's hint (form/layout.h) shows: once the pointer has rested
// on the control this long, while the program is the foreground
// application; it goes after the second delay, or at once when the pointer
// leaves, a key or button is pressed or the program loses the foreground.

namespace kalto::form {

inline constexpr int kHintDelayMs = 500;
inline constexpr int kHintShownMs = 2500;

}  // namespace kalto::form
