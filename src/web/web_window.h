#pragma once
// The window in a browser page: what the converter reads and writes, on the
// page's controls (page_calls.h), and the events the page routes here, each
// run as the desktop programs run them: through the form's entry rules and
// the converter, any failure shown in the error box.

#include <optional>
#include <string>
#include <string_view>

#include "conversion/converter.h"
#include "form/entry_rules.h"
#include "form/layout.h"

namespace kalto::web {

// What the page does with a typed key.
enum class KeyOutcome {
  Insert,    // the browser inserts the key as usual
  Inserted,  // the box's text was set here: the browser inserts nothing
  Dropped,   // the key is dropped: the browser inserts nothing
};

class WebWindow final : public ConverterView {
 public:
  explicit WebWindow(const NumberFormat& format);

  std::string AmountText(AmountBox box) const override;
  void Show(Display display, const std::string& text) override;
  int SelectedCountry() const override { return selected_; }
  void ApplyBackground() override;

  // The user chose the country at `row` of the list.
  void SelectCountry(int row);
  // The box holds `text` now, changed by the browser (a key it inserted, a
  // deletion, a cut) or here: converts it, as every change of a desktop
  // box does (a paste of the same text too), and takes the box's
  // dropped-key hint away unless it stays (form::DroppedKeyHintStays).
  void BoxChanged(AmountBox box, std::string_view text);
  // A key that types `character` into a box holding `boxText`, in place of
  // `selection` (UTF-16 positions).
  KeyOutcome KeyTyped(AmountBox box, char32_t character, form::KeyKind kind, std::string_view boxText,
                      form::Selection selection);
  // Text that arrives in one piece in place of `selection`: the box takes
  // what the entry rules make of it, or the error box says why not.
  void TextArrived(AmountBox box, std::string_view boxText, form::Selection selection, std::string_view incoming,
                   form::TextSource source);

 private:
  template <typename Handler>
  void Guarded(Handler&& handler);
  void Replace(AmountBox box, const std::u16string& text, std::size_t caret);

  NumberFormat format_;
  // The box whose dropped-key hint shows, and where the drop was.
  std::optional<AmountBox> hintBox_;
  form::DropPlace hintPlace_;
  Converter converter_;
  std::string currencyText_, euroText_;
  int selected_ = -1;
};

}  // namespace kalto::web
