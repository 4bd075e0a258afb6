/*
 * Runs the command line of kalto-convert from its arguments to its exit status. Run parses the
 * options, resolves the two currencies and refuses conflicting options before it stores the chosen
 * method in conversion_, so the code that handles amounts needs no knowledge of the method.
 * Amounts then pass one by one through Convert, called straight from the argument loop or by
 * RowStream through a callback, and come back as a text, a failure or a notice. Failures raise
 * status_ without stopping the run, and successes feed totals_ when a total is wanted. Finish
 * closes the output last, because a failed write outranks the other outcomes.
 */
#include "convert/convert_command.h"

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "app_info.h"
#include "conversion/converter.h"
#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/exceptions.h"
#include "conversion/legal_conversion.h"
#include "convert/currency_names.h"
#include "convert/grouping.h"
#include "convert/options.h"
#include "convert/output.h"
#include "convert/row_stream.h"
#include "convert/total.h"
#include "form/entry_rules.h"
#include "form/texts.h"
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kalto::convert {
namespace {

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
// Windows would otherwise open files in text mode and translate their line ends before RowStream
// sees them. Elsewhere there is no such mode, and the flag adds nothing to open's other flags.
constexpr int kBinary = O_BINARY;
#else
constexpr std::string_view kLineEnd = "\n";
constexpr int kBinary = 0;
#endif

// Lines end in a plain newline here, and WriteText swaps in the system's own. The defaults, limits
// and exit statuses told in this text are set by constants and checks elsewhere, so a change to
// those has to be repeated here.
const char kHelp[] =
    "Usage: kalto-convert [OPTION...] FROM TO [AMOUNT...]\n"
    "       kalto-convert --list [-d C] [--legal]\n"
    "Converts amounts between the euro and the 21 currencies the euro replaced,\n"
    "with the digits Kalto's window shows (its twelve, and the same method for\n"
    "the nine replaced since). FROM and TO are ISO codes, countries or currency\n"
    "names, in English, in French as the window writes them, or in the country's\n"
    "own language (kalto-convert --list shows the codes); the ECU (XEU) is the euro.\n"
    "Between two national currencies the euro's legal method applies.\n"
    "The amounts are the arguments, else the lines of the files, else of\n"
    "standard input; an argument such as -5 is an amount.\n"
    "\n"
    "  -n, --number                print the amount alone, without its unit\n"
    "  -d, --decimal-separator=C   read and write amounts with C, ',' or '.',\n"
    "                              instead of the locale's\n"
    "  -f, --file=FILE             read the amounts from FILE ('-': standard input);\n"
    "                              repeat it for several files\n"
    "      --legal                 the euro's legal method between the euro and a\n"
    "                              currency: exact, the drachma at 340.750 (the\n"
    "                              window: 333.37), rounded half away from zero to\n"
    "                              the cent, or to the whole unit of ESP, PTE, BEF,\n"
    "                              LUF, ITL and GRD\n"
    "      --euro-decimals=N       between two currencies, round the euros to N\n"
    "                              decimals (3 to 64) instead of 3\n"
    "      --decimals=N            round the law's results to N decimals (0 to 64)\n"
    "                              instead of the cent or the currency's whole unit\n"
    "      --full-precision        the law's results unrounded (64 decimals at most)\n"
    "      --euroconvert           the spreadsheets' EUROCONVERT, exactly: the law's\n"
    "                              rates, the escudo and the drachma to the cent,\n"
    "                              the euros exact unless --euro-decimals rounds them\n"
    "      --thousands=C           amounts group their thousands with C: '.', ',',\n"
    "                              \"'\" or ' ' (any space); groups of three are checked\n"
    "      --accounting            '(12,50)' and '12,50-' are negative amounts\n"
    "      --total[=source]        end with the exact sum of the results shown, or\n"
    "                              with the sum of the amounts, converted\n"
    "      --field=LIST            the input is a table: convert the fields LIST\n"
    "                              names (3, 3,5 or 2-4) and add each result as a\n"
    "                              new last field\n"
    "      --replace               with --field: each result in its amount's place\n"
    "      --csv                   with --field: comma-separated values, quoted as\n"
    "                              RFC 4180 writes them (else fields are split at tabs)\n"
    "      --delimiter=C           with --field: fields are split at C\n"
    "      --header[=NAME,...]     with --field: the first row names the fields; the\n"
    "                              fields added are named NAME,... (else by the unit)\n"
    "      --show-euros            with --field, between two national currencies:\n"
    "                              the euros each result went through, before it\n"
    "  -l, --list                  the 21 currencies, the window's twelve first: code,\n"
    "                              country, name, rate, the day the rate was fixed\n"
    "                              and the day the euro replaced the currency\n"
    "  -h, --help                  this help\n"
    "  -V, --version               the version\n"
    "Long options may be abbreviated to any unambiguous start.\n"
    "\n"
    "Exit status: 0 all converted, 1 an amount or a row failed (its output line or\n"
    "field left empty, the reason on standard error), 2 a usage error, 3 a file or\n"
    "the input could not be read, 4 the output could not be written.\n"
    "\n"
    "Example: a ledger's third column of francs, in euros, as a new last column:\n"
    "  kalto-convert --field=3 --csv --header --delimiter=';' -d , FRF EUR < ledger.csv\n";

// Writes `text` with the system's line ends.
void WriteText(Output& out, std::string_view text) {
  // Each pass writes one line without its newline. A last line with no newline gets no line end,
  // so "a\nb" gives one line end and an empty text writes nothing.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    out.Write(text.substr(start, end - start));
    if (end < text.size()) out.Write(kLineEnd);
    start = end + 1;
  }
}

// One run of the program. status_, the noted flags and the closed output carry over after Run, so
// an object serves for a single Run. The window's conversion also captures this, so the object
// must stay where it is once conversion_ is set.
class Command {
 public:
  explicit Command(const Streams& streams)
      : in_(streams.in),
        consoleIn_(streams.consoleIn),
        out_(streams.out, streams.interactive, streams.outConsole),
        err_(streams.err),
        errConsole_(streams.errConsole) {}

  int Run(const std::vector<std::string>& arguments, const NumberFormat& systemFormat);

 private:
  // A message on the error stream, through the console's writer when it
  // is one.
  void Error(const std::string& text) {
    // A missing console writer, or one that returns false, leaves the message to the plain stream.
    if (!errConsole_ || !errConsole_(text)) std::fputs(text.c_str(), err_);
  }
  // Returns the status so that a caller can report and leave in one statement. Run calls it only
  // before the first result is written, which is why it does not go through Finish.
  int Usage(const std::string& why) {
    Error("kalto-convert: " + why + "\nTry 'kalto-convert --help'.\n");
    return kUsageError;
  }
  void Say(const std::string& where, const std::string& message) {
    out_.Flush();  // after the results of the rows above
    Error("kalto-convert: " + where + ": " + message + "\n");
  }
  // The row of `name`, or a usage error.
  std::optional<int> Named(const std::string& name, std::string& error) const;
  std::string UsageConflicts() const;
  void NoteWindowDigits(std::string_view amount, const std::string& text, const Currency& national, bool toEuro);
  void List();
  Converted Convert(std::string_view amount, std::size_t length, std::size_t index);
  void ConvertStreams();
  // The total's fields: for each amount's field, its euros with
  // --show-euros, then its total.
  std::vector<std::string> TotalTexts();
  // The number of new columns, which a list of header names must match: two fields with
  // --show-euros give 2 * 2 = 4. No field counts as one, as it does for totals_.
  std::size_t addedFields() const {
    return std::max<std::size_t>(options_.fields.size(), 1) * (options_.showEuros ? 2 : 1);
  }
  int Finish(int status);

  // Borrowed from the caller: ConvertStreams reads it but closes only the files it opened itself.
  int in_;
  RowStream::ReadFunction consoleIn_;
  Output out_;
  std::FILE* err_;
  Output::ConsoleWriter errConsole_;
  Options options_;
  // The system's format with the -d separator put in, if one was given. Reading, writing and the
  // conflict checks all have to use this one, not systemFormat.
  NumberFormat format_;
  // Rows of kAllCurrencies, or kEuro, which must be ruled out before either is used as an index.
  // Run refuses kEuro for both at once.
  int from_ = 0, to_ = 0;
  // Takes the amount as cleaned by Convert and returns the result with its unit. It throws
  // Exception for an amount it cannot convert.
  std::function<std::string(std::string_view)> conversion_;
  // Set only when both currencies are national. UsageConflicts refuses --show-euros in the other
  // cases, so callers that test showEuros first never call it empty.
  std::function<std::string(std::string_view)> euros_;  // the euros a cross conversion goes through
  std::vector<Total> totals_;                           // by amount's field: of the results, or the amounts
  std::string unit_;
  // Only ever raised, through std::max, so an amount that fails after an unreadable file does not
  // hide the graver status.
  int status_ = kConverted;
  bool windowNoted_ = false;    // that the window's digits differ from the law's
  int amountDecimals_ = 2;      // the unit of the amounts read: the cent, or whole lire ...
  bool groupingNoted_ = false;  // in this file
};

// Exactly one match is a success. With several, the message lists every candidate with its code
// and country, joined by commas and a final "or", so the user can pick a code. `error` is written
// only when nothing is returned.
std::optional<int> Command::Named(const std::string& name, std::string& error) const {
  const std::vector<int> rows = CurrenciesNamed(name);
  if (rows.size() == 1) return rows.front();
  if (rows.empty()) {
    error = "unknown currency '" + name + "' (kalto-convert --list)";
    return std::nullopt;
  }
  error = "'" + name + "' may be";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Currency& currency = kAllCurrencies[static_cast<std::size_t>(rows[i])];
    error += (i == 0                 ? " "
              : i + 1 == rows.size() ? " or "
                                     : ", ") +
             std::string(currency.code) + " (" + std::string(currency.country) + ")";
  }
  error += ": name one of them";
  return std::nullopt;
}

