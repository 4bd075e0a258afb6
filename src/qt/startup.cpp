#include "qt/startup.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "app_info.h"
#include "qt/accessible_roles.h"
#include "qt/amount_edit.h"
#include "qt/form_label.h"
#include "qt/link_label.h"

namespace kalto {
namespace {

// Qt's messages while the application starts, held back.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};
struct Starting {
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
};
Starting* starting = nullptr;

// Which display could not be opened, in one line.
std::string MissingDisplay() {
  const auto variable = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
  };
  const std::string platform = variable("QT_QPA_PLATFORM");
  const std::string x11 = variable("DISPLAY"), wayland = variable("WAYLAND_DISPLAY");
  if (platform.rfind("wayland", 0) == 0) {
    return "cannot open the Wayland display '" + (wayland.empty() ? std::string("wayland-0") : wayland) + "'";
  }
  if (!platform.empty() && platform.rfind("xcb", 0) != 0) return "cannot start the display platform '" + platform + "'";
  if (x11.empty()) return "no display to open: DISPLAY is not set";
  return "cannot open display '" + x11 + "'";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "kalto: %s\n", MissingDisplay().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  const auto copy = [](const char* text) { return std::string(text != nullptr ? text : ""); };
  starting->held.push_back(
      {type, copy(context.file), copy(context.function), copy(context.category), context.line, message});
}

// Debian's fonts-wine ships a free Tahoma outside fontconfig's paths, both
// faces: the bold one gives bold text its width; FormLabel thickens its
// strokes, which are hardly heavier than the regular face's.
void RegisterTahoma() {
  for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  Starting messages;
  starting = &messages;
  messages.previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(messages.previous);
  starting = nullptr;
  for (const HeldMessage& held : messages.held) {
    const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(), held.category.c_str());
    qt_message_output(held.type, context, held.text);
  }
  return application;
}

void PrepareApplication(QApplication& application) {
  application.setApplicationName(kProgramName);
  application.setApplicationVersion(kVersion);
  application.setApplicationDisplayName(QString::fromUtf8(kMakerUrl));
  application.setDesktopFileName(kAppId);
  // From a pixmap of a named format: a QIcon made from a file name first
  // looks for icon-engine plugins, and a picture of no named format makes
  // Qt load every image-format plugin to guess it.
  QIcon icon(QPixmap(":/MAINICON", "PNG"));
  icon.addPixmap(QPixmap(":/MAINICON@2x", "PNG"));  // drawn at 64 and 96 px for dense screens
  icon.addPixmap(QPixmap(":/MAINICON@3x", "PNG"));
  application.setWindowIcon(icon);
  LinkLabel::installAccessibility();
  AmountEdit::installAccessibility();
  FormLabel::installAccessibility();
  InstallAccessibleRoles();
  RegisterTahoma();
  // Qt's own texts (the entry boxes' menu, the title bar's Close) in the
  // desktop's language; the window's texts are its own. The error box,
  // hints and menus keep the desktop's font: only the window and its
  // controls take the layout's.
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace kalto
