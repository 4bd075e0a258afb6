// The window built from the form's layout table (form/layout.h): one loop
// over the controls in creation order, each made by its kind; then their
// places and fonts at the window's DPI.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conversion/currency_table.h"
#include "conversion/exceptions.h"
#include "form/drawing.h"
#include "form/hints.h"
#include "form/texts.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"
#include "win32/form_win32.h"
#include "win32/main_window.h"
#include "win32/wide_text.h"

namespace kalto::win32 {
namespace {

using form::ControlId;
using form::ControlKind;

bool IsLabel(ControlKind kind) {
  return kind == ControlKind::AutoLabel || kind == ControlKind::FixedLabel || kind == ControlKind::Link;
}

// Passes a window handle through and turns a failed creation into an exception. Leaving the
// MainWindow constructor that way runs WindowOwner's destructor, which destroys the window with
// the children made so far.
HWND Checked(HWND made) {
  if (made == nullptr) throw Exception(std::string(form::kWindowNotCreated));
  return made;
}

HWND NewChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, HWND parent, ControlId id,
              HINSTANCE instance) {
  // For a child window the menu argument carries its identifier: a control id of 3 becomes 103.
  // ClickTarget reads it back with GetDlgCtrlID for its notice.
  const auto identifier = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdentifier(id)));
  return Checked(CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                 identifier, instance, nullptr));
}

void AddCountries(HWND list) {
  for (std::size_t row = 0; row < kCurrencies.size(); ++row) {
    const std::wstring country = Wide(kCurrencies[row].country);
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    // The structure asks for a writable pointer, but an insertion only reads the text. The tree
    // keeps its own copy, so the string may go at the end of each turn.
    insert.item.pszText = const_cast<wchar_t*>(country.c_str());
    insert.item.lParam = static_cast<LPARAM>(row);  // its position, which the view reads
    SendMessageW(list, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
  }
}

}  // namespace

