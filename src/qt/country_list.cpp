#include "qt/country_list.h"

#include "form/drawing.h"
#include "form/layout.h"
#include "form/list_keys.h"
#include "form/texts.h"
#include "qt/device_frame.h"
#include "qt/form_qt.h"

#include <map>

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <cmath>

namespace kalto {
namespace {

// Items painted without the focus mark while the list has no selection.
class CountryDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit CountryDelegate(CountryList* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    if (list_->selectedPosition() < 0) plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), form::kTreeRowHeight};
  }

 private:
  CountryList* list_;
};

}  // namespace

CountryList::CountryList(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  // Qt's accessibility shows assistive technology the header even hidden:
  // it reads the list's name there rather than a column number.
  setHeaderLabel(ToQString(form::kCountryListName));
  header()->hide();
  setIndentation(form::kTreeIndent);
  setRootIsDecorated(true);
  setItemsExpandable(false);
  setSortingEnabled(false);
  setEditTriggers(NoEditTriggers);
  setDragDropMode(NoDragDrop);
  setSelectionMode(SingleSelection);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  setUniformRowHeights(true);
  setItemDelegate(new CountryDelegate(this));
}

int CountryList::selectedPosition() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

void CountryList::keepSelection() { kept_ = selectedPosition(); }

void CountryList::restoreSelection() {
  {
    const QSignalBlocker quiet(selectionModel());
    if (kept_ < 0) {
      selectionModel()->clearSelection();
    } else {
      selectionModel()->setCurrentIndex(model()->index(kept_, 0), QItemSelectionModel::ClearAndSelect);
    }
  }
  viewport()->update();
}

QItemSelectionModel::SelectionFlags CountryList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags flags = QTreeWidget::selectionCommand(index, event);
  // No click on empty space clears the selection, no Ctrl toggles it off.
  if (!index.isValid() || (flags & QItemSelectionModel::Deselect) != 0) return QItemSelectionModel::NoUpdate;
  return flags;
}

void CountryList::keyPressEvent(QKeyEvent* event) {
  static const std::map<int, form::ListKey> kKeys = {
      {Qt::Key_Up, form::ListKey::Up},         {Qt::Key_Down, form::ListKey::Down},
      {Qt::Key_Home, form::ListKey::Home},     {Qt::Key_End, form::ListKey::End},
      {Qt::Key_PageUp, form::ListKey::PageUp}, {Qt::Key_PageDown, form::ListKey::PageDown},
  };
  const auto key = kKeys.find(event->key());
  if (key != kKeys.end() && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty()) {
    // While none is selected, the first key picks as every front end does.
    const int row = form::ListKeyRow(key->second, -1, topLevelItemCount(), 1);
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

// Fusion draws no tree lines: a dotted line runs down the left through all
// the items, with a short branch to each, as wide as a frame line.
void CountryList::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  const int x = rect.left() + indentation() / 2;
  const int middle = rect.center().y();
  const int row = index.row();
  const int last = topLevelItemCount() - 1;
  painter->save();
  QPen pen(ToQColor(form::kTreeLines), form::LineWidth(devicePixelRatioF()), Qt::DotLine);
  pen.setCosmetic(true);  // its width in device pixels: even dots at 1.5x too
  painter->setPen(pen);
  painter->drawLine(x, row == 0 ? middle : rect.top(), x, row == last ? middle : rect.bottom());
  painter->drawLine(x, middle, rect.left() + indentation() - 2, middle);
  painter->restore();
}

// The frame Qt would draw is a logical pixel wide, which a fractional scale
// splits unevenly; this one is whole device pixels, and the rows start past
// it (2 logical pixels in at 1.5x, where the frame is 2 device pixels).
bool CountryList::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(this);
      painter.fillRect(rect(), palette().color(QPalette::Base));
      DrawDeviceFrame(painter, rect(), palette().color(QPalette::WindowText));
      return true;
    }
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
    {
      const qreal scale = devicePixelRatioF();
      setLineWidth(static_cast<int>(std::ceil(form::LineWidth(scale) / scale)));
      break;
    }
    default: break;
  }
  return QTreeWidget::event(event);
}

bool CountryList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect cell = visualRect(index);
    const QString text = index.data().toString();
    if (index.isValid() && fontMetrics().horizontalAdvance(text) > viewport()->width() - cell.left()) {
      QToolTip::showText(help->globalPos(), text, viewport(), cell);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QTreeWidget::viewportEvent(event);
}

}  // namespace kalto

#include "country_list.moc"
