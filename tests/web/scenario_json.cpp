// Prints the shared scenario table as JSON for the browser tests, read by
// the same reader as every other front end's test.
//   scenario_json   (the table is the one the build names)

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "scenario_table.h"
#include "web/json.h"

namespace {

using kalto::web::JsonString;

// Gives each kind the verb the table uses for it, so a new Kind needs its case here as well as its
// branch in ReadScenarios.
std::string_view KindName(kalto::scenarios::Step::Kind kind) {
  using Kind = kalto::scenarios::Step::Kind;
  switch (kind) {
    case Kind::Select: return "select";
    case Kind::Press: return "press";
    case Kind::Type: return "type";
    case Kind::Keypad: return "keypad";
    case Kind::Paste: return "paste";
    case Kind::Commit: return "commit";
    case Kind::Set: return "set";
    case Kind::Clear: return "clear";
    case Kind::SelectAll: return "select-all";
    case Kind::Expect: return "expect";
    case Kind::Hint: return "hint";
    case Kind::NoHint: return "no-hint";
    case Kind::Wait: return "wait";
    case Kind::Name: return "name";
    case Kind::Description: return "description";
    case Kind::Error: return "error";
    case Kind::NoError: return "no-error";
  }
  // Reached only by a value outside the enumerators listed above.
  return "";
}

}  // namespace

// Builds the whole array before printing, so a table that cannot be read leaves standard output
// empty, with the reason on standard error and exit code 1.
int main() {
  try {
    std::string json = "[";
    for (const auto& scenario : kalto::scenarios::ReadScenarioFile(KALTO_SCENARIOS)) {
      // The opening bracket alone has size 1, so the comma is left out only before the first
      // scenario.
      if (json.size() > 1) json += ",\n";
      json += "{\"name\":" + JsonString(kalto::scenarios::Describe(scenario)) +
              ",\"separator\":" + JsonString(std::string(1, scenario.separator)) + ",\"steps\":[";
      bool first = true;
      for (const auto& step : scenario.steps) {
        // Every step carries all six fields whatever its kind: a "wait 3" has empty control and
        // text, country -1 and seconds 3.
        json += std::string(first ? "" : ",") + "{\"kind\":" + JsonString(KindName(step.kind)) +
                ",\"control\":" + JsonString(step.control) + ",\"text\":" + JsonString(step.text) +
                ",\"country\":" + std::to_string(step.country) + ",\"seconds\":" + std::to_string(step.seconds) +
                ",\"line\":" + std::to_string(step.line) + "}";
        first = false;
      }
      json += "]}";
    }
    std::puts((json + "]").c_str());
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "scenario_json: %s\n", failure.what());
    return 1;
  }
}
