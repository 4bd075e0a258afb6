// The shared scenario table's results, from kalto-convert: a model of the
// window (the converter and the form's entry rules, no toolkit) plays each
// scenario and notes, for every result the table expects, the country and
// the box's text that made it; kalto-convert, given the same, must print
// the table's text.
//   scenario_convert_test KALTO_CONVERT

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include <unistd.h>

#include <gtest/gtest.h>

#include "conversion/converter.h"
#include "conversion/currency_table.h"
#include "conversion/exceptions.h"
#include "form/entry_rules.h"
#include "form/list_keys.h"
#include "form/utf.h"
#include "scenario_table.h"

namespace kalto {
namespace {

// Set by main before the tests run and read by Converted, which builds the command line from it.
std::string g_program;

using form::Utf16;
using form::Utf8;

// What made a result label's text: the currency and the box's text.
struct Source {
  // An index into kCurrencies, which Converted uses unchecked, so it must never be the -1 that
  // stands for no selection.
  int row;
  std::string amount;
};

// The window without a toolkit: two boxes, the selected row, and for each
// result the source of its present text.
class ModelWindow : public ConverterView {
 public:
  // The converter takes this window as its view, so its calls come back through AmountText,
  // SelectedCountry and Show. It gets the parameter, not format_, because converter_ is declared
  // first and so is initialised before format_.
  explicit ModelWindow(const NumberFormat& format) : converter_(*this, format), format_(format) {}

  std::string AmountText(AmountBox box) const override { return box == AmountBox::Currency ? currency_ : euro_; }
  // A result's source; an empty result (a failed box after a country
  // change) has none, and kalto-convert has nothing to give for it.
  void Show(Display display, const std::string& text) override {
    // The names are those the scenario table uses for the two result labels, so that SourceOf can
    // be asked with a step's control. Any other display gets no name and is ignored.
    const char* label = display == Display::EuroResult       ? "LabelResultat1"
                        : display == Display::CurrencyResult ? "LabelResultat2"
                                                             : nullptr;
    if (label == nullptr) return;
    if (text.empty()) {
      sources_.erase(label);
    } else {
      // Copies the row and the amount as they are now, so later typing does not alter what a
      // result already shown was made from. The euro result comes from the currency box and the
      // currency result from the euro box.
      sources_[label] = Source{row_, display == Display::EuroResult ? currency_ : euro_};
    }
  }
  int SelectedCountry() const override { return country_; }
  void ApplyBackground() override {}

