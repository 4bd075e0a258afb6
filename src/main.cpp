// Kalto: builds the application and its window, and runs the event loop.

#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "window/TMainForm.h"
#include "window/error_box.h"
#include "window/startup.h"

int main(int argc, char** argv) {
  if (!kalto::DisplayAvailable()) {
    std::fputs("kalto: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "to run it without a screen: xvfb-run kalto\n", stderr);
    return 1;
  }
  QApplication application(argc, argv);
  kalto::PrepareApplication(application);
  try {
    kalto::TMainForm MainForm;
    MainForm.move(kalto::CentredPosition(QGuiApplication::primaryScreen()->geometry(), MainForm.size()));
    MainForm.show();
    return application.exec();
  } catch (const std::exception& failure) {
    kalto::ShowApplicationError(failure);
    return 1;
  }
}
