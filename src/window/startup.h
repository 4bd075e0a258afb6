#pragma once
// What the program sets up before its window exists.

class QApplication;

namespace kalto {

// Gives the application its title (the maker's address), its icon and the
// fonts the window asks for, and hands the user's decimal separator to the
// converter core.
void PrepareApplication(QApplication& application);

// Whether a display can be reached: a platform chosen explicitly, an X11
// display or a Wayland compositor.
bool DisplayAvailable();

}  // namespace kalto
