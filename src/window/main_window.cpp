#include "window/main_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "app_info.h"
#include "window/amount_edit.h"
#include "window/close_button.h"
#include "window/country_list.h"
#include "window/error_box.h"
#include "window/form_label.h"
#include "window/link_label.h"
#include "window/picture.h"
#include "window/window_errors.h"

namespace kalto {
namespace {

constexpr const char* kBackgroundResource = ":/FOND";

}  // namespace

MainWindow::MainWindow(const NumberFormat& format, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), converter(*this, format) {
  createControls(format);
  connectControls();
}

void MainWindow::connectControls() {
  // Each slot runs inside the guard that reports its failures.
  const auto guarded = [this](void (MainWindow::*slot)()) {
    return [this, slot] { Guarded([this, slot] { (this->*slot)(); }); };
  };
  connect(countryList, &QTreeWidget::itemSelectionChanged, this, guarded(&MainWindow::selectCountry));
  connect(currencyAmountEdit, &QLineEdit::textChanged, this, guarded(&MainWindow::convertCurrencyAmount));
  connect(euroAmountEdit, &QLineEdit::textChanged, this, guarded(&MainWindow::convertEuroAmount));
  for (AmountEdit* box : {currencyAmountEdit, euroAmountEdit}) {
    connect(box, &AmountEdit::textRefused, this, &MainWindow::reportTextTooLong);
  }
  connect(authorLink, &LinkLabel::clicked, this, guarded(&MainWindow::openAuthorSite));
  connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
}

void MainWindow::centreOn(const QScreen& screen) {
  // Half the spare room, rounded down (QStyle::alignedRect rounds an odd
  // remainder the other way), and never off the screen's top-left corner.
  const QRect area = screen.geometry();
  move(area.left() + std::max(0, (area.width() - width()) / 2),
       area.top() + std::max(0, (area.height() - height()) / 2));
}

void MainWindow::selectCountry() { converter.SelectCountry(); }
void MainWindow::convertCurrencyAmount() { converter.ConvertCurrencyAmount(); }
void MainWindow::convertEuroAmount() { converter.ConvertEuroAmount(); }

void MainWindow::reportTextTooLong(qsizetype length) {
  ReportFailure(ETextTooLong(QString("The text is too long for an amount: %1 characters, at most %2")
                                 .arg(length)
                                 .arg(AmountEdit::kMaxLength)
                                 .toStdString()));
}

void MainWindow::openAuthorSite() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kAuthorUrl))); }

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
  plain.setColor(QPalette::Window, kSurfaceColour);
  setPalette(plain);
  background = QImage();
}

std::string MainWindow::AmountText(AmountBox box) const {
  return (box == AmountBox::Currency ? currencyAmountEdit : euroAmountEdit)->text().toStdString();
}

void MainWindow::Show(Display display, const std::string& text) {
  FormLabel* const label = [&] {
    switch (display) {
      case Display::Country: return countryLabel;
      case Display::CurrencyTitle: return currencyTitleLabel;
      case Display::EuroTitle: return euroTitleLabel;
      case Display::CurrencyUnit: return currencyUnitLabel;
      case Display::RateLine: return rateLabel;
      case Display::EuroResult: return euroResultLabel;
      case Display::CurrencyResult: return currencyResultLabel;
    }
    return countryLabel;
  }();
  label->setCaption(QString::fromStdString(text));
}

int MainWindow::SelectedCountry() const { return countryList->selectedPosition(); }

// Loads the picture on first use only; later calls find it already set.
void MainWindow::ApplyBackground() {
  if (background.isNull()) {
    if (!QFile::exists(kBackgroundResource)) throw EResNotFound("Resource FOND not found");
    // Kept in its 16-colour form: painting reads it through its colour table,
    // and the keystroke that first shows it makes no full-colour copy.
    const qreal ratio = devicePixelRatioF();
    const QImage picture = DrawnPicture(kBackgroundResource, "BMP", ratio);
    if (picture.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
    background = AtRatio(picture, ratio);  // painted one to one on the screen's pixels
  }
  if (palette().brush(QPalette::Window).textureImage().cacheKey() == background.cacheKey()) return;
  QPalette withPicture = palette();
  withPicture.setBrush(QPalette::Window, QBrush(background));  // repeated from the top-left corner
  setPalette(withPicture);
}

}  // namespace kalto
