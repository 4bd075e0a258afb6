/*
 * Decides whether dialogs need a title bar drawn here, and builds it. The decision combines Qt's
 * platform name with a query to the compositor. GiveOwnTitleBar then puts two event filters on the
 * dialog: TitleBar follows its size and caption, Outline takes over its background painting.
 */
#include "qt/title_bars.h"

#include <wayland-client.h>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>
#include <cstring>

namespace kalto {
namespace {

// Whether the compositor Qt talks to offers xdg-decoration, through which
// Qt asks it to decorate windows: a connection of our own, one round trip.
bool CompositorDecorates() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool offered = false;
  // Static because libwayland keeps the pointer to the listener rather than a copy. The second
  // entry does nothing but must exist, since libwayland calls through it when a global goes away.
  static constexpr wl_registry_listener kListener{
      [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
        if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
      },
      [](void*, wl_registry*, uint32_t) {}};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &offered);
  // The compositor announces its globals in answer to the registry request, so all of them have
  // reached the listener when this returns, and `offered` is settled.
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

// The bar: caption and close button, kept along the dialog's top; a press
// on it hands the move to the window system.
class TitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit TitleBar(QDialog* dialog) : QWidget(dialog), dialog_(dialog) {
    setObjectName("titleBar");
    caption_ = new QLabel(dialog->windowTitle(), this);
    caption_->setTextFormat(Qt::PlainText);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    auto* close = new QToolButton(this);
    close->setObjectName("closeButton");
    close->setText(QStringLiteral("\u2715"));
    close->setAccessibleName(QDialog::tr("Close"));
    close->setToolTip(QDialog::tr("Close"));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QToolButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 2, 2);
    row->addWidget(caption_, 1);
    row->addWidget(close);
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == dialog_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
      // The bar is in no layout, so it sets its own place whenever the dialog is shown or resized.
      // Its height is the same size hint that GiveOwnTitleBar adds to the layout's top margin.
      setGeometry(0, 0, dialog_->width(), sizeHint().height());
      raise();
    } else if (watched == dialog_ && event->type() == QEvent::WindowTitleChange) {
      caption_->setText(dialog_->windowTitle());
    }
    return QWidget::eventFilter(watched, event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && dialog_->windowHandle() != nullptr) {
      dialog_->windowHandle()->startSystemMove();
    }
  }

 private:
  QDialog* dialog_;
  QLabel* caption_;
};

// The frameless dialog's edge, so that it stands out from what lies below.
class Outline : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* dialog = static_cast<QWidget*>(watched);
      QPainter painter(dialog);
      // Returning true below keeps the dialog's own paint event from running, so the background
      // has to be filled here first.
      painter.fillRect(dialog->rect(), dialog->palette().color(QPalette::Window));
      painter.setPen(dialog->palette().color(QPalette::Mid));
      // A one-pixel pen draws a rectangle's right and bottom edges one pixel beyond its size: at
      // 200 wide it would reach column 200, while the last visible one is 199.
      painter.drawRect(dialog->rect().adjusted(0, 0, -1, -1));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool ProgramDrawsTitleBars() {
  // The answer of the first call is kept, so that call has to come after the application exists
  // and the platform name is known. Off Wayland the compositor is not asked.
  static const bool needed =
      QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !CompositorDecorates();
  return needed;
}

// Call it once per dialog, before showing it, as changing window flags hides a widget, and after
// its layout is set, since only an existing layout is moved down to make room for the bar.
void GiveOwnTitleBar(QDialog* dialog) {
  // Title and button hints would bring the frame back.
  dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* bar = new TitleBar(dialog);
  dialog->installEventFilter(new Outline(dialog));
  if (QLayout* layout = dialog->layout()) {
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), margins.top() + bar->sizeHint().height(), margins.right(),
                               margins.bottom());
  }
}

}  // namespace kalto

#include "title_bars.moc"
