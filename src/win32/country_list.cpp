/*
 * Alters three things in the tree view's own behaviour and passes the other messages to its
 * default handling. A flag marks the time the tree spends taking the focus, a key pressed while
 * nothing is picked makes the first pick, and Alt+F4 is handed to the top window.
 */
#include "win32/country_list.h"

#include <commctrl.h>

#include <map>

#include "form/list_keys.h"

namespace kalto::win32 {
namespace {

HTREEITEM Item(HWND tree, UINT which, HTREEITEM from = nullptr) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(from)));
}

// The item a navigation key picks while none is picked, as every front end
// picks it, Space the first; none for other keys.
HTREEITEM FirstPick(HWND tree, WPARAM key) {
  static const std::map<WPARAM, form::ListKey> kKeys = {
      {VK_UP, form::ListKey::Up},      {VK_DOWN, form::ListKey::Down},    {VK_HOME, form::ListKey::Home},
      {VK_END, form::ListKey::End},    {VK_PRIOR, form::ListKey::PageUp}, {VK_NEXT, form::ListKey::PageDown},
      {VK_SPACE, form::ListKey::Home},
  };
  const auto found = kKeys.find(key);
  if (found == kKeys.end()) return nullptr;
  const int rows = static_cast<int>(SendMessageW(tree, TVM_GETCOUNT, 0, 0));
  HTREEITEM item = Item(tree, TVGN_ROOT);
  // Steps from the root item along its siblings, which reaches each country since they are
  // inserted at the root: row 0 skips the loop, row 3 takes three steps.
  for (int row = form::ListKeyRow(found->second, -1, rows, 1); row > 0 && item != nullptr; --row) {
    item = Item(tree, TVGN_NEXT, item);
  }
  return item;
}

}  // namespace

CountryList::CountryList(HWND tree)
    : tree_(tree), subclass_(tree, [this](UINT m, WPARAM w, LPARAM l) { return Handle(m, w, l); }) {}

LRESULT CountryList::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: {
      // The tree asks for its selection change within this call, so MainWindow::Notify reads the
      // flag while it is still set.
      pickingOnFocus_ = true;
      const LRESULT result = subclass_.Default(message, wParam, lParam);
      pickingOnFocus_ = false;
      return result;
    }
    case WM_KEYDOWN:
      if (Item(tree_, TVGN_CARET) == nullptr) {
        if (HTREEITEM pick = FirstPick(tree_, wParam)) {
          SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(pick));
          // The key ends here, or the tree would also move on from the new pick.
          return 0;
        }
      }
      break;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4) {
        // Posted, not sent, so this handler returns before the window is destroyed.
        PostMessageW(GetAncestor(tree_, GA_ROOT), WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    default: break;
  }
  return subclass_.Default(message, wParam, lParam);
}

}  // namespace kalto::win32
