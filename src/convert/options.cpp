/*
 * Turns the argument list into an Options, or into one usage error. ParseOptions walks the
 * arguments once, finds each option in the KnownOptions table by its long or short name, and lets
 * that entry's `apply` check the value and store it. The first error ends the walk and is left in
 * usageError, so the other fields may then be only partly filled. Operands that start with "-" are
 * checked after the walk, since an option further on may still set the decimal separator they are
 * read with.
 */
#include "convert/options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

#include "conversion/decimal_text.h"
#include "conversion/exceptions.h"
#include "convert/grouping.h"

namespace kalto::convert {
namespace {

enum class Value { None, Needed, Optional };  // an optional value comes only after "="

// One entry of the option table. `apply` is the one place where an option's value is checked and
// stored; an empty string from it means success.
struct KnownOption {
  std::string_view name;
  char shortName;  // '\0' for none
  Value value;
  // Takes the value (empty for a flag); returns the usage error, if any.
  std::function<std::string(Options&, const std::string&)> apply;
};

// Returns the empty "no error" text, so that a flag's entry can pass it straight on.
std::string Flag(bool Options::*flag, Options& options) {
  options.*flag = true;
  return {};
}

// The whole text has to be the number: "12x", " 3", "+3" and the empty text give nothing, and so
// does a number too large for an int.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The largest field number taken: a table's rows are read a field at a time,
// and the fields named are looked up by number.
constexpr std::size_t kMaxField = 100000;

// "3", "3,5", "2-4,7": the field numbers in the order named, each once.
std::string FieldList(Options& o, const std::string& list) {
  const std::string why = "--field takes field numbers from 1, as 3 or 3,5 or 2-4, not '" + list + "'";
  // A second --field replaces the first one's list instead of adding to it.
  o.fields.clear();
  // `<=` lets an empty last item through to the check, so "3," and an empty list are refused.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, end - start);
    const std::size_t dash = item.find('-');
    const std::optional<int> first = WholeNumber(item.substr(0, dash));
    // A single number is a range of one: "7" gives 7 to 7. In "3-" or "-3" one side is empty, and
    // in "2-3-4" the second is "3-4", so all three fail below.
    const std::optional<int> last = dash == std::string::npos ? first : WholeNumber(item.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) return why;
    // Checked before the range is written out, so that "1-2000000000" does not fill memory first.
    if (static_cast<std::size_t>(*last) > kMaxField) return "--field: no table has a field " + std::to_string(*last);
    for (int field = *first; field <= *last; ++field) {
      // "2-4,3" stops here: 2, 3 and 4 are already listed when 3 comes again.
      if (std::find(o.fields.begin(), o.fields.end(), field) != o.fields.end()) {
        return "--field names field " + std::to_string(field) + " twice";
      }
      o.fields.push_back(static_cast<std::size_t>(field));
    }
    start = end + 1;
  }
  return {};
}

// Built at the first call and unchanged from then on, so the pointers LongOption and ShortOption
// return into it stay valid.
const std::vector<KnownOption>& KnownOptions() {
  static const std::vector<KnownOption> options = {
      {"number", 'n', Value::None, [](Options& o, const std::string&) { return Flag(&Options::number, o); }},
      {"decimal-separator", 'd', Value::Needed,
       [](Options& o, const std::string& mark) -> std::string {
         if (mark != "," && mark != ".") return "the decimal separator is ',' or '.', not '" + mark + "'";
         o.decimalSeparator = mark[0];
         return {};
       }},
      {"list", 'l', Value::None, [](Options& o, const std::string&) { return Flag(&Options::list, o); }},
      {"help", 'h', Value::None, [](Options& o, const std::string&) { return Flag(&Options::help, o); }},
      {"version", 'V', Value::None, [](Options& o, const std::string&) { return Flag(&Options::version, o); }},
      {"file", 'f', Value::Needed,
       [](Options& o, const std::string& file) {
         // Each --file adds one more, where a repeated --thousands or --decimal-separator replaces
         // the value before.
         o.files.push_back(file);
         return std::string();
       }},
      {"legal", '\0', Value::None, [](Options& o, const std::string&) { return Flag(&Options::legal, o); }},
      {"accounting", '\0', Value::None, [](Options& o, const std::string&) { return Flag(&Options::accounting, o); }},
      {"full-precision", '\0', Value::None,
       [](Options& o, const std::string&) { return Flag(&Options::fullPrecision, o); }},
      {"euroconvert", '\0', Value::None, [](Options& o, const std::string&) { return Flag(&Options::euroconvert, o); }},
      {"euro-decimals", '\0', Value::Needed,
       [](Options& o, const std::string& count) -> std::string {
         const std::optional<int> n = WholeNumber(count);
         if (!n || *n < 3 || *n > kMaxFixedDecimals) {
           return "--euro-decimals takes a whole number from 3 to " + std::to_string(kMaxFixedDecimals) + ", not '" +
                  count + "'";
         }
         o.euroDecimals = *n;
         return {};
       }},
      {"decimals", '\0', Value::Needed,
       [](Options& o, const std::string& count) -> std::string {
         const std::optional<int> n = WholeNumber(count);
         if (!n || *n > kMaxFixedDecimals) {
           return "--decimals takes a whole number from 0 to " + std::to_string(kMaxFixedDecimals) + ", not '" + count +
                  "'";
         }
         o.decimals = *n;
         return {};
       }},
      {"thousands", '\0', Value::Needed,
       [](Options& o, const std::string& mark) -> std::string {
         if (!IsThousandsMark(mark)) return "--thousands takes '.', ',', \"'\" or ' ', not '" + mark + "'";
         o.thousands = mark;
         return {};
       }},
      {"total", '\0', Value::Optional,
       [](Options& o, const std::string& of) -> std::string {
         if (!of.empty() && of != "results" && of != "source") {
           return "--total sums the 'results' or the 'source' amounts, not '" + of + "'";
         }
         o.total = true;
         // Set both ways, so that a later --total or --total=results undoes an earlier
         // --total=source.
         o.totalOfAmounts = of == "source";
         return {};
       }},
      {"field", '\0', Value::Needed, FieldList},
      {"show-euros", '\0', Value::None, [](Options& o, const std::string&) { return Flag(&Options::showEuros, o); }},
      {"replace", '\0', Value::None, [](Options& o, const std::string&) { return Flag(&Options::replace, o); }},
      {"csv", '\0', Value::None, [](Options& o, const std::string&) { return Flag(&Options::csv, o); }},
      {"delimiter", '\0', Value::Needed,
       [](Options& o, const std::string& mark) -> std::string {
         // The size counts bytes, so a character that takes several in UTF-8 is refused too.
         if (mark.size() != 1 || mark == "\"" || mark == "\r" || mark == "\n") {
           return "--delimiter takes one character other than a quote or a line break, not '" + mark + "'";
         }
         o.delimiter = mark[0];
         return {};
       }},
      {"header", '\0', Value::Optional,
       [](Options& o, const std::string& names) {
         o.header = true;
         o.headerNames.clear();
         // Without the test for empty, a bare --header would give one empty name instead of none.
         // Empty names between commas are kept: "a,,b" gives three.
         for (std::size_t start = 0; !names.empty() && start <= names.size();) {
           const std::size_t end = std::min(names.find(',', start), names.size());
           o.headerNames.push_back(names.substr(start, end - start));
           start = end + 1;
         }
         return std::string();
       }},
  };
  return options;
}

// The option `name` starts, exactly or as the only one it abbreviates.
const KnownOption* LongOption(std::string_view name, std::string& error) {
  std::vector<const KnownOption*> matches;
  for (const KnownOption& option : KnownOptions()) {
    // A full name wins at once, even if a longer option should start with it.
    if (option.name == name) return &option;
    if (option.name.substr(0, name.size()) == name) matches.push_back(&option);
  }
  // "fie" fits only field, while "fi" fits field and file and is ambiguous. An empty name, as in
  // "--=x", fits every option.
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    error = "unknown option '--" + std::string(name) + "'";
  } else {
    error = "option '--" + std::string(name) + "' is ambiguous:";
    for (const KnownOption* option : matches) error += " --" + std::string(option->name);
  }
  return nullptr;
}

