/*
 * Turns the scenario table's lines into Scenario values with their Steps. ReadScenarioFile opens
 * the file and hands the stream to ReadScenarios, which gives each line a LineReader of its own,
 * takes the verb first and then the arguments that verb needs. A "scenario" line starts a new
 * entry, and the lines after it add to the latest one, so their order in the table matters. Errors
 * the reader detects itself go through Malformed, which ends the reading with the line's number.
 */
#include "scenario_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace kalto::scenarios {
namespace {

// The prefix is fixed text, the same whichever path or stream is being read.
[[noreturn]] void Malformed(int line, const std::string& why) {
  throw std::runtime_error("scenarios.txt:" + std::to_string(line) + ": " + why);
}

// Reads the words and quoted texts of one line: a word runs to the next
// blank; a text is one or more quoted pieces, each optionally repeated
// ("0"*307), with the escapes \" \\ \b \n \r \t and \xHH (one byte).
class LineReader {
 public:
  LineReader(const std::string& line, int number) : line_(line), number_(number) {}

  bool AtEnd() {
    SkipBlanks();
    return at_ >= line_.size();
  }

  // Blanks are skipped first, so an empty word can only mean that the line has ended.
  std::string Word() {
    SkipBlanks();
    const std::size_t start = at_;
    while (at_ < line_.size() && line_[at_] != ' ') ++at_;
    if (start == at_) Malformed(number_, "a word is missing");
    return line_.substr(start, at_ - start);
  }

  // Joins the pieces into one text: "0"*3 "1" gives 0001. The blank after the count ends the
  // count's word, and the blanks between pieces are not part of the text.
  std::string Text() {
    SkipBlanks();
    if (at_ >= line_.size() || line_[at_] != '"') Malformed(number_, "a quoted text is missing");
    std::string text;
    while (at_ < line_.size() && line_[at_] == '"') {
      const std::string piece = Piece();
      std::size_t times = 1;
      if (at_ < line_.size() && line_[at_] == '*') {
        ++at_;
        times = std::stoul(Word());
      }
      for (std::size_t i = 0; i < times; ++i) text += piece;
      SkipBlanks();
    }
    return text;
  }

 private:
  void SkipBlanks() {
    while (at_ < line_.size() && line_[at_] == ' ') ++at_;
  }

  // Expects at_ on the opening quote and leaves it just past the closing one, where Text looks for
  // a "*" or another piece.
  std::string Piece() {
    std::string piece;
    for (++at_; at_ < line_.size() && line_[at_] != '"'; ++at_) {
      if (line_[at_] != '\\') {
        piece += line_[at_];
        continue;
      }
      // A backslash that ends the line leaves at_ at the line's size, so the check after the loop
      // reports an unclosed text.
      if (++at_ >= line_.size()) break;
      static const std::map<char, char> escapes{{'"', '"'},  {'\\', '\\'}, {'b', '\b'},
                                                {'n', '\n'}, {'r', '\r'},  {'t', '\t'}};
      // For \x41, at_ stands on the x: "41" read in base 16 gives 65, the letter A, and at_ moves
      // to the last digit, which the loop's own step then passes. With fewer than two characters
      // left, the x falls through to the unknown escape.
      if (line_[at_] == 'x' && at_ + 2 < line_.size()) {
        piece += static_cast<char>(std::stoi(line_.substr(at_ + 1, 2), nullptr, 16));
        at_ += 2;
      } else if (const auto escape = escapes.find(line_[at_]); escape != escapes.end()) {
        piece += escape->second;
      } else {
        Malformed(number_, std::string("unknown escape \\") + line_[at_]);
      }
    }
    if (at_ >= line_.size()) Malformed(number_, "a text is not closed");
    ++at_;
    return piece;
  }