// Needs window_ set and must run before Layout, as the children are made here with no size or
// place. A failure at any point throws.
void MainWindow::CreateControls() {
  hints_ = Checked(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
                                   0, 0, 0, window_, nullptr, instance_, nullptr));
  SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, form::kHintDelayMs);
  SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_AUTOPOP, form::kHintShownMs);

  for (const form::Control& entry : form::Controls()) {
    HWND child = nullptr;
    if (IsLabel(entry.kind) || entry.kind == ControlKind::Image) {
      // Owner-drawn, and notified of clicks: a press on a label stays there
      // and does not move the window.
      const std::wstring text = entry.kind == ControlKind::Image ? Wide(form::AccessibleName(entry.id))
                                                                 : Wide(form::StartText(entry, format_));
      child = NewChild(WC_STATICW, text, SS_OWNERDRAW | SS_NOTIFY, window_, entry.id, instance_);
      if (entry.id == ControlId::Label2) link_ = std::make_unique<ClickTarget>(child);
      if (entry.id == ControlId::Image3) closePicture_ = std::make_unique<ClickTarget>(child);
    } else if (entry.kind == ControlKind::Tree) {
      child =
          NewChild(WC_TREEVIEWW, L"",
                   WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_DISABLEDRAGDROP | TVS_NOHSCROLL,
                   window_, entry.id, instance_);
      SendMessageW(child, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(Colour(entry.fill)));
      SendMessageW(child, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(Colour(entry.text)));
      SendMessageW(child, TVM_SETLINECOLOR, 0, static_cast<LPARAM>(Colour(form::kTreeLines)));
      AddCountries(child);
      SetWindowTextW(child, Wide(form::AccessibleName(entry.id)).c_str());  // its name, for screen readers
      countryList_ = std::make_unique<CountryList>(child);
    } else if (entry.kind == ControlKind::Edit) {
      child = NewChild(WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, window_, entry.id, instance_);
      // Captures this object, so the box must not call it once the window object is gone; the
      // message is shown over the main window.
      auto refused = [this](const std::string& message) { ReportError(window_, message); };
      (entry.id == ControlId::EditDevise ? currencyEdit_ : euroEdit_) =
          std::make_unique<AmountEdit>(child, format_, refused);
    }
    if (child != nullptr && !entry.hint.empty()) {
      TTTOOLINFOW tool{};
      tool.cbSize = sizeof tool;
      // The tool is the whole child window, named by its handle in uId, and the tooltip control
      // watches that window's mouse messages itself, so the message loop need not relay them.
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = window_;
      tool.uId = reinterpret_cast<UINT_PTR>(child);
      const std::wstring hint = Wide(entry.hint);
      tool.lpszText = const_cast<wchar_t*>(hint.c_str());
      SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Stored last: notices the child sends while it is being built match no control in Command or
    // Notify and are passed over. Kinds made without a window keep null here, which Layout skips.
    controls_[static_cast<std::size_t>(entry.id)] = child;
  }
  // Done after the loop, since a result label may come later in the table than its box. Both boxes
  // must be in the table, as their objects are used without a check.
  currencyEdit_->OfferCopyOf(control(form::ResultOf(ControlId::EditDevise)));
  euroEdit_->OfferCopyOf(control(form::ResultOf(ControlId::EditEuro)));

  // Tab goes round the controls that take the focus in the table's order:
  // the dialog manager follows the windows' z-order.
  HWND previous = nullptr;
  // Holds pointers into the table beyond the loop that fills it, so form::Controls() must give a
  // table that lasts. A negative tab order leaves a control out.
  std::vector<const form::Control*> focusable;
  for (const form::Control& entry : form::Controls()) {
    if (entry.tabOrder >= 0) focusable.push_back(&entry);
  }
  std::sort(focusable.begin(), focusable.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
  for (const form::Control* entry : focusable) {
    if (previous != nullptr) {
      // Places the control directly behind the one before it. With tab orders 2, 0, 1 in the
      // table, 0 stays where it is, 1 goes behind 0, and 2 behind 1.
      SetWindowPos(control(entry->id), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    previous = control(entry->id);
  }
}

// The lowest tab order that is not negative wins, the earlier entry on a tie; the window itself
// stands in when no control takes the focus.
HWND MainWindow::FirstInTabOrder() const {
  const form::Control* first = nullptr;
  for (const form::Control& entry : form::Controls()) {
    if (entry.tabOrder >= 0 && (first == nullptr || entry.tabOrder < first->tabOrder)) first = &entry;
  }
  return first != nullptr ? control(first->id) : window_;
}

// Runs at construction and again at each change of DPI. The painter must have the new DPI first,
// since both the scale and the fonts come from it.
void MainWindow::Layout() {
  const int dpi = painter_.dpi();
  SetWindowPos(window_, nullptr, 0, 0, Scaled(form::kWindow.width, dpi), Scaled(form::kWindow.height, dpi),
               SWP_NOMOVE | SWP_NOZORDER);
  for (const form::Control& entry : form::Controls()) {
    HWND child = control(entry.id);
    if (child == nullptr) continue;
    if (HFONT font = painter_.font(entry.id)) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // A framed control is inset by the line width on every side, so that the frame's strip stays
    // uncovered. At 144 DPI, a left of 10 and a width of 100 scale to edges 15 and 165; a border
    // of 2 gives left 17 and width 146.
    const int border = form::HasFrame(entry.kind) ? form::LineWidth(Scale(dpi)) : 0;
    const RECT area = Scaled(entry.rect, dpi);
    SetWindowPos(child, nullptr, area.left + border, area.top + border, area.right - area.left - 2 * border,
                 area.bottom - area.top - 2 * border, SWP_NOZORDER | SWP_NOACTIVATE);
    // Comes after the font and the place are set: ShowText measures the label's present text and
    // replaces the table's size with the measured one, leaving the position alone.
    if (entry.kind == ControlKind::AutoLabel || entry.kind == ControlKind::Link) ShowText(entry.id, WindowText(child));
    if (entry.kind == ControlKind::Edit) SendMessageW(child, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    if (entry.kind == ControlKind::Tree) {
      SendMessageW(child, TVM_SETINDENT, static_cast<WPARAM>(Scaled(form::kTreeIndent, dpi)), 0);
    }
  }
}

// Null for a window that is not in the table, such as the main window itself when the pointer is
// over its bare surface; message handlers test for that.
const form::Control* MainWindow::EntryOf(HWND window) const {
  for (const form::Control& entry : form::Controls()) {
    if (control(entry.id) == window) return &entry;
  }
  return nullptr;
}

}  // namespace kalto::win32
