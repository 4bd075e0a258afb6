// The floor that the toolkit sets: the canonical smallest Qt Widgets
// program, one label shown as the window. Like any window Qt sizes for its
// content, it measures its text (and so loads the font database) before the
// window is mapped, as Kalto's labels do. The start-up benchmark compares
// Kalto with it.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window("Kalto");
  window.show();
  return application.exec();
}
