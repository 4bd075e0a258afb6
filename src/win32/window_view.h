#pragma once
// What the converter reads and writes (conversion/converter.h), on the
// window's child controls: the boxes' texts, the labels, the list's
// selection and the background picture.

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "conversion/converter.h"
#include "form/layout.h"

namespace kalto::win32 {

class WindowView final : public ConverterView {
 public:
  using Controls = std::array<HWND, form::kControlCount>;

  // `controls` is indexed by form::ControlId; `show` sets a label's text
  // (and its extent); `applyBackground` applies the picture.
  WindowView(const Controls& controls, std::function<void(form::ControlId, const std::wstring&)> show,
             std::function<void()> applyBackground);

  std::string AmountText(AmountBox box) const override;
  void Show(Display display, const std::string& text) override;
  int SelectedCountry() const override;
  void ApplyBackground() override;

 private:
  const Controls& controls_;
  std::function<void(form::ControlId, const std::wstring&)> show_;
  std::function<void()> applyBackground_;
};

}  // namespace kalto::win32