// Returns the first conflict found, or an empty text. It needs options_, format_, from_ and to_
// already set, and must run before Run turns --full-precision into a number of decimals: after
// that, the check of --decimals against --full-precision would refuse every use of the latter.
std::string Command::UsageConflicts() const {
  const Options& o = options_;
  const bool amounts = o.operands.size() > 2;
  if (o.fields.empty() && (o.csv || o.header || o.replace || o.delimiter || o.showEuros)) {
    return "--csv, --delimiter, --header, --replace and --show-euros go with --field";
  }
  if (amounts && !o.files.empty()) return "amounts come from the arguments or from --file, not both";
  if (amounts && !o.fields.empty())
    return "with --field the amounts come from the rows of the input, not the arguments";
  if (!o.headerNames.empty() && o.headerNames.size() != addedFields()) {
    return "--header names " + std::to_string(o.headerNames.size()) + " fields; the table gains " +
           std::to_string(addedFields()) + (o.showEuros ? " (the euros, then the result, for each field)" : "");
  }
  // One euro side leaves no intermediate step to show, and euros_ would stay unset.
  if (o.showEuros && (from_ == kEuro || to_ == kEuro)) {
    return "--show-euros shows the euros between two national currencies";
  }
  if (o.euroconvert && o.legal) return "--euroconvert and --legal are two methods: choose one";
  if (o.euroconvert && o.decimals) return "--euroconvert rounds as the spreadsheets do, or not (--full-precision)";
  // EUROCONVERT may round the euros when the amount is national, even if the target is the euro
  // itself. The other methods have a euro step to set only between two national currencies, hence
  // the separate check that follows.
  if (o.euroDecimals && o.euroconvert && from_ == kEuro) return "--euro-decimals rounds the euros of a national amount";
  if (o.euroDecimals && !o.euroconvert && (from_ == kEuro || to_ == kEuro)) {
    return "--euro-decimals sets the euro step between two national currencies";
  }
  if ((o.decimals || o.fullPrecision) && !o.legal && !o.euroconvert && (from_ == kEuro || to_ == kEuro)) {
    return std::string(o.decimals ? "--decimals" : "--full-precision") +
           " rounds the law's results: add --legal, or convert between two national currencies";
  }
  if (o.decimals && o.fullPrecision) return "--decimals rounds what --full-precision leaves unrounded: choose one";
  // Compared with the separator in force, so --thousands=, is refused under a locale that writes
  // decimal commas even without -d.
  if (o.thousands && *o.thousands == std::string(1, format_.decimalSeparator)) {
    return "'" + *o.thousands + "' cannot group thousands and be the decimal separator too (-d)";
  }
  // The same default as the layout in ConvertStreams; the two must stay equal, or this check would
  // judge another delimiter than the one that splits the rows.
  const char delimiter = o.delimiter.value_or(o.csv ? ',' : '\t');
  // With ',' as separator, a result such as "12,50 Euros" would split in two at a ',' delimiter,
  // and also at a space unless --number drops the unit. CSV quoting removes the problem, so --csv
  // is exempt.
  if (!o.fields.empty() && !o.csv && (delimiter == format_.decimalSeparator || (delimiter == ' ' && !o.number))) {
    return "results would hold the delimiter '" + std::string(1, delimiter) + "': add --csv to quote them";
  }
  return {};
}

