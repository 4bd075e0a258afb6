#include "qt/main_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "app_info.h"
#include "form/announcements.h"
#include "form/placement.h"
#include "form/texts.h"
#include "form/window_errors.h"
#include "qt/amount_edit.h"
#include "qt/announcer.h"
#include "qt/close_button.h"
#include "qt/country_list.h"
#include "qt/error_box.h"
#include "qt/form_qt.h"
#include "qt/link_label.h"
#include "qt/picture.h"

namespace kalto {
namespace {

constexpr const char* kBackgroundResource = ":/FOND";

}  // namespace

MainWindow::MainWindow(const NumberFormat& format, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      view(controls, [this] { applyBackground(); }),
      converter(view, format) {
  // The window's texts are French and its layout fixed: a right-to-left
  // desktop language (or -reverse) mirrors neither.
  setLayoutDirection(Qt::LeftToRight);
  createControls(format);
  connectControls();
}

void MainWindow::connectControls() {
  using form::ControlId;
  // Each handler runs inside the guard that reports its failures.
  const auto guarded = [this](void (Converter::*handler)()) {
    return [this, handler] { Guarded([this, handler] { (converter.*handler)(); }); };
  };
  auto* const list = control<CountryList>(ControlId::TreeView1);
  connect(list, &QTreeWidget::itemSelectionChanged, this, [list, selectCountry = guarded(&Converter::SelectCountry)] {
    if (ErrorBoxShowing()) {
      list->restoreSelection();
      return;
    }
    list->keepSelection();
    selectCountry();
  });
  connect(control<AmountEdit>(ControlId::EditDevise), &QLineEdit::textChanged, this,
          guarded(&Converter::ConvertCurrencyAmount));
  connect(control<AmountEdit>(ControlId::EditEuro), &QLineEdit::textChanged, this,
          guarded(&Converter::ConvertEuroAmount));
  // What each change brings, told to a screen reader once the user pauses.
  auto* const announcer = new Announcer(this);
  const auto announceAfter = [this, announcer](ControlId changed) {
    return [this, announcer, changed] {
      auto* const brought = qobject_cast<QLabel*>(controls[static_cast<std::size_t>(*form::AnnouncedAfter(changed))]);
      announcer->announceSoon([brought] { return brought->text(); });
    };
  };
  connect(list, &QTreeWidget::itemSelectionChanged, this, announceAfter(ControlId::TreeView1));
  for (const ControlId box : {ControlId::EditDevise, ControlId::EditEuro}) {
    connect(control<AmountEdit>(box), &QLineEdit::textChanged, this, announceAfter(box));
  }
  for (const ControlId box : {ControlId::EditDevise, ControlId::EditEuro}) {
    connect(control<AmountEdit>(box), &AmountEdit::textRefused, this,
            [](const QString& message) { ReportError(message.toStdString()); });
  }
  // The link and the close picture are also pressed by assistive
  // technology, which an error box does not block.
  connect(control<LinkLabel>(ControlId::Label2), &LinkLabel::clicked, this, [] {
    if (!ErrorBoxShowing()) Guarded([] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kAuthorUrl))); });
  });
  connect(control<CloseButton>(ControlId::Image3), &QAbstractButton::clicked, this, [this] {
    if (!ErrorBoxShowing()) close();
  });
}

void MainWindow::centreOn(const QScreen& screen) {
  const QRect area = screen.geometry();
  const form::Point at = form::CentredPosition(area.left(), area.top(), area.width(), area.height(), width(), height());
  move(at.x, at.y);
}

// The window has no title bar: a press anywhere on its bare surface moves it.
// (Presses on the painted controls stop there: WA_NoMousePropagation.)
// The left button hands the move to the window manager where it takes it,
// and on Wayland every button does: only the compositor can move a window
// there. Under X11 the other buttons (which the window manager's move would
// treat as the left one) and a refused move are followed here until that
// button is released.
void MainWindow::startMove(QMouseEvent* event) {
  const bool systemMove = event->button() == Qt::LeftButton || QGuiApplication::platformName() == "wayland";
  if (systemMove && windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
  drag = Drag{event->button(), event->globalPosition().toPoint() - pos()};
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  // A double click's second press comes here too, through mouseDoubleClickEvent.
  const Qt::MouseButton button = event->button();
  if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
    Guarded([this, event] { startMove(event); });
  }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (drag && (event->buttons() & drag->button)) move(event->globalPosition().toPoint() - drag->offset);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (drag && event->button() == drag->button) drag.reset();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  releaseBackground();
  event->accept();
}

// Puts the plain surface back and lets the picture go.
void MainWindow::releaseBackground() {
  if (background.isNull()) return;
  QPalette plain = palette();
  plain.setColor(QPalette::Window, ToQColor(form::kWindow.surface));
  setPalette(plain);
  background = QImage();
}

// Loads the picture on first use only; later calls find it already set.
void MainWindow::applyBackground() {
  if (background.isNull()) {
    if (!QFile::exists(kBackgroundResource)) throw EResNotFound(std::string(form::kBackgroundMissing));
    // Kept in its 16-colour form: painting reads it through its colour table,
    // and the keystroke that first shows it makes no full-colour copy.
    const qreal ratio = devicePixelRatioF();
    const QImage picture = DrawnPicture(kBackgroundResource, "BMP", ratio);
    if (picture.isNull()) throw EInvalidGraphic(std::string(form::kBackgroundInvalid));
    background = AtRatio(picture, ratio);  // painted one to one on the screen's pixels
  }
  if (palette().brush(QPalette::Window).textureImage().cacheKey() == background.cacheKey()) return;
  QPalette withPicture = palette();
  withPicture.setBrush(QPalette::Window, QBrush(background));  // repeated from the top-left corner
  setPalette(withPicture);
}

}  // namespace kalto