  void Play(const scenarios::Step& step) {
    using Kind = scenarios::Step::Kind;
    // Null for a control that is neither box. The steps that edit (Type, Keypad, Paste, Set,
    // Commit, Clear) dereference it, so they must name one of the two.
    std::string* box = step.control == "EditDevise" ? &currency_ : step.control == "EditEuro" ? &euro_ : nullptr;
    // A select-all step selects a box's text until a key replaces it.
    const bool over = selected_ == box;
    // This comes after `over` is read, because a Commit must still know that the text was selected
    // before the step. Type is left out: Edit ends the selection itself at the first key taken, so
    // that only that key replaces the text.
    if (step.kind != Kind::Type) selected_ = step.kind == Kind::SelectAll ? box : nullptr;
    switch (step.kind) {
      case Kind::Select:
        // Both are set before the converter is called, since it reads the country through
        // SelectedCountry and Show records row_ during the call.
        country_ = row_ = step.country;
        Guard([&] { converter_.SelectCountry(); });
        break;
      case Kind::Press: {
        static const std::map<std::string, form::ListKey> kKeys = {
            {"Up", form::ListKey::Up},   {"Down", form::ListKey::Down},     {"Home", form::ListKey::Home},
            {"End", form::ListKey::End}, {"PageUp", form::ListKey::PageUp}, {"PageDown", form::ListKey::PageDown},
        };
        // The whole list counts as in sight, so a page key pressed on a selected row goes straight
        // to an end. The map's at() throws on a key name it does not know.
        country_ = row_ = form::ListKeyRow(kKeys.at(step.text), country_, kCurrencyCount, kCurrencyCount);
        Guard([&] { converter_.SelectCountry(); });
        break;
      }
      case Kind::Type:
        // One key at a time, so that each character passes the filter against the text left by the
        // one before, and each change converts again. Control characters in the step's text act as
        // shortcuts in Edit.
        for (const char16_t c : Utf16(step.text)) Edit(box, c, form::KeyKind::Main);
        break;
      case Kind::Keypad: Edit(box, Utf16(step.text).front(), form::KeyKind::KeypadDecimal); break;
      case Kind::Paste: {
        clipboard_ = step.text;
        const std::u16string now = Utf16(*box);
        // A paste step replaces the whole text, whatever was selected. The clipboard keeps the
        // piece too, for a later Ctrl+V in a Type step. If the outcome is no Insertion, the box
        // stays as it was.
        const auto outcome = form::InsertText(now, {0, now.size()}, Utf16(step.text), form::TextSource::Paste, format_);
        if (const auto* insertion = std::get_if<form::Insertion>(&outcome)) Change(box, Utf8(insertion->text));
        break;
      }
      case Kind::Set: {
        const auto outcome = form::InsertText(Utf16(*box), {0, Utf16(*box).size()}, Utf16(step.text),
                                              form::TextSource::AssistiveTechnology, format_);
        if (const auto* insertion = std::get_if<form::Insertion>(&outcome)) Change(box, Utf8(insertion->text));
        break;
      }
      case Kind::Commit: {
        const std::u16string now = Utf16(*box);
        // Selection is a start and a length: all of "12" is {0, 2}, and the caret after it is {2,
        // 0}.
        const form::Selection selection = over ? form::Selection{0, now.size()} : form::Selection{now.size(), 0};
        const auto outcome = form::InsertText(now, selection, Utf16(step.text), form::TextSource::InputMethod, format_);
        if (const auto* insertion = std::get_if<form::Insertion>(&outcome)) Change(box, Utf8(insertion->text));
        break;
      }
      case Kind::Clear: Change(box, ""); break;
      // SelectAll and Expect have nothing left to do here; selected_ was brought up to date above.
      default: break;
    }
  }

  // Empty for a label that was never given a text or whose last text was empty.
  std::optional<Source> SourceOf(const std::string& label) const {
    const auto found = sources_.find(label);
    return found == sources_.end() ? std::nullopt : std::optional<Source>(found->second);
  }

 private:
  template <typename Handler>
  static void Guard(Handler handler) {
    // Keeps a failed conversion from ending the scenario, as later steps may mend the amount. An
    // exception of another type passes through and fails the test.
    try {
      handler();
    } catch (const Exception&) {  // the window shows it; the labels keep their texts
    }
  }

  void Edit(std::string* box, char16_t key, form::KeyKind kind) {
    const std::u16string now = Utf16(*box);
    const bool over = selected_ == box;
    // Shortcuts are looked for before the filter, which would merely drop a control character such
    // as 0x16. Undo and Redo are not modelled and go on to the filter.
    switch (form::ShortcutOf(key, false)) {
      case form::Shortcut::SelectAll: selected_ = box; return;
      case form::Shortcut::Copy:
        if (over) clipboard_ = *box;
        return;
      case form::Shortcut::Cut:
        if (over) {
          clipboard_ = *box;
          selected_ = nullptr;
          Change(box, "");
        }
        return;
      case form::Shortcut::Paste: {
        const auto outcome =
            form::InsertText(now, over ? form::Selection{0, now.size()} : form::Selection{now.size(), 0},
                             Utf16(clipboard_), form::TextSource::Paste, format_);
        selected_ = nullptr;
        if (const auto* insertion = std::get_if<form::Insertion>(&outcome)) Change(box, Utf8(insertion->text));
        return;
      }
      case form::Shortcut::Undo:
      case form::Shortcut::Redo:
      case form::Shortcut::None: break;
    }
    // What comes back may differ from the key: the keypad's decimal key becomes the format's
    // separator, and '\b' stands for an erasure. A dropped key returns early, so the selection
    // outlives it.
    const auto taken =
        form::TypedKey(key, kind, now, over ? form::Selection{0, now.size()} : form::Selection{now.size(), 0}, format_);
    if (!taken) return;
    selected_ = nullptr;
    const std::u16string kept = over ? u"" : now;
    // The test for an empty text keeps size() - 1 from wrapping round. A backspace turns "12" into
    // "1", or into "" when all of it was selected.
    const std::u16string erased = over ? u"" : now.substr(0, now.empty() ? 0 : now.size() - 1);
    Change(box, *taken == u'\b' ? Utf8(erased) : Utf8(kept + *taken));
  }