// Code, country, name and rate, as the window's rate line writes the rate
// (with --legal, as the law fixed it), then the days the rate was fixed and
// the euro replaced the currency.
void Command::List() {
  for (const Currency& row : kAllCurrencies) {
    std::string rate = options_.legal ? std::string(row.officialRate) : RateText(row.rate, format_);
    // The official rate is stored with a point and its closing zeros. The zeros stay, so 340.750
    // is listed as 340,750 under a decimal comma.
    std::replace(rate.begin(), rate.end(), '.', format_.decimalSeparator);
    out_.Write(std::string(row.code) + '\t' + std::string(row.country) + '\t' + std::string(row.name) + '\t' + rate +
               '\t' + std::string(row.fixedOn) + '\t' + std::string(row.replacedOn));
    out_.Write(kLineEnd);
  }
}

// "12,500 Euros" -> "12,5 Euros", "3,000 Euros" -> "3 Euros".
std::string WithoutTrailingZeros(std::string text, char separator) {
  // The amount ends at the first space, or at the end of a text without a unit, as the sums in
  // TotalTexts are.
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::size_t mark = text.rfind(separator, end);
  // Without a separator the zeros belong to the whole number: "100" must stay as it is.
  if (mark == std::string::npos) return text;
  // The search stops at the separator at the latest, since that is not a '0', so zeros of the
  // whole part are never reached. For "12,500 Euros" it stops at the 5, index 3, and two
  // characters go.
  std::size_t last = text.find_last_not_of('0', end - 1);
  // Only zeros followed the separator, so it goes too. In "3,000 Euros" last steps from 1 to 0 and
  // four characters are erased.
  if (last == mark) --last;
  text.erase(last + 1, end - last - 1);
  return text;
}

