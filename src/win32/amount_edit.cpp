#include "win32/amount_edit.h"

#include <commctrl.h>
#include <imm.h>

#include <windowsx.h>

#include <utility>
#include <variant>
#include <vector>

#include "form/entry_rules.h"
#include "form/placement.h"
#include "form/texts.h"
#include "win32/clipboard.h"
#include "win32/error_box.h"
#include "win32/wide_text.h"

namespace kalto::win32 {
namespace {

// On Windows wchar_t is a UTF-16 code unit, so copying unit by unit loses nothing, surrogate pairs
// included.
std::u16string U16(const std::wstring& text) { return {text.begin(), text.end()}; }
std::wstring W(const std::u16string& text) { return {text.begin(), text.end()}; }

// The messages through which a box's text changes: characters, an input
// method's text, the edit commands and a text set. Of the keys, the control
// edits at Delete only; the rest reach it as characters.
bool Edits(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_KEYDOWN: return wParam == VK_DELETE;
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
    case WM_SETTEXT: return true;
    default: return false;
  }
}

// The edit control's own menu as the system has it, in the user's
// language (user32's menu 1; wine names it EDITMENU): its entries' names
// and commands, or English ones where the system has none.
struct MenuEntry {
  std::wstring name;
  UINT command;  // 0: a separator
};
std::vector<MenuEntry> SystemEditMenu() {
  std::vector<MenuEntry> entries;
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  HMENU loaded = LoadMenuW(user32, MAKEINTRESOURCEW(1));
  if (loaded == nullptr) loaded = LoadMenuW(user32, L"EDITMENU");
  HMENU popup = loaded != nullptr ? GetSubMenu(loaded, 0) : nullptr;
  for (int i = 0, count = popup != nullptr ? GetMenuItemCount(popup) : 0; i < count; ++i) {
    wchar_t name[128] = L"";
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    item.dwTypeData = name;
    item.cch = 127;
    if (!GetMenuItemInfoW(popup, static_cast<UINT>(i), TRUE, &item)) continue;
    entries.push_back(
        {(item.fType & MFT_SEPARATOR) != 0 ? L"" : name, (item.fType & MFT_SEPARATOR) != 0 ? 0 : item.wID});
  }
  if (loaded != nullptr) DestroyMenu(loaded);
  if (entries.empty()) {
    entries = {{L"&Undo", WM_UNDO},    {L"", 0}, {L"Cu&t", WM_CUT},          {L"&Copy", WM_COPY}, {L"&Paste", WM_PASTE},
               {L"&Delete", WM_CLEAR}, {L"", 0}, {L"Select &All", EM_SETSEL}};
  }
  return entries;
}

// A menu entry's name without its access key or shortcut.
std::wstring PlainName(std::wstring name) {
  name = name.substr(0, name.find(L'\t'));
  std::wstring plain;
  for (const wchar_t c : name) {
    if (c != L'&') plain += c;
  }
  return plain;
}

constexpr UINT kCopyResult = 1;

}  // namespace

// Members are initialised in the order of their declaration, and subclass_ is the last: Handle may
// be called once it exists, and uses the others. The length limit holds for what the user enters;
// WM_SETTEXT is not bound by it.
AmountEdit::AmountEdit(HWND edit, const NumberFormat& format, std::function<void(const std::string&)> refused)
    : edit_(edit),
      format_(format),
      refused_(std::move(refused)),
      subclass_(edit, [this](UINT m, WPARAM w, LPARAM l) { return Handle(m, w, l); }) {
  SendMessageW(edit_, EM_SETLIMITTEXT, form::kMaxAmountLength, 0);
}

AmountEdit::~AmountEdit() {
  if (hint_ != nullptr) DestroyWindow(hint_);
}

LRESULT AmountEdit::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Edits(message, wParam)) return Edit(message, wParam, lParam);
  ++editing_;
  const LRESULT result = Edit(message, wParam, lParam);
  --editing_;
  return result;
}

