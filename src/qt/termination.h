#pragma once
// The end of a session: SIGTERM (a desktop logout, a service manager),
// SIGINT (Ctrl+C in the terminal that started Kalto) and SIGHUP (that
// terminal closed) close every window, the error boxes too, as the close
// picture closes the window, and the program ends with code 0.

#include <QApplication>

namespace kalto {

void CloseOnTermination(QApplication& application);

}  // namespace kalto