  void Change(std::string* box, std::string text) {
    // An unchanged text starts no conversion, so the results and their sources stay as they are.
    if (text == *box) return;
    *box = std::move(text);
    // The box must hold its new text by now, because the converter reads it back through
    // AmountText. Which box changed decides the direction.
    Guard([&] { box == &currency_ ? converter_.ConvertCurrencyAmount() : converter_.ConvertEuroAmount(); });
  }

  Converter converter_;
  NumberFormat format_;
  std::string currency_, euro_;
  std::string* selected_ = nullptr;  // the box whose whole text is selected
  std::string clipboard_;
  // No country is selected at first (-1), but results shown before any selection are noted under
  // row 0, which is a valid index.
  int country_ = -1, row_ = 0;
  std::map<std::string, Source> sources_;
};

// kalto-convert's line for one amount.
std::string Converted(const Source& source, bool toEuro, char separator) {
  // In a file of this run's own: an empty box is an empty line.
  std::string input = testing::TempDir() + "kalto_convert_amount_XXXXXX";
  // mkstemp writes the final name over the X's, hence the writable string. Only the name is
  // needed, so the descriptor is closed at once.
  const int file = mkstemp(input.data());
  if (file < 0) return "cannot make a temporary file";
  close(file);
  std::ofstream(input, std::ios::binary) << source.amount << '\n';
  const std::string code(kCurrencies[static_cast<std::size_t>(source.row)].code);
  // The program's error output is thrown away. If it fails or cannot be started, what is compared
  // is whatever it printed, often an empty text, and the mismatch shows in the test.
  const std::string command = "'" + g_program + "' --decimal-separator=" + separator + " " +
                              (toEuro ? code + " EUR" : "EUR " + code) + " < '" + input + "' 2>/dev/null";
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char block[4096];
    std::size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, pipe)) > 0) output.append(block, read);
    pclose(pipe);
  }
  std::remove(input.c_str());
  // Drops one line end only, so an extra blank line still counts as a difference.
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

TEST(ScenarioTable, EveryResultFromKaltoConvert) {
  int checked = 0;
  for (const scenarios::Scenario& scenario : scenarios::ReadScenarioFile(KALTO_SCENARIOS)) {
    // A new window for each scenario, so no text, selection or clipboard is carried over.
    ModelWindow window(NumberFormat{scenario.separator});
    for (const scenarios::Step& step : scenario.steps) {
      window.Play(step);
      const bool euroResult = step.control == "LabelResultat1";
      if (step.kind != scenarios::Step::Kind::Expect || (!euroResult && step.control != "LabelResultat2")) continue;
      const std::optional<Source> source = window.SourceOf(step.control);
      if (!source) continue;  // the start text
      EXPECT_EQ(Converted(*source, euroResult, scenario.separator), step.text)
          << scenarios::Describe(scenario) << ", line " << step.line;
      ++checked;
    }
  }
  std::printf("%d results of the scenario table from kalto-convert\n", checked);
  // Guards against passing with nothing compared, as when the table is empty or no result has a
  // source.
  EXPECT_GE(checked, 40);
}

}  // namespace
}  // namespace kalto

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Checked after InitGoogleTest, which has taken its own flags out of argv, so only the program's
  // path should be left.
  if (argc != 2) {
    std::fprintf(stderr, "usage: scenario_convert_test KALTO_CONVERT\n");
    return 2;
  }
  kalto::g_program = argv[1];
  return RUN_ALL_TESTS();
}
