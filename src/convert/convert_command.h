#pragma once
// kalto-convert: the window's texts from the command line, for one amount,
// a list, or a column of a ledger's table. Between the euro and a national
// currency each output is the text the window's result label would show
// (conversion/converter.h), or with --legal the result of the euro's legal
// method (conversion/legal_conversion.h); between two national currencies,
// always the legal method. The command line is described in kHelp
// (convert_command.cpp) and the man page.
//
// Exit status: kConverted, kAmountFailed when any amount or row failed,
// kUsageError, kReadFailed when a file or the input could not be read,
// kWriteFailed when the output could not be written (the most serious one
// when several happen).

#include <cstdio>
#include <string>
#include <vector>

#include "conversion/number_format.h"
#include "convert/output.h"
#include "convert/row_stream.h"

namespace kalto::convert {

inline constexpr int kConverted = 0;
inline constexpr int kAmountFailed = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kReadFailed = 3;
inline constexpr int kWriteFailed = 4;

// Where the command reads and writes: the file descriptor `in`, read when
// no file is named, `out` (closed at the end) and `err`. A Windows console
// among them goes through its reader or writer instead.
struct Streams {
  int in;
  std::FILE* out;
  std::FILE* err;
  bool interactive = false;  // `out` is a terminal
  RowStream::ReadFunction consoleIn = {};
  Output::ConsoleWriter outConsole = {}, errConsole = {};
};

// Runs the command on `arguments` (the program's name left out), with
// `systemFormat` unless the arguments set the separator. Returns the exit
// status.
int RunConvert(const std::vector<std::string>& arguments, const NumberFormat& systemFormat, const Streams& streams);

}  // namespace kalto::convert
