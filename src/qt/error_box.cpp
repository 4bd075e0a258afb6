#include "qt/error_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <memory>

#include "form/failures.h"
#include "form/layout.h"
#include "form/texts.h"
#include "qt/form_qt.h"
#include "qt/title_bars.h"

namespace kalto {
namespace {

ErrorBoxPresenter& Presenter() {
  static ErrorBoxPresenter presenter;
  return presenter;
}

bool showing = false;

struct Queued {
  QPointer<QObject> context;
  std::function<void()> action;
};
std::deque<Queued>& Waiting() {
  static std::deque<Queued> waiting;
  return waiting;
}

// The queued actions in order, until one brings an error box.
void RunWaiting() {
  while (!showing && !Waiting().empty()) {
    const Queued next = std::move(Waiting().front());
    Waiting().pop_front();
    if (next.context) next.action();
  }
}

// Shows the error box owned by `owner`, modal to the whole program, and
// returns at once: the caller may be a call from assistive technology,
// which would otherwise wait for the user to close the box. Or hands the
// box to the presenter.
void Present(const QString& caption, const QString& text, QWidget* owner) {
  if (Presenter()) {
    Presenter()(caption, text);
    return;
  }
  QMessageBox* box = NewErrorBox(caption, text, owner).release();
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setAttribute(Qt::WA_ShowModal);  // application modal, as exec() makes it
  showing = true;
  QObject::connect(box, &QDialog::finished, [] {
    showing = false;
    QTimer::singleShot(0, RunWaiting);
  });
  box->show();
}

// Puts the box back whenever the window manager minimises it: some (openbox)
// offer a dialog's minimise button whatever the dialog asks, and minimise
// its owner with it, leaving the program hidden and blocked by a box
// nobody sees.
class StaysShown : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && box != nullptr && box->isMinimized()) {
      QTimer::singleShot(0, box, [box] {
        if (QWidget* owner = box->parentWidget(); owner != nullptr && owner->isMinimized()) owner->showNormal();
        box->showNormal();
        box->raise();
        box->activateWindow();
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

// The window the box belongs to: the active one, or, when the program is
// not the active one (a drop from another program, text set by assistive
// technology), the main window, so that the box shows over it all the same.
QWidget* Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  const QList<QWidget*> windows = QApplication::topLevelWidgets();
  const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && window->objectName() == ToQString(form::kWindow.objectName);
  });
  return main != windows.end() ? *main : nullptr;
}

}  // namespace

std::unique_ptr<QMessageBox> NewErrorBox(const QString& caption, const QString& text, QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
  box->setTextFormat(Qt::PlainText);  // the message may hold pasted text: never markup
  // A dialog with a title and a close button, nothing to minimise or
  // maximise, whatever the window manager or compositor would add.
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (ProgramDrawsTitleBars()) GiveOwnTitleBar(box.get());
  box->installEventFilter(new StaysShown(box.get()));
  // Wide enough for its caption, which a title bar drawn by the program
  // itself (on Wayland) would otherwise cut: the caption's width with room
  // for its larger font, the icon and the title bar's buttons, at most 640 px.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    QFont title = box->font();
    title.setBold(true);
    const int width = std::min(640, QFontMetrics(title).horizontalAdvance(caption) * 3 / 2 + 130);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  return box;
}

QString ErrorBoxText(const std::string& message) { return QString::fromStdString(form::DisplayedErrorText(message)); }

QString ErrorBoxCaption() { return QGuiApplication::applicationDisplayName().left(255); }

namespace {

void PresentText(const QString& text) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  Present(ErrorBoxCaption(), text, Owner());
}

}  // namespace

void ReportError(const std::string& message) { PresentText(ErrorBoxText(message)); }

void ReportFailure(const std::exception& failure) {
  PresentText(QString::fromStdString(form::DisplayedFailureText(failure)));
}

bool ErrorBoxShowing() { return showing; }

void AfterErrorBoxes(QObject* context, std::function<void()> action) {
  Waiting().push_back({context, std::move(action)});
  QTimer::singleShot(0, RunWaiting);
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) { Presenter() = std::move(presenter); }

void ShowApplicationError(const std::exception& failure) {
  const std::string text = form::ApplicationErrorText(failure, QApplication::applicationName().toStdString());
  const QString caption = ToQString(form::kApplicationErrorCaption);
  const QString shown = QString::fromStdString(text);  // the program's own short messages
  if (Presenter()) {
    Presenter()(caption, shown);
    return;
  }
  NewErrorBox(caption, shown, nullptr)->exec();  // no event loop runs yet
}

}  // namespace kalto

#include "error_box.moc"
