#pragma once
// What the converter reads and writes (conversion/converter.h), on the
// window's controls: the entry boxes' texts, the labels, the country list's
// selection and the background picture.

#include <array>
#include <functional>

#include "conversion/converter.h"
#include "form/layout.h"

class QWidget;

namespace kalto {

class WindowView final : public ConverterView {
 public:
  using Controls = std::array<QWidget*, form::kControlCount>;

  // `controls` is indexed by form::ControlId; the view reads it at each call.
  WindowView(const Controls& controls, std::function<void()> applyBackground);

  std::string AmountText(AmountBox box) const override;
  void Show(Display display, const std::string& text) override;
  int SelectedCountry() const override;
  void ApplyBackground() override;

 private:
  template <typename T>
  T* control(form::ControlId id) const;

  const Controls& controls_;
  std::function<void()> applyBackground_;
};

}  // namespace kalto
