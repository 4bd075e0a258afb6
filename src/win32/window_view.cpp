/*
 * Carries the converter's reads and writes to Win32 child windows. Text crosses between the
 * converter's narrow strings and the wide ones of the controls here, while label updates and the
 * background go to the two callbacks given at construction.
 */
#include "win32/window_view.h"

#include <commctrl.h>

#include <utility>

#include "win32/wide_text.h"

namespace kalto::win32 {

// Keeps a reference to `controls`, not a copy: the array must outlive the view, and a handle
// stored in it later is seen by the next call.
WindowView::WindowView(const Controls& controls, std::function<void(form::ControlId, const std::wstring&)> show,
                       std::function<void()> applyBackground)
    : controls_(controls), show_(std::move(show)), applyBackground_(std::move(applyBackground)) {}

std::string WindowView::AmountText(AmountBox box) const {
  return Utf8(WindowText(controls_[static_cast<std::size_t>(form::BoxOf(box))]));
}

void WindowView::Show(Display display, const std::string& text) { show_(form::ShownBy(display), Wide(text)); }

// Each item holds its position as its parameter.
int WindowView::SelectedCountry() const {
  const HWND list = controls_[static_cast<std::size_t>(form::ControlId::TreeView1)];
  const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(list, TVM_GETNEXTITEM, TVGN_CARET, 0));
  // With no current item there is no parameter to read, so the answer is -1.
  if (item == nullptr) return -1;
  TVITEMW data{};
  data.mask = TVIF_PARAM;
  data.hItem = item;
  SendMessageW(list, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
  return static_cast<int>(data.lParam);
}

void WindowView::ApplyBackground() { applyBackground_(); }

}  // namespace kalto::win32
