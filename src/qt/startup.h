#pragma once
// What the program sets up before its window exists.

class QApplication;

namespace kalto {

// Gives the application its name, title (the maker's address), desktop id
// and icon, registers the fonts the window asks for, and describes the
// window's links to assistive technology.
void PrepareApplication(QApplication& application);

}  // namespace kalto
