// Kalto: builds the application and its window, and runs the event loop.

#include <QApplication>
#include <QScreen>

#include "window/error_box.h"
#include "window/main_window.h"
#include "window/number_format.h"
#include "window/startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kalto::PrepareApplication(application);
  try {
    kalto::MainWindow window(kalto::SystemNumberFormat());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.centreOn(*screen);
    window.show();
    return application.exec();
  } catch (const std::exception& failure) {
    kalto::ShowApplicationError(failure);
    return 1;
  }
}
