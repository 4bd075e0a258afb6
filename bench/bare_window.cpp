// The floor that the toolkit sets: a Qt Widgets program with one window and
// one label, nothing else. The start-up benchmark compares Kalto with it.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window("Kalto");
  window.resize(390, 307);
  window.show();
  return application.exec();
}
