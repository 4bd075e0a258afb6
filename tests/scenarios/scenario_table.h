#pragma once
// The shared table of user scenarios (scenarios.txt): steps a user takes in
// the window and the texts every label and box must then hold. Plain data,
// read here with no toolkit; each front end's test plays every scenario
// through its own input paths.

#include <istream>
#include <string>
#include <vector>

namespace kalto::scenarios {

struct Step {
  enum class Kind {
    Select,       // click country `country` (0 is France) in the list
    Press,        // the key `text` (Up, Down, Home, End, PageUp or PageDown) pressed in `control`
    Type,         // each character of `text` typed as a key into `control`; "\b" is backspace
    Keypad,       // the keypad's decimal key in `control`, its layout typing `text`
    Paste,        // select all of `control`, then paste `text`
    Commit,       // an input method commits `text` into `control`, over its selection
    Set,          // assistive technology sets `control`'s whole text to `text`
    Clear,        // select all of `control`, then Delete
    SelectAll,    // select all of `control`, as Tab into it does
    Expect,       // `control` (a label or a box) shows `text`
    Hint,         // the box `control` shows the dropped-key hint `text`
    NoHint,       // no dropped-key hint shows
    Wait,         // the user looks away for `seconds`
    Name,         // assistive technology reads `control`'s name as `text`
    Description,  // assistive technology reads `control`'s description as `text`
    Error,        // the oldest error box not yet checked shows `text`
    NoError,      // every error box so far has been checked
  };
  Kind kind;
  std::string control;  // an object name: "EditDevise", "LabelResultat1" ...
  std::string text;     // UTF-8
  int country = -1;
  int seconds = 0;
  int line = 0;  // in the table, for messages
};

struct Scenario {
  std::string name;
  char separator = ',';  // the user's decimal separator
  std::vector<Step> steps;
  int line = 0;
};

// Reads the table; a malformed line throws std::runtime_error naming it.
std::vector<Scenario> ReadScenarios(std::istream& table);
std::vector<Scenario> ReadScenarioFile(const std::string& path);

// "name (line N)", for test output.
std::string Describe(const Scenario& scenario);

}  // namespace kalto::scenarios