const KnownOption* ShortOption(char name) {
  for (const KnownOption& option : KnownOptions()) {
    if (option.shortName == name) return &option;
  }
  return nullptr;
}

// No short option may be named by one of these characters: ParseOptions tests for an amount first
// and would never look it up.
bool StartsAnAmount(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments, const NumberFormat& systemFormat) {
  Options options;
  // Positions in `operands`, which stay right while that vector grows.
  std::vector<std::size_t> dashedOperands;  // operands to check once the separator is known
  std::string& error = options.usageError;
  const auto apply = [&](const KnownOption& option, const std::string& value) {
    if (error.empty()) error = option.apply(options, value);
  };
  bool optionsEnd = false;
  for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
    const std::string& argument = arguments[i];
    // After "--" everything is an operand, and is not put down for the amount check.
    if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
      if (!optionsEnd && argument == "-") dashedOperands.push_back(options.operands.size());
      options.operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnd = true;
    } else if (argument[1] == '-') {
      const std::size_t equals = argument.find('=');
      // Without "=", `equals` is npos, and npos - 2 is still long enough to take the rest of the
      // argument.
      const KnownOption* option = LongOption(std::string_view(argument).substr(2, equals - 2), error);
      if (!option) break;
      if (option->value == Value::None && equals != std::string::npos) {
        error = "option '--" + std::string(option->name) + "' takes no value";
      } else if (option->value == Value::Needed && equals == std::string::npos && i + 1 == arguments.size()) {
        error = "option '--" + std::string(option->name) + "' needs a value";
      } else {
        // A needed value is the next argument whatever it looks like, even one starting with "-".
        // An optional one is never taken from there: in "--total EUR", EUR stays an operand.
        apply(*option, equals != std::string::npos      ? argument.substr(equals + 1)
                       : option->value == Value::Needed ? arguments[++i]
                                                        : std::string());
      }
    } else if (StartsAnAmount(argument[1])) {
      dashedOperands.push_back(options.operands.size());
      options.operands.push_back(argument);
    } else {
      // "-nd," sets number, then meets d, which needs a value and takes the rest, ",". With
      // nothing left in the bundle, as in "-nd", the next argument is the value.
      for (std::size_t j = 1; j < argument.size() && error.empty(); ++j) {
        const KnownOption* option = ShortOption(argument[j]);
        if (!option) {
          error = "unknown option '-" + std::string(1, argument[j]) + "'";
        } else if (option->value != Value::Needed) {
          apply(*option, {});
        } else if (j + 1 < argument.size()) {
          apply(*option, argument.substr(j + 1));
          // The rest of the bundle was the value, so its characters must not be read as options.
          break;
        } else if (i + 1 < arguments.size()) {
          apply(*option, arguments[++i]);
        } else {
          error = "option '-" + std::string(1, argument[j]) + "' needs a value";
        }
      }
    }
  }
  NumberFormat format = systemFormat;
  // Only now is the separator certain: in "-1,5 -d ," it comes after the amount.
  if (options.decimalSeparator) format.decimalSeparator = *options.decimalSeparator;
  for (const std::size_t at : dashedOperands) {
    if (!error.empty()) break;
    try {
      // Called only to see whether it throws; the operand stays as text.
      TextToNumber(options.operands[at], format);
    } catch (const Exception&) {
      error = "'" + options.operands[at] + "' is neither an option nor an amount";
    }
  }
  return options;
}

}  // namespace kalto::convert