// Whether the window's rate is the one fixed in law ("239.64" for
// "239.640").
bool WindowRateIsLegal(const Currency& currency) {
  std::string_view official = currency.officialRate;
  while (official.ends_with('0')) official.remove_suffix(1);
  // Compared as text, since two doubles would not tell whether the digits shown agree. The
  // drachma's "340.750" becomes "340.75", which is not the window's "333.37".
  return RateText(currency.rate, NumberFormat{'.'}) == official;
}

// An amount that ends in an exponent's "E" and no digits ("12E", "1,5e+"),
// which the window reads as if the "E" were not there: in a ledger, more
// likely a cut or mistyped number than a whole one.
bool ExponentWithoutDigits(std::string_view amount) {
  const std::size_t end = amount.find_last_not_of(' ');
  if (end == std::string_view::npos) return false;
  std::size_t at = end;
  // Steps over one sign to the letter before it: in "1,5e+" from the '+' to the 'e'. The position
  // test keeps a lone sign from stepping before the start.
  if ((amount[at] == '+' || amount[at] == '-') && at > 0) --at;
  // Something other than a space must stand right before the letter, so "E" alone and "12 E" are
  // not caught here and go on to the conversion's own reading.
  return (amount[at] == 'E' || amount[at] == 'e') && at > 0 && amount[at - 1] != ' ';
}

// Whether a result of the window's double arithmetic lies so near a half
// cent that the exact value may round the other way.
bool NearHalfCent(double result) {
  const double cents = std::fabs(result) * 100;
  // From 2^52 on, neighbouring doubles are at least 1 apart, so cents has no fraction left.
  if (cents >= 0x1p52) return false;  // whole cents apart: no half to round
  // The fraction of a cent is compared with one half: 0.125 gives 12.5 cents and a distance of 0,
  // while 0.12 gives a distance of 0.5. The margin grows with the amount because the error of
  // double arithmetic does. A hit only leads to the exact comparison in NoteWindowDigits, so a
  // margin too wide costs time, not a wrong note.
  return std::fabs(cents - std::floor(cents) - 0.5) <= 1e-6 + cents * 0x1p-50;
}

