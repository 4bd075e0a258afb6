#include "qt/amount_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "form/texts.h"

#include "qt/amount_edit_accessible.h"
#include "qt/device_frame.h"
#include "qt/error_box.h"
#include "qt/form_label.h"

namespace kalto {
namespace {

// The xkb key codes (evdev's plus 8) of the keypad's decimal key (KPDL)
// and of the separator key some keypads have (KPCOMMA).
constexpr quint32 kKeypadDecimalKeyCode = 91;
constexpr quint32 kKeypadSeparatorKeyCode = 129;

// The standard context menu's Paste, known without its translated label:
// by the name newer Qt versions give it, else by the shortcut its label
// shows (the standard Paste shortcut, written as Qt writes it there).
bool IsPasteAction(const QAction& action) {
  if (action.objectName() == "edit-paste") return true;
  const QString shown = action.text().section(u'\t', 1);
  return !shown.isEmpty() && shown == QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
}

}  // namespace

AmountEdit::AmountEdit(const NumberFormat& format, QWidget* parent) : QLineEdit(parent), format_(format), hint_(this) {
  // On-screen keyboards and input methods may serve; their text is filtered.
  setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
  // A flat 1 px border of our own; the text starts right inside it (Qt
  // keeps 2 px on each side of the text, the border takes 1).
  setFrame(false);
  setTextMargins(-1, 1, -1, 1);
  setMaxLength(static_cast<int>(form::kMaxAmountLength));
}

// Done once the call from assistive technology has returned: an error box
// (a refused text, a text that is no number) is modal, and the screen
// reader would wait for its call until the user closed it.
void AmountEdit::insertFromAssistiveTechnology(const QString& text, form::Selection selection) {
  AfterErrorBoxes(this, [this, text, selection] {
    if (isReadOnly()) return;
    const auto piece = admitted(text, selection, form::TextSource::AssistiveTechnology);
    if (!piece) return;
    setSelection(static_cast<int>(selection.start), static_cast<int>(selection.length));
    if (selection.length == 0) setCursorPosition(static_cast<int>(selection.start));
    insert(*piece);
  });
}

void AmountEdit::installAccessibility() {
  QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    auto* edit = qobject_cast<AmountEdit*>(object);
    return edit != nullptr ? new AmountEditAccessible(edit) : nullptr;
  });
}

void AmountEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawDeviceFrame(painter, rect(), palette().color(QPalette::WindowText));
}

void AmountEdit::offerCopyOf(FormLabel* result) { result_ = result; }

void AmountEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {  // the menu, as the menu key
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, cursorRect().center(), mapToGlobal(cursorRect().center()));
    contextMenuEvent(&menu);
    return;
  }
  const QString text = event->text();
  if (text.isEmpty() && event->matches(QKeySequence::Paste)) {  // Shift+Insert
    pasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  // X11 reports Delete as the character 127; it edits, it types nothing.
  if (text.isEmpty() || event->key() == Qt::Key_Delete) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The editing shortcuts act as in every text box, a paste through the
  // paste rules.
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  const form::Shortcut shortcut =
      text.size() == 1 ? form::ShortcutOf(text.front().unicode(), shift) : form::Shortcut::None;
  switch (shortcut) {
    case form::Shortcut::Copy: copy(); break;
    case form::Shortcut::Cut: cut(); break;
    case form::Shortcut::Paste: pasteFrom(QClipboard::Clipboard); break;
    case form::Shortcut::SelectAll: selectAll(); break;
    case form::Shortcut::Undo: undo(); break;
    case form::Shortcut::Redo: redo(); break;
    case form::Shortcut::None: break;
  }
  if (shortcut != form::Shortcut::None) {
    event->accept();
    return;
  }
  // The keypad's decimal key gives "." or "," by keyboard layout.
  // Told by the key's place, not its character: layouts whose keypad key
  // types a plain "." or "," (fr(bepo), the kpdl: options) send no keypad
  // symbol, but the keypad's own key code (xkb's, on X11 and Wayland).
  const quint32 code = event->nativeScanCode();
  const bool keypadKey = (event->modifiers() & Qt::KeypadModifier) != 0 || code == kKeypadDecimalKeyCode ||
                         code == kKeypadSeparatorKeyCode;
  const bool keypadDecimal = keypadKey && (text == "." || text == ",");
  const char32_t typed = text.size() == 1 ? text.front().unicode() : 0x80;  // several units: never one key
  const form::KeyKind kind = keypadDecimal ? form::KeyKind::KeypadDecimal : form::KeyKind::Main;
  const std::u16string boxText = this->text().toStdU16String();
  const form::Selection selection = currentSelection();
  const auto taken = form::TypedKey(typed, kind, boxText, selection, format_);
  if (!taken) {
    // Dropped: the box never sees it, and the other mark or a sign says why.
    if (const auto hint = form::DroppedKeyHint(typed, kind, boxText, selection, format_)) {
      hint_.show(QString::fromStdString(*hint), form::DropPlaceOf(boxText, selection));
    }
    event->accept();
    return;
  }
  if (keypadDecimal) {
    insert(QChar(*taken));
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void AmountEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  // A commit replaces the range it names around the caret, or else the
  // selection, as QLineEdit applies it.
  const bool ranged = event->replacementStart() != 0 || event->replacementLength() != 0;
  const form::Selection replaced =
      ranged ? form::Within({static_cast<std::size_t>(std::max(0, cursorPosition() + event->replacementStart())),
                             static_cast<std::size_t>(std::max(0, event->replacementLength()))},
                            static_cast<std::size_t>(text().size()))
             : currentSelection();
  const std::optional<QString> passed =
      commit.isEmpty() ? commit : admitted(commit, replaced, form::TextSource::InputMethod);
  if (passed == commit) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filteredEvent(event->preeditString(), event->attributes());
  filteredEvent.setCommitString(passed.value_or(QString()), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filteredEvent);
  event->accept();
}

std::optional<QString> AmountEdit::admitted(const QString& text, form::Selection selection, form::TextSource source) {
  const auto outcome =
      form::InsertText(this->text().toStdU16String(), selection, text.toStdU16String(), source, format_);
  if (const auto* refusal = std::get_if<form::Refusal>(&outcome)) {
    emit textRefused(QString::fromStdString(refusal->message));
    return std::nullopt;
  }
  if (std::holds_alternative<form::Unchanged>(outcome)) return std::nullopt;
  const auto& insertion = std::get<form::Insertion>(outcome);
  if (insertion.hint) {  // an input method's character dropped
    hint_.show(QString::fromStdString(*insertion.hint), insertion.hintPlace);
  }
  return QString::fromStdU16String(insertion.inserted);
}

form::Selection AmountEdit::currentSelection() const {
  return hasSelectedText()
             ? form::Selection{static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectionLength())}
             : form::Selection{static_cast<std::size_t>(cursorPosition()), 0};
}

void AmountEdit::pasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const form::TextSource source =
      mode == QClipboard::Selection ? form::TextSource::PrimarySelection : form::TextSource::Paste;
  if (const auto piece = admitted(QApplication::clipboard()->text(mode), currentSelection(), source)) insert(*piece);
}

// The standard menu, with its shortcuts, its Paste through the same rules
// as every paste, under a first entry that copies the box's result.
void AmountEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (result_ != nullptr) {
    const QString amount = QString::fromStdString(form::CopiedAmount(result_->text().toStdString()));
    auto* copyResult = new QAction(FormLabel::copyActionText().remove(u'&') + " " + amount, menu);
    copyResult->setObjectName("copyResult");
    copyResult->setEnabled(!amount.isEmpty());
    connect(copyResult, &QAction::triggered, result_, &FormLabel::copyAmount);
    QAction* first = menu->actions().value(0);
    menu->insertAction(first, copyResult);
    menu->insertSeparator(first);
  }
  for (QAction* action : menu->actions()) {
    if (IsPasteAction(*action)) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
  }
  menu->popup(event->globalPos());
  event->accept();
}

// A middle click pastes the X primary selection, through the same rules.
void AmountEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// A drop: the same rules, then Qt's own drop with the text as admitted. A
// move within the box takes the dragged text out first; the rules only need
// its length.
void AmountEdit::dropEvent(QDropEvent* event) {
  const QString text = event->mimeData()->text();
  const bool moveHere = event->source() == this && event->dropAction() == Qt::MoveAction;
  const form::Selection selection =
      moveHere ? form::Selection{static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(text.size())}
               : form::Selection{static_cast<std::size_t>(cursorPositionAt(event->position().toPoint())), 0};
  const auto line =
      text.isNull() || isReadOnly() ? std::optional<QString>(text) : admitted(text, selection, form::TextSource::Drop);
  if (!line) {
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return;
  }
  if (*line == text) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData admittedText;
  admittedText.setText(*line);
  QDropEvent admittedDrop(event->position(), event->possibleActions(), &admittedText, event->buttons(),
                          event->modifiers());
  admittedDrop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&admittedDrop);
  event->setDropAction(admittedDrop.dropAction());
  event->setAccepted(admittedDrop.isAccepted());
}

}  // namespace kalto
