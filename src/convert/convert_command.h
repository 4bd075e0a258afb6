#pragma once
// kalto-convert: the window's texts from the command line, for one amount
// or a whole list. Every amount is read and converted exactly as the window
// does it (conversion/converter.h), so each output line is the text the
// window's result label would show.
//
//   kalto-convert [--number] [--decimal-separator=,|.] FROM TO [AMOUNT...]
//   kalto-convert --list | --help | --version
//
// One of FROM and TO is the euro (EUR, Euro, Euros), the other one of the
// twelve currencies (CurrencyNamed). Amounts come from the arguments, or,
// when there are none, from the input, one per line (a last line without a
// line break counts; a CR before the LF is dropped). A line that fails
// prints an empty line, so that rows stay aligned, and the window's message
// on the error stream with its line number. Exit status: 0, 1 when any
// amount failed, 2 for a usage error.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/number_format.h"

namespace kalto::convert {

inline constexpr int kEuro = -1;

// The row of the currency `name` stands for, or kEuro: its ISO 4217 code,
// its country or its currency name as the window shows them, in any case,
// accents optional; nothing for any other name.
//   "FRF", "france", "Francs" -> 0    "Grece", "GRÈCE", "drachme" -> 11
//   "EUR", "euros" -> kEuro           "XYZ" -> none
std::optional<int> CurrencyNamed(std::string_view name);

// Runs the command on `arguments` (the program's name left out), with
// `systemFormat` unless the arguments set the separator; returns the exit
// status.
int RunConvert(const std::vector<std::string>& arguments, const NumberFormat& systemFormat, std::FILE* in,
               std::FILE* out, std::FILE* err);

}  // namespace kalto::convert
