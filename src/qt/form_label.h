#pragma once
// A label painted on the window surface. An auto-sized label keeps its left
// and top edges and takes the width of its text and the line height of its
// font on every change; a fixed label keeps its rectangle and centres its
// text, cutting it at both edges.
// A transparent label draws only its letters. Text is always plain text, on
// one line, its baseline at the label's top plus the font's ascent as
// Windows measures it.
// Its texts are set by showText, which sizes an auto-sized label before it
// returns; QLabel's setText leaves the extent as it was.

#include <QLabel>

namespace kalto {

class FormLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Sizing { Auto, Fixed };
  explicit FormLabel(Sizing sizing, QWidget* parent = nullptr);

  // Sets the text and, for an auto-sized label, its new extent at once.
  void showText(const QString& text);

  // A right click offers "Copy", which puts the label's amount (its text
  // without the unit) on the clipboard, and on the X primary selection;
  // assistive technology finds the same as the label's "Copy" action.
  void offerCopy();
  bool offersCopy() const;
  void copyAmount() const;
  // "Copy" as the entry boxes' own menu says it, in the desktop's language.
  static QString copyActionText();

  // Describes the labels that offer a copy to assistive technology; called
  // once at start.
  static void installAccessibility();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Sizing sizing_;
  bool offersCopy_ = false;
};

}  // namespace kalto
