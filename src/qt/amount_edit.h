#pragma once
// A single-line entry box for an amount, on the form's entry rules
// (form/entry_rules.h): typed characters and an input method's commits pass
// the keystroke filter before the box acts on them, the keypad's decimal
// key types the separator, and text that arrives in one piece (the context
// menu's Paste, Shift+Insert, the X primary selection on a middle click, a
// drop) is taken up to its first line break or refused whole, with
// textRefused, when the box would grow too long. The other decimal mark or
// a sign, typed and dropped, shows a hint saying why (key_hint.h). Keys
// that deliver no character (arrows, Home, End, Delete) are not filtered;
// the editing shortcuts act as in any text box, a paste through the paste
// rules.

#include <QClipboard>
#include <QLineEdit>
#include <optional>

#include "form/entry_rules.h"
#include "qt/key_hint.h"

#include "conversion/number_format.h"

namespace kalto {

class FormLabel;

class AmountEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit AmountEdit(const NumberFormat& format, QWidget* parent = nullptr);

  // Text that assistive technology puts in place of `selection`, through
  // the same rules as a paste, as soon as the event loop runs again with no
  // error box showing, in the order such texts came (AfterErrorBoxes).
  void insertFromAssistiveTechnology(const QString& text, form::Selection selection);

  // Describes every AmountEdit to assistive technology; called once at start.
  static void installAccessibility();

  // The label of the box's result, which the box's menu offers to copy
  // (the way to it without a mouse: the menu key or Shift+F10).
  void offerCopyOf(FormLabel* result);

 signals:
  // Text that arrived in one piece was refused; `message` says why.
  void textRefused(const QString& message);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // What the entry rules take of `text` in place of `selection`, or nothing
  // (after textRefused) when they refuse it.
  std::optional<QString> admitted(const QString& text, form::Selection selection, form::TextSource source);
  // The selection, or the caret when nothing is selected.
  form::Selection currentSelection() const;
  void pasteFrom(QClipboard::Mode mode);

  NumberFormat format_;
  KeyHint hint_;
  FormLabel* result_ = nullptr;
};

}  // namespace kalto
