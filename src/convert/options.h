#pragma once
// kalto-convert's command line, read as GNU programs read theirs: options
// anywhere before "--", as "--name=value" or "--name value", long names
// abbreviated to any unambiguous start, short forms bundled ("-nl") or with
// their value attached ("-d,"). An argument that starts with "-" and reads
// as an amount ("-5", "-,5") is an amount, as seq reads its numbers.

#include <optional>
#include <string>
#include <vector>

#include "conversion/number_format.h"

namespace kalto::convert {

struct Options {
  bool help = false, version = false, list = false;
  bool number = false, legal = false;
  bool total = false, totalOfAmounts = false;  // the sum of the results, or the sum of the amounts converted
  bool fullPrecision = false;                  // the law's results unrounded
  bool euroconvert = false;                    // the spreadsheets' EUROCONVERT, done exactly
  bool accounting = false;                     // "(12,50)" and "12,50-" are negatives
  std::optional<char> decimalSeparator;
  std::optional<std::string> thousands;  // the mark amounts are grouped with
  std::optional<int> euroDecimals;
  std::optional<int> decimals;      // the law's results rounded to these, not the currency's unit
  std::vector<std::string> files;   // "-" for standard input
  std::vector<std::size_t> fields;  // the amounts' fields, in the order named; none: each line one amount
  bool csv = false, header = false, replace = false;
  std::vector<std::string> headerNames;  // the added fields' names, when given
  bool showEuros = false;                // the euros of a conversion between two currencies
  std::optional<char> delimiter;
  std::vector<std::string> operands;  // FROM TO AMOUNT...
  std::string usageError;             // empty when the line is well formed
};

// The options and operands of `arguments` (the program's name left out);
// an amount is recognised with the separator the line sets, or
// `systemFormat`'s.
//   {"-n", "EUR", "DEM", "-5"}      -> number, operands EUR DEM -5
//   {"EUR", "--dec=,", "DEM", "1,5"} -> decimalSeparator ',', operands EUR DEM 1,5
//   {"--de=,"}                      -> usageError "option '--de' is ambiguous: ..."
Options ParseOptions(const std::vector<std::string>& arguments, const NumberFormat& systemFormat);

}  // namespace kalto::convert