// Says, the first time the window's result differs from the law's in the
// cents the window shows, why: its drachma rate, or its binary arithmetic
// at a half cent.
void Command::NoteWindowDigits(std::string_view amount, const std::string& text, const Currency& national,
                               bool toEuro) {
  const auto legal = [&](int decimals) {
    return toEuro ? LegalCurrencyToEuroText(amount, national, format_, decimals)
                  : LegalEuroToCurrencyText(amount, national, format_, decimals);
  };
  const std::string law = legal(2);
  // Both texts carry two decimals and the unit, so equality means that the user sees no
  // difference. windowNoted_ stays false then, and a later amount that does differ still gets the
  // note.
  if (text == law) return;
  windowNoted_ = true;
  // A differing rate is reason enough, so the half-cent explanation is kept for currencies whose
  // two rates agree.
  if (!WindowRateIsLegal(national)) {
    std::string official(national.officialRate);
    std::replace(official.begin(), official.end(), '.', format_.decimalSeparator);
    Say("note", "the window converts " + std::string(national.code) + " at " + RateText(national.rate, format_) +
                    ", the law at " + official + "; --legal gives the law's results");
    return;
  }
  // The exact value, cut (never rounded, which could cross the half) after
  // a dozen decimals.
  std::string exact = WithoutTrailingZeros(legal(kMaxFixedDecimals), format_.decimalSeparator);
  constexpr std::size_t kShownDecimals = 12;
  const std::size_t mark = exact.find(format_.decimalSeparator), unit = exact.find(' ');
  if (mark != std::string::npos && unit - mark > kShownDecimals + 1) {
    // Keeps the separator and twelve decimals. In "0.1234567890125 Euros" mark is 1 and unit is
    // 15, so the one character at index 14 gives way to the ellipsis, and the unit stays.
    exact.replace(mark + kShownDecimals + 1, unit - mark - kShownDecimals - 1, "…");
  }
  Say("note", "'" + std::string(amount) + "' is " + exact + ", which the window's binary arithmetic shows as " + text +
                  " and the law rounds to " + law + "; --legal gives the law's results");
}

// The steps depend on their order: the accounting sign goes first, then the thousands marks, and
// the later checks, the conversion and the total see the plain amount. `index` is the amount's
// place among the chosen fields, 0 where there are none. A failure returns early, with nothing
// added to the total.
Converted Command::Convert(std::string_view amount, std::size_t length, std::size_t index) {
  Converted converted;
  std::string ungrouped;
  if (options_.accounting) {
    ungrouped = WithAccountingSign(amount);
    // `amount` is a view, so the text it points into has to outlive this block; that is why
    // ungrouped is declared outside it.
    amount = ungrouped;
  }
  if (options_.thousands) {
    // Taken into a separate string because `amount` may still view ungrouped, both during this
    // call and in the failure message. Only afterwards is ungrouped replaced and the view moved to
    // it.
    std::optional<std::string> taken = Ungrouped(amount, *options_.thousands);
    if (!taken) {
      converted.failure = "'" + std::string(amount) + "' has a thousands mark out of place (--thousands='" +
                          *options_.thousands + "': groups of three digits)";
      return converted;
    }
    ungrouped = std::move(*taken);
    amount = ungrouped;
  } else if (!groupingNoted_ && LooksGrouped(amount, format_.decimalSeparator, amountDecimals_)) {
    // Only a notice: the amount is still converted as read. The flag is cleared for each file in
    // ConvertStreams, but not between arguments, which therefore share one notice.
    groupingNoted_ = true;
    const std::string mark(1, format_.decimalSeparator);
    converted.notice = "'" + std::string(amount) + "' is read with '" + mark +
                       "' as the decimal separator; if it groups thousands there, --thousands=" + mark +
                       " reads it so (said once a file)";
  }
  // An empty box shows 0; an empty field in a table is no amount.
  if (!options_.fields.empty() && amount.find_first_not_of(' ') == std::string_view::npos) {
    converted.failure = "no amount in field " + std::to_string(options_.fields[index]);
    return converted;
  }
  if (ExponentWithoutDigits(amount)) {
    converted.failure = form::ErrorBoxText("'" + std::string(amount) + "' is not a valid floating point value");
    return converted;
  }
  // Tests the length the caller passed, not amount.size(), which the removal of signs and marks
  // may have changed. The message quotes only the first 40 characters.
  if (length > form::kMaxAmountLength) {
    constexpr std::size_t kShown = 40;
    converted.failure = form::TextTooLongMessage(length, form::kMaxAmountLength) + ", starting '" +
                        std::string(amount.substr(0, kShown)) + "…'";
    return converted;
  }
  try {
    converted.text = conversion_(amount);
    if (options_.showEuros) converted.euros = euros_(amount);
  } catch (const Exception& failure) {
    converted.failure = form::ErrorBoxText(failure.Message());
    // With a single field the row already says which amount failed.
    if (options_.fields.size() > 1)
      converted.failure.insert(0, "field " + std::to_string(options_.fields[index]) + ": ");
    return converted;
  }
  // Must come before --number strips the results. The amounts added are free of thousands marks
  // and accounting signs here, so format_ is enough to read them; the results are added as shown,
  // already rounded.
  if (options_.total)
    totals_[index].Add(options_.totalOfAmounts ? amount : form::CopiedAmount(converted.text), format_);
  if (options_.number) {
    converted.text = form::CopiedAmount(converted.text);
    converted.euros = form::CopiedAmount(converted.euros);
  }
  return converted;
}

