#include "window/startup.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>

#include "app_info.h"
#include "window/link_label.h"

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
  application.setApplicationVersion(kVersion);
  application.setApplicationDisplayName(QString::fromUtf8(kMakerUrl));
  application.setDesktopFileName(kAppId);
  // From a pixmap: a QIcon made from a file name first looks for icon-engine
  // plugins, a millisecond or two at every start.
  application.setWindowIcon(QIcon(QPixmap(":/MAINICON")));
  LinkLabel::installAccessibility();
  RegisterTahoma();
}

}  // namespace kalto
