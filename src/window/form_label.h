#pragma once
// A label painted on the window surface. An auto-sized label keeps its left
// and top edges and takes the extent of its text on every change; a fixed
// label keeps its rectangle and centres its text, cutting it at both edges.
// A transparent label draws only its letters.

#include <QLabel>

namespace kalto {

class FormLabel : public QLabel {
 public:
  enum class Sizing { Auto, Fixed };
  FormLabel(QWidget* parent, Sizing sizing);

  // Sets the text and, for an auto-sized label, its new extent at once.
  void SetCaption(const QString& text);

 private:
  Sizing sizing_;
};

}  // namespace kalto
