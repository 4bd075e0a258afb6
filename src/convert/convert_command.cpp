#include "convert/convert_command.h"

#include <cctype>

#include "app_info.h"
#include "conversion/converter.h"
#include "conversion/currency_table.h"
#include "conversion/exceptions.h"
#include "form/texts.h"

namespace kalto::convert {
namespace {

constexpr int kUsage = 2;

// Lower case, and the accented letters the names hold without their accent.
std::string Folded(std::string_view name) {
  static constexpr std::pair<std::string_view, char> kAccents[] = {
      {"\xC3\xA8", 'e'}, {"\xC3\xA9", 'e'}, {"\xC3\xAA", 'e'}, {"\xC3\xAB", 'e'},
      {"\xC3\x88", 'e'}, {"\xC3\x89", 'e'}, {"\xC3\x8A", 'e'}, {"\xC3\x8B", 'e'},
  };
  std::string folded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    bool replaced = false;
    for (const auto& [accented, plain] : kAccents) {
      if (name.substr(i, accented.size()) == accented) {
        folded += plain;
        i += accented.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return folded;
}

const char kHelp[] =
    "Usage: kalto-convert [OPTION...] FROM TO [AMOUNT...]\n"
    "       kalto-convert --list\n"
    "Converts amounts between the euro and the first twelve currencies the euro\n"
    "replaced, with the digits Kalto's window shows. One of FROM and TO is EUR,\n"
    "the other a currency's ISO code, country or name (kalto-convert --list).\n"
    "Without AMOUNT, reads one amount per line from standard input.\n"
    "\n"
    "  --number                 print the amount alone, without its unit\n"
    "  --decimal-separator=,    read and write amounts with a comma (or =.)\n"
    "  --list                   the twelve currencies and their rates\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0, 1 if an amount could not be converted, 2 for a usage error.\n";

struct Command {
  bool number = false;
  NumberFormat format;
  int from = 0, to = 0;
  std::vector<std::string> amounts;
};

class Converting {
 public:
  Converting(const Command& command, std::FILE* out, std::FILE* err) : command_(command), out_(out), err_(err) {
    const bool toEuro = command.to == kEuro;
    const Currency& row = kCurrencies[static_cast<std::size_t>(toEuro ? command.from : command.to)];
    toEuro_ = toEuro;
    rate_ = row.rate;
    unit_ = row.name;
  }

  // One amount, its result on a line of its own; `where` names it in a
  // message.
  void Line(std::string_view amount, const std::string& where) {
    std::string text;
    try {
      text = toEuro_ ? CurrencyToEuroText(amount, rate_, command_.format)
                     : EuroToCurrencyText(amount, rate_, unit_, command_.format);
      if (command_.number) text = form::CopiedAmount(text);
    } catch (const Exception& failure) {
      std::fprintf(err_, "kalto-convert: %s: %s\n", where.c_str(), form::ErrorBoxText(failure.Message()).c_str());
      failed_ = true;
      text.clear();
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out_);
  }

  bool failed() const { return failed_; }

 private:
  const Command& command_;
  std::FILE* out_;
  std::FILE* err_;
  bool toEuro_ = false;
  double rate_ = 0;
  std::string_view unit_;
  bool failed_ = false;
};

// The input's lines, read in blocks: memory grows with the longest line,
// never with their number.
template <typename Handle>
void ForEachLine(std::FILE* in, Handle handle) {
  std::string line;
  char block[1 << 16];
  long number = 0;
  std::size_t read = 0;
  bool pending = false;
  while ((read = std::fread(block, 1, sizeof block, in)) > 0) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < read; ++i) {
      if (block[i] != '\n') continue;
      line.append(block + start, i - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      handle(line, ++number);
      line.clear();
      start = i + 1;
    }
    line.append(block + start, read - start);
    pending = !line.empty();
  }
  if (pending) handle(line, ++number);  // a last line without its line break
}

int Usage(std::FILE* err, const std::string& why) {
  std::fprintf(err, "kalto-convert: %s\nTry 'kalto-convert --help'.\n", why.c_str());
  return kUsage;
}

// Code, country, name and rate, as the window's rate line writes the rate.
void List(std::FILE* out, const NumberFormat& format) {
  for (const Currency& row : kCurrencies) {
    const std::string number = RateText(row.rate, format);
    std::fprintf(out, "%.*s\t%.*s\t%.*s\t%s\n", static_cast<int>(row.code.size()), row.code.data(),
                 static_cast<int>(row.country.size()), row.country.data(), static_cast<int>(row.name.size()),
                 row.name.data(), number.c_str());
  }
}

}  // namespace

std::optional<int> CurrencyNamed(std::string_view name) {
  const std::string folded = Folded(name);
  if (folded == "eur" || folded == "euro" || folded == "euros") return kEuro;
  for (int row = 0; row < kCurrencyCount; ++row) {
    const Currency& currency = kCurrencies[static_cast<std::size_t>(row)];
    if (folded == Folded(currency.code) || folded == Folded(currency.country) || folded == Folded(currency.name)) {
      return row;
    }
  }
  return std::nullopt;
}

int RunConvert(const std::vector<std::string>& arguments, const NumberFormat& systemFormat, std::FILE* in,
               std::FILE* out, std::FILE* err) {
  Command command;
  command.format = systemFormat;
  std::vector<std::string> positional;
  bool options = true;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "--help") {
      std::fputs(kHelp, out);
      return 0;
    } else if (options && argument == "--version") {
      std::fprintf(out, "kalto-convert %s\n", kVersion);
      return 0;
    } else if (options && argument == "--list") {
      List(out, command.format);
      return 0;
    } else if (options && argument == "--number") {
      command.number = true;
    } else if (options && argument.rfind("--decimal-separator=", 0) == 0) {
      const std::string mark = argument.substr(20);
      if (mark != "," && mark != ".") return Usage(err, "the decimal separator is ',' or '.', not '" + mark + "'");
      command.format.decimalSeparator = mark[0];
    } else if (options && argument.size() > 1 && argument[0] == '-' && positional.size() < 2) {
      return Usage(err, "unknown option '" + argument + "'");
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() < 2) return Usage(err, "name the currency to convert FROM and the one TO");
  int* const ends[] = {&command.from, &command.to};
  for (int i = 0; i < 2; ++i) {
    const std::optional<int> row = CurrencyNamed(positional[static_cast<std::size_t>(i)]);
    if (!row) {
      return Usage(err, "unknown currency '" + positional[static_cast<std::size_t>(i)] + "' (kalto-convert --list)");
    }
    *ends[i] = *row;
  }
  if (command.from == kEuro && command.to == kEuro) return Usage(err, "one of FROM and TO is a national currency");
  if (command.from != kEuro && command.to != kEuro) {
    const auto code = [](int row) { return std::string(kCurrencies[static_cast<std::size_t>(row)].code); };
    return Usage(err, code(command.from) + " and " + code(command.to) +
                          " are both national currencies: convert through EUR (" + code(command.from) +
                          " EUR, then EUR " + code(command.to) + ")");
  }
  command.amounts.assign(positional.begin() + 2, positional.end());

  Converting converting(command, out, err);
  if (!command.amounts.empty()) {
    for (std::size_t i = 0; i < command.amounts.size(); ++i) {
      converting.Line(command.amounts[i], "argument " + std::to_string(i + 1));
    }
  } else {
    ForEachLine(in,
                [&](const std::string& line, long number) { converting.Line(line, "line " + std::to_string(number)); });
  }
  std::fflush(out);
  return converting.failed() ? 1 : 0;
}

}  // namespace kalto::convert
