#include "qt/startup.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>

#include "app_info.h"
#include "qt/link_label.h"

namespace kalto {
namespace {

// Debian's fonts-wine ships a free Tahoma outside fontconfig's paths. Its
// bold face has the regular face's stroke weight, so only the regular face
// is registered: Qt then emboldens it, and bold text looks bold.
void RegisterTahoma() {
  const char* path = "/usr/share/wine/fonts/tahoma.ttf";
  if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
}

}  // namespace

void PrepareApplication(QApplication& application) {
  application.setApplicationName("kalto");
  application.setApplicationVersion(kVersion);
  application.setApplicationDisplayName(QString::fromUtf8(kMakerUrl));
  application.setDesktopFileName(kAppId);
  // From a pixmap of a named format: a QIcon made from a file name first
  // looks for icon-engine plugins, and a picture of no named format makes
  // Qt load every image-format plugin to guess it.
  QIcon icon(QPixmap(":/MAINICON", "PNG"));
  icon.addPixmap(QPixmap(":/MAINICON@2x", "PNG"));  // drawn at 64 px for dense screens
  application.setWindowIcon(icon);
  LinkLabel::installAccessibility();
  RegisterTahoma();
  // The window's font for every widget, the entry boxes too, which would
  // otherwise first lay out in the desktop's editor font (two more fonts to
  // load at start).
  QFont tahoma("Tahoma");
  tahoma.setPixelSize(11);
  QApplication::setFont(tahoma);
}

}  // namespace kalto