LRESULT AmountEdit::Edit(UINT message, WPARAM wParam, LPARAM lParam) {
  // Text a screen reader sets while the error box shows arrives once it
  // closes.
  if (message == WM_SETTEXT && ErrorBoxShowing()) {
    const std::wstring text = lParam != 0 ? reinterpret_cast<const wchar_t*>(lParam) : L"";
    AfterErrorBox([edit = edit_, text] {
      if (IsWindow(edit)) SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    });
    return TRUE;
  }
  switch (message) {
    case EM_REPLACESEL:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
      if (ErrorBoxShowing()) return 0;  // nothing changes a box under the error box
      break;
    default: break;
  }
  switch (message) {
    case WM_KEYDOWN:
      keypadDecimal_ = wParam == VK_DECIMAL;
      if (wParam == VK_ESCAPE) HideHint();
      // Shift+Insert pastes through the rules, whatever the control would
      // do with it (wine's pastes without WM_PASTE).
      if (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
        if (!ErrorBoxShowing()) Paste();
        return 0;
      }
      break;
    case WM_CHAR:
    case WM_IME_CHAR:  // an input method's characters one by one, which the control would take as they come
      return Typed(wParam, lParam);
    case WM_IME_COMPOSITION:
      // The control would insert the commit itself: it goes through the
      // rules, and the control keeps only the composition's other work.
      if ((lParam & GCS_RESULTSTR) != 0) {
        if (!ErrorBoxShowing()) Insert(CommittedText(), form::TextSource::InputMethod);
        lParam &= ~static_cast<LPARAM>(GCS_RESULTSTR);
      }
      break;
    case WM_PASTE: Paste(); return 0;
    case WM_CONTEXTMENU: ShowMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_KILLFOCUS: HideHint(); break;
    default: break;
  }
  return subclass_.Default(message, wParam, lParam);
}

LRESULT AmountEdit::Typed(WPARAM character, LPARAM lParam) {
  const form::KeyKind kind = std::exchange(keypadDecimal_, false) ? form::KeyKind::KeypadDecimal : form::KeyKind::Main;
  const auto typed = static_cast<char32_t>(character);
  // The editing shortcuts act as in every text box, a paste through the
  // paste rules.
  switch (form::ShortcutOf(typed, GetKeyState(VK_SHIFT) < 0)) {
    case form::Shortcut::Copy: SendMessageW(edit_, WM_COPY, 0, 0); return 0;
    case form::Shortcut::Cut: SendMessageW(edit_, WM_CUT, 0, 0); return 0;
    case form::Shortcut::Paste: Paste(); return 0;
    case form::Shortcut::SelectAll: SendMessageW(edit_, EM_SETSEL, 0, -1); return 0;
    case form::Shortcut::Undo:
      if (SendMessageW(edit_, WM_UNDO, 0, 0) != 0) undone_ = WindowText(edit_);
      return 0;
    case form::Shortcut::Redo:
      if (undone_ && *undone_ == WindowText(edit_)) SendMessageW(edit_, WM_UNDO, 0, 0);
      undone_.reset();
      return 0;
    case form::Shortcut::None: break;
  }
  const std::u16string text = U16(WindowText(edit_));
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const form::Selection selection{start, end - start};
  const auto taken = form::TypedKey(typed, kind, text, selection, format_);
  if (!taken) {
    if (const auto hint = form::DroppedKeyHint(typed, kind, text, selection, format_)) {
      ShowHint(Wide(*hint), form::DropPlaceOf(text, selection));
    }
    return 0;  // dropped: the box never sees it
  }
  return subclass_.Default(WM_CHAR, *taken, lParam);
}

void AmountEdit::Paste() { Insert(ClipboardText(edit_), form::TextSource::Paste); }

