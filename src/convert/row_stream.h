#pragma once
// kalto-convert's input, row by row: each row's amount is converted and the
// row written back with its result, as the rows arrive. Plain input is one
// amount a line, the line replaced by its result; a table (--field) keeps
// every other field byte for byte and adds the result as a new last field
// or in the amount's place. Memory stays bounded whatever the rows' length:
// only the amount is held, and only up to kMaxAmountLength characters.
//
// Rows end at a line feed outside quotes; a carriage return right before it
// belongs to the line end. A UTF-8 byte-order mark at the start of a file is
// no part of its first row (a table keeps it at the start of the output).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "convert/output.h"

namespace kalto::convert {

struct RowLayout {
  bool split = false;  // rows are fields split at `delimiter`
  char delimiter = '\t';
  bool quoted = false;        // fields may be quoted as RFC 4180 writes them
  std::size_t field = 1;      // the amount's field, from 1
  bool replace = true;        // the result in the amount's place, or a new last field
  bool header = false;        // each file's first row names the fields
  std::string headerName;     // the result field's name in it
  bool keepLineEnds = false;  // each row ends as it did, else with `lineEnd`
  std::string_view lineEnd = "\n";
};

// What converting an amount gives: its result text, or a failure's message.
struct Converted {
  std::string text;
  std::string failure;  // empty when the amount was converted
  std::string notice;   // said of an amount converted, when not empty
};

class RowStream {
 public:
  // The amount as held (its first kMaxAmountLength + 1 characters at most)
  // and its whole length.
  using Convert = std::function<Converted(std::string_view amount, std::size_t length)>;
  // A row's failure or notice, once the row is written: its number, the
  // message, and whether the row failed.
  using Report = std::function<void(long row, const std::string& message, bool failed)>;

  RowStream(const RowLayout& layout, Output& out, Convert convert, Report report);

  // Reads `fd` to its end as one file: Begin, Feed for each block as it
  // arrives, End. False when a read fails (its errno in readError()) or the
  // output has failed.
  bool Read(int fd);
  int readError() const { return readError_; }

  // A file's bytes in blocks of any size: the rows written are the same
  // however the bytes are cut. Begin numbers rows from 1; End ends a last
  // row that has no line end.
  void Begin();
  void Feed(std::string_view bytes);
  void End();

  // A last row that holds `text` where the results go, every other field
  // empty.
  void WriteLastRow(std::string_view text);

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

  void Take(const char* bytes, std::size_t size);
  void TakeStart();                 // the bytes held while a byte-order mark may begin
  void Pass(std::string_view raw);  // written as read, unless it is the amount being replaced
  void Capture(std::string_view data);
  void LoneReturn();  // a carriage return with no line feed after it: data
  void EndField();
  void EndRow(std::string_view lineEnd);
  std::string FieldText(std::string_view text) const;  // quoted when it must be

  RowLayout layout_;
  Output& out_;
  Convert convert_;
  Report report_;
  bool special_[256] = {};  // the bytes that end a run of plain data

  State state_ = State::FieldStart;
  bool pendingReturn_ = false;
  bool atStart_ = false;
  std::string start_;
  bool rowStarted_ = false;
  bool headerRow_ = false;
  long row_ = 0;
  std::size_t fieldNumber_ = 1;
  std::size_t rowFields_ = 0;  // the first row's field count, for the last row
  std::string amount_;
  std::size_t amountLength_ = 0;
  std::string result_;
  std::string failure_, notice_;
  bool resultReady_ = false;
  std::string lastLineEnd_ = "\n";
  int readError_ = 0;
};

}  // namespace kalto::convert
