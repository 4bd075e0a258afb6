#pragma once
// The country list: twelve top-level items joined by connecting lines, one
// selection at most, highlighted only while the list has the keyboard focus,
// and a tooltip for an item whose text is cut off. Nothing is selected at
// start; once a country is selected one always is (Ctrl+click, Ctrl+Space
// and a click below the last item leave it selected). While none is, the
// first Up, Down or Home selects the item that has the focus (Home: the
// first) rather than moving past it. No focus mark shows until a country
// is selected: at start it would read as a selection. Rows are
// form::kTreeRowHeight tall, their text centred in them. Its frame and
// lines are whole device pixels at any scale.

#include <QTreeWidget>

namespace kalto {

class CountryList : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CountryList(QWidget* parent = nullptr);

  // Position of the selected item among the list's items, or -1.
  int selectedPosition() const;

  // Keeps the present selection, and puts the kept one back, silently: for
  // a change that must not take effect (keys and clicks are blocked while
  // an error box shows, assistive technology's selections are not).
  void keepSelection();
  void restoreSelection();

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  int kept_ = -1;
};

}  // namespace kalto