// "Copy <amount>" first, for the result beside the box, then the edit
// control's own entries, each through the box's own handling (a paste
// through the rules).
void AmountEdit::ShowMenu(POINT at) {
  if (at.x == -1 && at.y == -1) {  // from the keyboard: at the caret
    GetCaretPos(&at);
    ClientToScreen(edit_, &at);
  }
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return;
  const std::vector<MenuEntry> entries = SystemEditMenu();
  const std::wstring amount = result_ != nullptr ? Wide(form::CopiedAmount(Utf8(WindowText(result_)))) : L"";
  if (result_ != nullptr) {
    std::wstring copy = Wide(form::kCopyAction);
    for (const MenuEntry& entry : entries) {
      if (entry.command == WM_COPY) copy = entry.name;
    }
    AppendMenuW(menu, MF_STRING | (amount.empty() ? UINT{MF_GRAYED} : 0U), kCopyResult,
                (PlainName(copy) + L" " + amount).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = end > start, editable = (GetWindowLongW(edit_, GWL_STYLE) & ES_READONLY) == 0;
  for (const MenuEntry& entry : entries) {
    bool enabled = true;
    switch (entry.command) {
      case 0: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); continue;
      case WM_UNDO:
      case EM_UNDO: enabled = editable && SendMessageW(edit_, EM_CANUNDO, 0, 0) != 0; break;
      case WM_CUT:
      case WM_CLEAR: enabled = editable && selected; break;
      case WM_COPY: enabled = selected; break;
      case WM_PASTE: enabled = editable && IsClipboardFormatAvailable(CF_UNICODETEXT); break;
      case EM_SETSEL: enabled = GetWindowTextLengthW(edit_) > 0; break;
      default: continue;  // no other entry of the control's own
    }
    AppendMenuW(menu, MF_STRING | (enabled ? 0U : UINT{MF_GRAYED}), entry.command, entry.name.c_str());
  }
  SetFocus(edit_);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, edit_, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kCopyResult: SetClipboardText(edit_, amount); break;
    case EM_SETSEL: SendMessageW(edit_, EM_SETSEL, 0, -1); break;
    case EM_UNDO: SendMessageW(edit_, WM_UNDO, 0, 0); break;
    case 0: break;
    default: SendMessageW(edit_, chosen, 0, 0); break;
  }
}

void AmountEdit::Insert(const std::wstring& incoming, form::TextSource source) {
  if ((GetWindowLongW(edit_, GWL_STYLE) & ES_READONLY) != 0) return;
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto outcome = form::InsertText(U16(WindowText(edit_)), {start, end - start}, U16(incoming), source, format_);
  if (const auto* refusal = std::get_if<form::Refusal>(&outcome)) {
    refused_(refusal->message);
    return;
  }
  if (std::holds_alternative<form::Unchanged>(outcome)) return;
  const auto& insertion = std::get<form::Insertion>(outcome);
  const std::wstring piece = W(insertion.inserted);
  SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(piece.c_str()));
  if (insertion.hint) {
    ShowHint(Wide(*insertion.hint), insertion.hintPlace);
  }
}

std::wstring AmountEdit::CommittedText() const {
  HIMC context = ImmGetContext(edit_);
  if (context == nullptr) return {};
  const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
  std::wstring text(bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
  if (bytes > 0) ImmGetCompositionStringW(context, GCS_RESULTSTR, text.data(), static_cast<DWORD>(bytes));
  ImmReleaseContext(edit_, context);
  return text;
}

// Above the box, in the system's tooltip; screen readers read a tooltip as
// it shows, so the same hint again only moves its place.
void AmountEdit::ShowHint(const std::wstring& text, form::DropPlace place) {
  hintPlace_ = std::move(place);
  if (hintShown_ && text == hintText_) return;
  if (hint_ == nullptr) {
    hint_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                            0, edit_, nullptr, nullptr, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_IDISHWND;
    tool.hwnd = edit_;
    tool.uId = reinterpret_cast<UINT_PTR>(edit_);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(hint_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  hintText_ = text;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = edit_;
  tool.uId = reinterpret_cast<UINT_PTR>(edit_);
  tool.lpszText = hintText_.data();
  SendMessageW(hint_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(hint_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  PlaceHint();  // once shown, the tooltip has its size
  hintShown_ = true;
}

void AmountEdit::PlaceHint() {
  if (hint_ == nullptr) return;
  // Both rectangles are in screen coordinates, as the tracking position is. The tooltip's height
  // counts, so it must have its present text before this runs.
  RECT box{}, tip{};
  GetWindowRect(edit_, &box);
  GetWindowRect(hint_, &tip);
  const form::Point at =
      form::KeyHintPosition({box.left, box.top, box.right - box.left, box.bottom - box.top}, tip.bottom - tip.top);
  SendMessageW(hint_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
}

void AmountEdit::WindowMoved() {
  if (hintShown_) PlaceHint();
}

void AmountEdit::TextChanged() {
  if (hintShown_ && !form::DroppedKeyHintStays(hintPlace_, U16(WindowText(edit_)))) HideHint();
}

void AmountEdit::HideHint() {
  hintShown_ = false;
  if (hint_ == nullptr) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = edit_;
  tool.uId = reinterpret_cast<UINT_PTR>(edit_);
  SendMessageW(hint_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace kalto::win32
