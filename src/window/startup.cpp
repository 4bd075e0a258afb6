#include "window/startup.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QPixmap>

#include "conversion/decimal_text.h"
#include "window/accessibility.h"
#include "window/addresses.h"
#include "window/locale_separator.h"

namespace kalto {
namespace {

// Debian's fonts-wine ships a free Tahoma outside fontconfig's paths.
void RegisterTahoma() {
  for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

}  // namespace

void PrepareApplication(QApplication& application) {
  application.setApplicationName("kalto");
  application.setApplicationDisplayName(QString::fromUtf8(kMakerUrl));
  application.setDesktopFileName("example.tarnovelle.Kalto");
  // From a pixmap: a QIcon made from a file name first looks for icon-engine
  // plugins, a millisecond or two at every start.
  application.setWindowIcon(QIcon(QPixmap(":/MAINICON")));
  InstallAccessibility();
  RegisterTahoma();
  SetDecimalSeparator(DecimalSeparatorOf(QLocale::system()));
}

bool DisplayAvailable() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace kalto
