/*
 * Runs the page's events through the form's entry rules and the converter. Text that is changed
 * here goes through Replace, which sets it on the page and hands it to BoxChanged, where the
 * browser's own changes arrive too. The converter reads back through AmountText and
 * SelectedCountry, so the new text or row is stored before it is called. Texts come and go as
 * UTF-8, but the rules, selections and carets work in UTF-16 units.
 */
#include "web/web_window.h"

#include <exception>
#include <variant>

#include "app_info.h"
#include "form/failures.h"
#include "form/texts.h"
#include "form/utf.h"
#include "web/page_calls.h"

namespace kalto::web {
// The box texts and selected_ are declared after converter_ and so do not exist yet while it is
// built.
WebWindow::WebWindow(const NumberFormat& format) : format_(format), converter_(*this, format) {}

std::string WebWindow::AmountText(AmountBox box) const {
  return box == AmountBox::Currency ? currencyText_ : euroText_;
}

void WebWindow::Show(Display display, const std::string& text) { ShowText(form::ShownBy(display), text); }

void WebWindow::ApplyBackground() { ShowBackground(); }

// Whatever leaves a handler goes to the error box, as on the desktop.
template <typename Handler>
void WebWindow::Guarded(Handler&& handler) {
  form::Guarded(handler,
                [](const std::exception& failure) { ShowError(kMakerUrl, form::DisplayedFailureText(failure)); });
}

void WebWindow::SelectCountry(int row) {
  selected_ = row;
  Guarded([this] { converter_.SelectCountry(); });
}

void WebWindow::BoxChanged(AmountBox box, std::string_view text) {
  (box == AmountBox::Currency ? currencyText_ : euroText_) = text;
  // An empty hintBox_ equals neither box, and a hint on the other box is left alone.
  if (hintBox_ == box && !form::DroppedKeyHintStays(hintPlace_, form::Utf16(text))) {
    hintBox_.reset();
    HideHint();
  }
  Guarded([this, box] {
    box == AmountBox::Currency ? converter_.ConvertCurrencyAmount() : converter_.ConvertEuroAmount();
  });
}

KeyOutcome WebWindow::KeyTyped(AmountBox box, char32_t character, form::KeyKind kind, std::string_view boxText,
                               form::Selection selection) {
  const std::u16string text = form::Utf16(boxText);
  // The replace below throws if the start lies beyond the text, so the selection is fitted to it
  // first.
  selection = form::Within(selection, text.size());
  const auto taken = form::TypedKey(character, kind, text, selection, format_);
  if (!taken) {
    if (const auto hint = form::DroppedKeyHint(character, kind, text, selection, format_)) {
      hintBox_ = box;
      hintPlace_ = form::DropPlaceOf(text, selection);
      ShowHint(form::BoxOf(box), *hint);
    }
    return KeyOutcome::Dropped;
  }
  // The browser can insert only what the key itself types; a character the rules exchanged is put
  // in below.
  if (*taken == u'\b' || (*taken == character && kind == form::KeyKind::Main)) return KeyOutcome::Insert;
  // The page cancels the keypad's decimal key before asking (its mark may
  // be the other one): the box takes the separator here, whichever mark
  // the key typed.
  std::u16string changed = text;
  // A comma typed over the "2" of "12" (start 1, length 1) gives "1," with the caret at 2.
  changed.replace(selection.start, selection.length, 1, *taken);
  Replace(box, changed, selection.start + 1);
  return KeyOutcome::Inserted;
}

void WebWindow::TextArrived(AmountBox box, std::string_view boxText, form::Selection selection,
                            std::string_view incoming, form::TextSource source) {
  const std::u16string text = form::Utf16(boxText);
  selection = form::Within(selection, text.size());
  const auto outcome = form::InsertText(text, selection, form::Utf16(incoming), source, format_);
  if (const auto* refusal = std::get_if<form::Refusal>(&outcome)) {
    ShowError(kMakerUrl, form::DisplayedErrorText(refusal->message));
    return;
  }
  if (std::holds_alternative<form::Unchanged>(outcome)) return;
  const auto& insertion = std::get<form::Insertion>(outcome);
  // The caret goes behind what was taken, which may differ from what came: start 2 and three
  // characters inserted give 5.
  Replace(box, insertion.text, selection.start + insertion.inserted.size());
  if (insertion.hint) {  // an input method's character dropped
    // Set after Replace, whose BoxChanged would otherwise test this new hint and might take it
    // away.
    hintBox_ = box;
    hintPlace_ = insertion.hintPlace;
    ShowHint(form::BoxOf(box), *insertion.hint);
  }
}

void WebWindow::Replace(AmountBox box, const std::u16string& text, std::size_t caret) {
  const std::string utf8 = form::Utf8(text);
  SetBoxText(form::BoxOf(box), utf8, caret);
  BoxChanged(box, utf8);
}

}  // namespace kalto::web
