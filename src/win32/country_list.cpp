/*
 * Steps in ahead of the tree view for the focus, for keys while no item is picked, and for Alt+F4;
 * the rest goes to the tree itself.
 */
#include "win32/country_list.h"

#include <commctrl.h>

namespace kalto::win32 {
namespace {

HTREEITEM Item(HWND tree, UINT which, HTREEITEM from = nullptr) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(from)));
}

// The item a navigation key picks while none is picked: the last for End,
// the first for the others; none for other keys.
HTREEITEM FirstPick(HWND tree, WPARAM key) {
  switch (key) {
    case VK_END: {
      HTREEITEM last = Item(tree, TVGN_ROOT);
      // Walks the top-level items until none follows. An empty tree gives null, and the key then
      // goes to the tree.
      for (HTREEITEM next = last; next != nullptr; next = Item(tree, TVGN_NEXT, next)) last = next;
      return last;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_SPACE: return Item(tree, TVGN_ROOT);
    default: return nullptr;
  }
}

}  // namespace

CountryList::CountryList(HWND tree)
    : tree_(tree), subclass_(tree, [this](UINT m, WPARAM w, LPARAM l) { return Handle(m, w, l); }) {}

LRESULT CountryList::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: {
      // The flag stands only while the tree handles the focus. A selection it tries meanwhile is
      // announced to the main window, which reads PickingOnFocus() and refuses it.
      pickingOnFocus_ = true;
      const LRESULT result = subclass_.Default(message, wParam, lParam);
      pickingOnFocus_ = false;
      return result;
    }
    case WM_KEYDOWN:
      if (Item(tree_, TVGN_CARET) == nullptr) {
        if (HTREEITEM pick = FirstPick(tree_, wParam)) {
          // Selecting by message notifies the window as a user's pick does, so the country is
          // converted too.
          SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(pick));
          return 0;
        }
      }
      break;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4) {
        // Posted, not sent: closing destroys the tree, which must first be done with this key.
        PostMessageW(GetAncestor(tree_, GA_ROOT), WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    default: break;
  }
  return subclass_.Default(message, wParam, lParam);
}

}  // namespace kalto::win32