void Command::ConvertStreams() {
  const Options& o = options_;
  RowLayout layout;
  layout.split = !o.fields.empty();
  layout.delimiter = o.delimiter.value_or(o.csv ? ',' : '\t');
  layout.quoted = o.csv;
  if (layout.split) layout.fields = o.fields;
  // Plain lines have no fields to append to, so the result takes the line's place.
  layout.replace = !layout.split || o.replace;
  layout.withEuros = o.showEuros;
  layout.header = o.header;
  layout.headerNames = o.headerNames;
  for (std::size_t i = 0; layout.headerNames.empty() && i < o.fields.size(); ++i) {
    if (o.showEuros) layout.headerNames.emplace_back("Euros");
    layout.headerNames.push_back(unit_);
  }
  layout.keepLineEnds = layout.split;
  layout.lineEnd = kLineEnd;

  // No file means standard input, under the same "-" that --file accepts.
  const std::vector<std::string> sources = o.files.empty() ? std::vector<std::string>{"-"} : o.files;
  std::string source;
  // One RowStream serves all the files, so that the total can close the whole output. The message
  // callback holds `source` by reference and names whichever file the loop has reached.
  RowStream rows(
      layout, out_,
      [this](std::string_view amount, std::size_t length, std::size_t index) { return Convert(amount, length, index); },
      [&](long row, const std::string& message, bool failed) {
        Say((o.files.empty() ? "" : source + ": ") + (layout.split ? "row " : "line ") + std::to_string(row), message);
        if (failed) status_ = std::max(status_, kAmountFailed);
      });
  for (const std::string& file : sources) {
    source = file == "-" ? "standard input" : file;
    groupingNoted_ = false;
    const int fd = file == "-" ? in_ : open(file.c_str(), O_RDONLY | kBinary);
    if (fd < 0) {
      // The error text is made before Say runs, so the flush inside Say cannot overwrite errno.
      // The remaining files are still read.
      Say(source, std::strerror(errno));
      status_ = std::max(status_, kReadFailed);
      continue;
    }
    // The console reader belongs to standard input alone. A false return without a read error is
    // not reported as an unreadable file; a failed output is picked up by the check that ends this
    // pass.
    if (!rows.Read(fd, fd == in_ ? consoleIn_ : RowStream::ReadFunction{}) && rows.readError() != 0) {
      Say(source, std::strerror(rows.readError()));
      status_ = std::max(status_, kReadFailed);
    }
    if (fd != in_) close(fd);
    // Nothing more can be written, so the other files and the total are dropped, and Finish
    // reports the failure.
    if (out_.failed()) return;
  }
  if (o.total)
    rows.WriteLastRow(TotalTexts(), o.totalOfAmounts ? "Sum of the amounts, converted" : "Sum of the results");
}

