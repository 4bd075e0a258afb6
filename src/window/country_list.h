#pragma once
// The country list: twelve top-level items joined by connecting lines, one
// selection at most, highlighted only while the list has the keyboard focus,
// and a tooltip for an item whose text is cut off.

#include <QTreeWidget>

namespace kalto {

class CountryList : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CountryList(QWidget* parent = nullptr);

  // Position of the selected item among the list's items, or -1.
  int selectedPosition() const;

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  bool viewportEvent(QEvent* event) override;
};

}  // namespace kalto
