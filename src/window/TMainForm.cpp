#include "window/TMainForm.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "conversion/keystroke_filter.h"
#include "window/addresses.h"
#include "window/amount_edit.h"
#include "window/click_area.h"
#include "window/close_picture.h"
#include "window/country_list.h"
#include "window/error_box.h"
#include "window/form_label.h"
#include "window/window_errors.h"

namespace kalto {

TMainForm::TMainForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  CreateControls();
  WireEvents();
  Guarded([this] { FormCreate(); });
}

TMainForm::~TMainForm() = default;

void TMainForm::WireEvents() {
  // Each handler runs inside the guard that reports its failures.
  const auto guarded = [this](void (TMainForm::*handler)()) {
    return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
  };
  connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, guarded(&TMainForm::TreeView1Change));
  connect(EditDevise, &QLineEdit::textChanged, this, guarded(&TMainForm::EditDeviseChange));
  connect(EditEuro, &QLineEdit::textChanged, this, guarded(&TMainForm::EditEuroChange));
  connect(Label2->findChild<ClickArea*>(), &ClickArea::clicked, this, guarded(&TMainForm::Label2Click));
  connect(Image3->findChild<ClickArea*>(), &ClickArea::clicked, this, guarded(&TMainForm::Image3Click));
}

void TMainForm::EditDeviseKeyPress(char& key) { key = FilterKeystroke(key, BoxText(Box::Devise)); }
void TMainForm::EditEuroKeyPress(char& key) { key = FilterKeystroke(key, BoxText(Box::Euro)); }
void TMainForm::TreeView1Change() { converter_.TreeView1Change(); }
void TMainForm::FormCreate() { converter_.FormCreate(); }
void TMainForm::EditDeviseChange() { converter_.EditDeviseChange(); }
void TMainForm::EditEuroChange() { converter_.EditEuroChange(); }

void TMainForm::FormClose() {
  if (!fond_) return;
  QPalette plain = palette();
  plain.setColor(QPalette::Window, kColour);
  setPalette(plain);
  fond_.reset();
}

void TMainForm::Label2Click() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kAuthorUrl))); }

void TMainForm::Image3Click() { close(); }

// The window has no title bar: a press anywhere on its bare surface moves it.
// The left button hands the move to the window manager where it takes it;
// other buttons (which the window manager's move would treat as the left
// one) and a refused move are followed here until that button is released.
void TMainForm::FormMouseDown(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
  drag_ = Drag{event->button(), event->globalPosition().toPoint() - pos()};
}

void TMainForm::mousePressEvent(QMouseEvent* event) {
  // A double click's second press comes here too, through mouseDoubleClickEvent.
  const Qt::MouseButton button = event->button();
  if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
    Guarded([this, event] { FormMouseDown(event); });
  }
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ && (event->buttons() & drag_->button)) move(event->globalPosition().toPoint() - drag_->offset);
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_ && event->button() == drag_->button) drag_.reset();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  Guarded([this] { FormClose(); });
  event->accept();
}

std::string TMainForm::BoxText(Box box) const {
  return (box == Box::Devise ? EditDevise : EditEuro)->text().toStdString();
}

void TMainForm::SetLabelText(Label label, const std::string& text) {
  FormLabel* const target = [&] {
    switch (label) {
      case Label::Pays: return LabelPays;
      case Label::Devise: return LabelDevise;
      case Label::Euro: return LabelEuro;
      case Label::Monnaie: return LabelMonnaie;
      case Label::Taux: return LabelTaux;
      case Label::Resultat1: return LabelResultat1;
      case Label::Resultat2: return LabelResultat2;
    }
    return LabelPays;
  }();
  target->SetCaption(QString::fromStdString(text));
}

int TMainForm::SelectedPosition() const { return TreeView1->SelectedPosition(); }

// Loads the picture on first use only; later calls find it already set.
void TMainForm::ApplyBackground() {
  if (!fond_) {
    if (!QFile::exists(backgroundResource_)) throw EResNotFound("Resource FOND not found");
    // Kept in its 16-colour form: painting reads it through its colour table,
    // and the keystroke that first shows it makes no full-colour copy.
    auto picture = std::make_unique<QImage>(backgroundResource_);
    if (picture->isNull()) throw EInvalidGraphic("Bitmap image is not valid");
    fond_ = std::move(picture);
  }
  if (palette().brush(QPalette::Window).textureImage().cacheKey() == fond_->cacheKey()) return;
  QPalette withPicture = palette();
  withPicture.setBrush(QPalette::Window, QBrush(*fond_));  // repeated from the top-left corner
  setPalette(withPicture);
}

QPoint CentredPosition(const QRect& screen, const QSize& window) {
  return screen.topLeft() + QPoint(std::max(0, (screen.width() - window.width()) / 2),
                                   std::max(0, (screen.height() - window.height()) / 2));
}

}  // namespace kalto
