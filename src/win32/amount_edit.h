#pragma once
// An entry box for an amount: the system's edit control, subclassed to
// follow the form's entry rules (form/entry_rules.h). Typed characters pass
// the keystroke filter (the control characters of Ctrl+V, Ctrl+C, Ctrl+A
// among the dropped); the keypad's decimal key types the separator; a paste
// (the context menu, Shift+Insert) is taken up to its first line break, or
// refused whole with the error box when the box would grow too long; the
// other decimal mark, a sign or any other printable character, dropped,
// shows a hint above the box while it holds what the drop left
// (form::DroppedKeyHintStays), until Escape or the box loses the focus (to
// the error box too). Nothing changes the box while the error box shows.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "conversion/number_format.h"
#include "form/entry_rules.h"
#include "win32/subclass.h"

namespace kalto::win32 {

class AmountEdit {
 public:
  // Subclasses `edit`, which outlives nothing of this object's. The box
  // reads `format`, the window's, as it is at each key. `refused` reports a
  // paste the rules refused.
  AmountEdit(HWND edit, const NumberFormat& format, std::function<void(const std::string&)> refused);
  AmountEdit(const AmountEdit&) = delete;
  AmountEdit& operator=(const AmountEdit&) = delete;
  ~AmountEdit();

  // The box's menu offers a copy of this label's amount first (a right
  // click, the menu key or Shift+F10: the keyboard's way to a result).
  void OfferCopyOf(HWND result) { result_ = result; }

  // The window moved: the hint follows it.
  void WindowMoved();
  // The box's text changed (EN_CHANGE): the hint goes unless it stays.
  void TextChanged();
  // Whether the box is at work on a message that edits its text (a key, a
  // paste, an undo, a text set): a change notice outside one is no change
  // (wine's edit control repeats one as it repaints after a select-all).
  bool Editing() const { return editing_ > 0; }

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Edit(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Typed(WPARAM character, LPARAM lParam);
  void Paste();
  // The box's menu at `at` (screen; -1, -1 from the keyboard).
  void ShowMenu(POINT at);
  // `incoming` in place of the selection, through the rules for `source`.
  void Insert(const std::wstring& incoming, form::TextSource source);
  // An input method's commit, as its composition ends.
  std::wstring CommittedText() const;
  void ShowHint(const std::wstring& text, form::DropPlace place);
  void HideHint();
  void PlaceHint();

  HWND edit_;
  const NumberFormat& format_;
  std::function<void(const std::string&)> refused_;
  bool keypadDecimal_ = false;  // the next character comes from the keypad's decimal key
  HWND hint_ = nullptr;         // a tracking tooltip, once shown
  HWND result_ = nullptr;
  // The text an undo left, which a redo takes back while the box still
  // holds it (the edit control keeps one step, and a second undo redoes).
  std::optional<std::wstring> undone_;
  std::wstring hintText_;
  form::DropPlace hintPlace_;
  bool hintShown_ = false;
  int editing_ = 0;
  Subclass subclass_;
};

}  // namespace kalto::win32