// A sum of the results, and its unit unless --number; or the sum of the
// amounts converted, as any amount.
std::vector<std::string> Command::TotalTexts() {
  std::vector<std::string> texts;
  for (std::size_t index = 0; index < totals_.size(); ++index) {
    std::string sum = totals_[index].Text(format_);
    if (!options_.totalOfAmounts) {
      // A sum of results has no euro amount of its own. The empty text holds that column, so each
      // total stays under its results.
      if (options_.showEuros) texts.emplace_back();
      if (options_.fullPrecision) sum = WithoutTrailingZeros(sum, format_.decimalSeparator);
      texts.push_back(options_.number ? sum : sum + " " + unit_);
      continue;
    }
    const std::string field = options_.fields.empty() ? "" : " of field " + std::to_string(options_.fields[index]);
    std::string euros, converted;
    try {
      // The sum is written with format_, the format conversion_ reads, so it can go in like any
      // amount. It is converted once as a whole, and may differ from the sum of the rounded
      // results.
      converted = conversion_(sum);
      if (options_.showEuros) euros = euros_(sum);
    } catch (const Exception& failure) {
      Say("total" + field, "the sum of the amounts: " + form::ErrorBoxText(failure.Message()));
      // The texts are still added, empty if the conversion failed, to keep the columns in place.
      // Run reads status_ only after this.
      status_ = std::max(status_, kAmountFailed);
    }
    if (options_.showEuros) texts.push_back(options_.number ? form::CopiedAmount(euros) : euros);
    texts.push_back(options_.number ? form::CopiedAmount(converted) : converted);
  }
  return texts;
}

int Command::Finish(int status) {
  // Buffered output may fail as late as here, so closing comes before the status is settled.
  if (!out_.Close()) {
    Error(std::string("kalto-convert: standard output: ") + std::strerror(out_.error()) + "\n");
    return kWriteFailed;
  }
  return status;
}

