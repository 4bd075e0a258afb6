// Kalto: builds the application and its window, and runs the event loop.

#include <QApplication>
#include <QScreen>

#include "form/decimal_mark.h"
#include "qt/error_box.h"
#include "qt/main_window.h"
#include "qt/startup.h"
#include "qt/termination.h"

int main(int argc, char** argv) {
  kalto::form::TakeUsersLocale();  // and with it the decimal mark
  const std::unique_ptr<QApplication> application = kalto::StartApplication(argc, argv);
  kalto::PrepareApplication(*application);
  kalto::CloseOnTermination(*application);
  try {
    kalto::MainWindow window(kalto::form::SystemNumberFormat());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.centreOn(*screen);
    window.show();
    return application->exec();
  } catch (const std::exception& failure) {
    kalto::ShowApplicationError(failure);
    return 1;
  }
}
