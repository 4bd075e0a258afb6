#pragma once
// What the program sets up before its window exists.

#include <QApplication>
#include <memory>

namespace kalto {

// The application, or one line on standard error and exit code 1 when it
// cannot open its display (DISPLAY unset or pointing at nothing, a platform
// plugin that cannot start): Qt itself would abort with a core dump and the
// advice to reinstall the program. Qt's messages while it starts are held
// back, and shown once it stands.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Gives the application its name, title (the maker's address), desktop id
// and icon, registers the fonts the window asks for, and describes the
// window's links to assistive technology.
void PrepareApplication(QApplication& application);

}  // namespace kalto