int Command::Run(const std::vector<std::string>& arguments, const NumberFormat& systemFormat) {
  options_ = ParseOptions(arguments, systemFormat);
  if (!options_.usageError.empty()) return Usage(options_.usageError);
  format_ = systemFormat;
  if (options_.decimalSeparator) format_.decimalSeparator = *options_.decimalSeparator;
  if (options_.help) {
    WriteText(out_, kHelp);
    return Finish(kConverted);
  }
  if (options_.version) {
    WriteText(out_, std::string("kalto-convert ") + kVersion + "\n");
    return Finish(kConverted);
  }
  if (options_.list) {
    List();
    return Finish(kConverted);
  }

  const std::vector<std::string>& operands = options_.operands;
  if (operands.size() < 2) return Usage("name the currency to convert FROM and the one TO");
  std::string error;
  const std::optional<int> from = Named(operands[0], error);
  if (!from) return Usage(error);
  const std::optional<int> to = Named(operands[1], error);
  if (!to) return Usage(error);
  from_ = *from;
  to_ = *to;
  if (from_ == kEuro && to_ == kEuro) return Usage("one of FROM and TO is a national currency");
  if (const std::string conflict = UsageConflicts(); !conflict.empty()) return Usage(conflict);

  const Currency* const source = from_ == kEuro ? nullptr : &kAllCurrencies[static_cast<std::size_t>(from_)];
  const Currency* const target = to_ == kEuro ? nullptr : &kAllCurrencies[static_cast<std::size_t>(to_)];
  // The lambdas that capture by copy take this local; naming format_ in them would capture this
  // instead.
  const NumberFormat format = format_;
  // Unrounded: in full where the result ends, else to the last of the 64
  // decimals kept.
  if (options_.fullPrecision) options_.decimals = kMaxFixedDecimals;
  // EUROCONVERT is asked first because it handles all pairs, with a null pointer standing for the
  // euro. Of the other branches, the first takes two national currencies, so exactly one of source
  // and target is set in those that follow.
  if (options_.euroconvert) {
    const std::optional<int> euroDecimals = options_.euroDecimals;
    const bool full = options_.fullPrecision;
    conversion_ = [=](std::string_view amount) {
      return SpreadsheetConversionText(amount, source, target, euroDecimals, full, format);
    };
  } else if (source && target) {
    const int euroDecimals = options_.euroDecimals.value_or(kLegalEuroDecimals);
    const std::optional<int> decimals = options_.decimals;
    conversion_ = [=](std::string_view amount) {
      return CrossConversionText(amount, *source, *target, euroDecimals, format, decimals);
    };
  } else if (target && options_.legal) {
    const std::optional<int> decimals = options_.decimals;
    conversion_ = [=](std::string_view amount) { return LegalEuroToCurrencyText(amount, *target, format, decimals); };
  } else if (options_.legal) {
    const int decimals = options_.decimals.value_or(2);
    conversion_ = [=](std::string_view amount) { return LegalCurrencyToEuroText(amount, *source, format, decimals); };
  } else {
    // The window's digits: where they are not the law's, said once, at the
    // first result they change.
    conversion_ = [this, national = source ? source : target, toEuro = source != nullptr,
                   legalRate = WindowRateIsLegal(source ? *source : *target)](std::string_view amount) {
      double unrounded = 0;
      std::string text = toEuro ? CurrencyToEuroText(amount, national->rate, format_, &unrounded)
                                : EuroToCurrencyText(amount, national->rate, national->name, format_, &unrounded);
      // The law's conversion is run only where a difference is possible: at a rate that is not the
      // law's, or near a half cent. Once the note is given, it is not run again.
      if (!windowNoted_ && (!legalRate || NearHalfCent(unrounded))) NoteWindowDigits(amount, text, *national, toEuro);
      return text;
    };
  }
  if (options_.fullPrecision) {
    // Wraps whichever method was chosen. The old function is moved into the capture before the new
    // one is assigned, so the wrapper calls the method and not itself.
    conversion_ = [exact = std::move(conversion_), separator = format.decimalSeparator](std::string_view amount) {
      return WithoutTrailingZeros(exact(amount), separator);
    };
  }
  unit_ = target ? std::string(target->name) : "Euros";
  // The units the amounts and the results are counted in.
  const auto unitDecimals = [this](const Currency* currency) {
    // The order of the tests matters: EUROCONVERT has its own units, and the currency's legal unit
    // applies under --legal or from any national currency. What remains is the window's conversion
    // from the euro, which shows two decimals even for the lira.
    return !currency                          ? 2
           : options_.euroconvert             ? currency->spreadsheetDecimals
           : options_.legal || from_ != kEuro ? currency->legalDecimals
                                              : 2;
  };
  amountDecimals_ = unitDecimals(source);
  // By now --full-precision has set decimals to the maximum, so the sum keeps as many as the
  // results. A sum of the amounts is still to be converted, and the results' unit does not apply
  // to it.
  const Total total(options_.totalOfAmounts ? 0 : options_.decimals.value_or(unitDecimals(target)));
  totals_.assign(std::max<std::size_t>(options_.fields.size(), 1), total);
  if (source && target) {
    // EUROCONVERT keeps the euros exact unless told: shown to the last of
    // 64 decimals.
    const int euroDecimals =
        options_.euroDecimals.value_or(options_.euroconvert ? kMaxFixedDecimals : kLegalEuroDecimals);
    const bool trimmed = options_.euroconvert && !options_.euroDecimals;
    euros_ = [=](std::string_view amount) {
      const std::string euros = LegalCurrencyToEuroText(amount, *source, format, euroDecimals);
      return trimmed ? WithoutTrailingZeros(euros, format.decimalSeparator) : euros;
    };
  }

  if (operands.size() > 2) {
    for (std::size_t i = 2; i < operands.size() && !out_.failed(); ++i) {
      // Index 0 is valid because amounts as arguments exclude --field, which leaves totals_ with
      // its single entry.
      const Converted converted = Convert(operands[i], operands[i].size(), 0);
      // Written even when the conversion failed, as an empty line, so the output keeps one line
      // for each amount. It precedes the message, which Say prints after a flush.
      out_.Write(converted.text);
      out_.Write(kLineEnd);
      out_.EndRecord();
      if (!converted.failure.empty()) {
        // The operands start with FROM and TO, so the amount at index 2 is argument 1.
        Say("argument " + std::to_string(i - 1), converted.failure);
        status_ = std::max(status_, kAmountFailed);
      }
      if (!converted.notice.empty()) Say("argument " + std::to_string(i - 1), converted.notice);
    }
    if (options_.total) WriteText(out_, TotalTexts().front() + "\n");
  } else {
    ConvertStreams();
  }
  return Finish(status_);
}

}  // namespace

// A new Command for each call, so no status or note carries over. The temporary lives until Run
// returns.
int RunConvert(const std::vector<std::string>& arguments, const NumberFormat& systemFormat, const Streams& streams) {
  return Command(streams).Run(arguments, systemFormat);
}

}  // namespace kalto::convert