  // A reference, so the line must outlive the reader and stay unchanged while it reads.
  const std::string& line_;
  int number_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<Scenario> ReadScenarios(std::istream& table) {
  using Kind = Step::Kind;
  std::vector<Scenario> scenarios;
  std::string line;
  for (int number = 1; std::getline(table, line); ++number) {
    LineReader reader(line, number);
    // AtEnd is tested first: on a line of blanks find_first_not_of finds nothing, and its result
    // could not index the line.
    if (reader.AtEnd() || line[line.find_first_not_of(' ')] == '#') continue;  // blank or a comment
    const std::string verb = reader.Word();
    if (verb == "scenario") {
      // The name is the rest of the line, blanks included: 9 is the eight letters of "scenario"
      // and one blank.
      std::string name = line.substr(line.find("scenario") + 9);
      scenarios.push_back({name, ',', {}, number});
      continue;
    }
    if (scenarios.empty()) Malformed(number, "a step before the first scenario");
    // Stays valid for the whole turn, since a line that grows the vector has already gone on to
    // the next.
    Scenario& scenario = scenarios.back();
    // The kind here is a placeholder that each branch reaching push_back replaces; country stays
    // -1 except for "select".
    Step step{Kind::Expect, {}, {}, -1, 0, number};
    if (verb == "separator") {
      const std::string mark = reader.Word();
      if (mark != "," && mark != ".") Malformed(number, "the separator is \",\" or \".\"");
      // Belongs to the whole scenario and adds no step; a later separator line replaces an earlier
      // one.
      scenario.separator = mark[0];
      continue;
    } else if (verb == "select") {
      step.kind = Kind::Select;
      step.country = std::stoi(reader.Word());
    } else if (verb == "press") {
      step.kind = Kind::Press;
      step.control = reader.Word();
      step.text = reader.Word();
      // Checked here so that a wrong key name is reported with its table line, before any player
      // looks it up.
      static const char* const kKeys[] = {"Up", "Down", "Home", "End", "PageUp", "PageDown"};
      if (std::find(std::begin(kKeys), std::end(kKeys), step.text) == std::end(kKeys)) {
        Malformed(number, "press takes Up, Down, Home, End, PageUp or PageDown");
      }
    } else if (verb == "type" || verb == "keypad" || verb == "paste" || verb == "commit" || verb == "set") {
      step.kind = verb == "type"     ? Kind::Type
                  : verb == "keypad" ? Kind::Keypad
                  : verb == "paste"  ? Kind::Paste
                  : verb == "commit" ? Kind::Commit
                                     : Kind::Set;
      step.control = reader.Word();
      step.text = reader.Text();
    } else if (verb == "clear" || verb == "select-all") {
      step.kind = verb == "clear" ? Kind::Clear : Kind::SelectAll;
      step.control = reader.Word();
    } else if (verb == "expect" || verb == "hint" || verb == "name" || verb == "description") {
      step.kind = verb == "expect" ? Kind::Expect
                  : verb == "hint" ? Kind::Hint
                  : verb == "name" ? Kind::Name
                                   : Kind::Description;
      step.control = reader.Word();
      step.text = reader.Text();
    } else if (verb == "error") {
      step.kind = Kind::Error;
      step.text = reader.Text();
    } else if (verb == "no-error" || verb == "no-hint") {
      step.kind = verb == "no-error" ? Kind::NoError : Kind::NoHint;
    } else if (verb == "wait") {
      step.kind = Kind::Wait;
      step.seconds = std::stoi(reader.Word());
    } else {
      Malformed(number, "unknown step \"" + verb + "\"");
    }
    if (!reader.AtEnd()) Malformed(number, "more than the step takes");
    scenario.steps.push_back(step);
  }
  return scenarios;
}

std::vector<Scenario> ReadScenarioFile(const std::string& path) {
  // Binary mode, so the bytes reach the reader without line-end translation.
  std::ifstream table(path, std::ios::binary);
  if (!table) throw std::runtime_error("cannot read " + path);
  return ReadScenarios(table);
}

std::string Describe(const Scenario& scenario) {
  return scenario.name + " (line " + std::to_string(scenario.line) + ")";
}

}  // namespace kalto::scenarios
