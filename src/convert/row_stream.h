#pragma once
// kalto-convert's input, row by row: each row's amount is converted and the
// row written back with its result, as the rows arrive. Plain input is one
// amount a line, the line replaced by its result; a table (--field) keeps
// every other field byte for byte and adds each amount's result as a new
// last field or in the amount's place, after the euros it went through
// when asked. Memory stays bounded whatever the rows' length:
// only the amount is held, and only up to kMaxAmountLength characters.
//
// Rows end at a line feed outside quotes; a carriage return right before it
// belongs to the line end. A UTF-8 byte-order mark at the start of a file is
// no part of its first row (a table keeps it at the start of the output).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/output.h"

namespace kalto::convert {

struct RowLayout {
  bool split = false;  // rows are fields split at `delimiter`
  char delimiter = '\t';
  bool quoted = false;                    // fields may be quoted as RFC 4180 writes them
  std::vector<std::size_t> fields = {1};  // the amounts' fields, from 1, each once
  bool replace = true;                    // each result in its amount's place, or new last fields
  bool withEuros = false;                 // each result after the euros it went through
  bool header = false;                    // each file's first row names the fields
  std::vector<std::string> headerNames;   // the added fields' names in it, in order
  bool keepLineEnds = false;              // each row ends as it did, else with `lineEnd`
  std::string_view lineEnd = "\n";
};

// What converting an amount gives: its result text, or a failure's message.
struct Converted {
  std::string text;
  std::string euros;    // with RowLayout::withEuros
  std::string failure;  // empty when the amount was converted
  std::string notice;   // said of an amount converted, when not empty
};

class RowStream {
 public:
  // The amount as held (its first kMaxAmountLength + 1 characters at most),
  // its whole length and its field's place in RowLayout::fields.
  using Convert = std::function<Converted(std::string_view amount, std::size_t length, std::size_t index)>;
  // A row's failure or notice, once the row is written: its number, the
  // message, and whether the row failed.
  using Report = std::function<void(long row, const std::string& message, bool failed)>;

  RowStream(const RowLayout& layout, Output& out, Convert convert, Report report);

  // Reads what `read` gives (as much as is there, up to the size; 0 at the
  // end, -1 with errno on a failure), or else `fd`, to its end as one file:
  // Begin, Feed for each block as it arrives, End. False when a read fails
  // (its errno in readError()) or the output has failed.
  using ReadFunction = std::function<long(char* buffer, std::size_t size)>;
  bool Read(int fd, const ReadFunction& read = {});
  int readError() const { return readError_; }

  // A file's bytes in blocks of any size: the rows written are the same
  // however the bytes are cut. Begin numbers rows from 1; End ends a last
  // row that has no line end.
  void Begin();
  void Feed(std::string_view bytes);
  void End();

  // A last row that holds `texts` where the added fields go (one for each,
  // in order) and `label` in the table's first field that holds neither an
  // amount nor a result (else in the first amount's), every other field
  // empty. Plain lines: the first text alone.
  void WriteLastRow(const std::vector<std::string>& texts, std::string_view label);

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

  void Take(const char* bytes, std::size_t size);
  void TakeStart();                 // the bytes held while a byte-order mark may begin
  void Pass(std::string_view raw);  // written as read, unless it is the amount being replaced
  void Capture(std::string_view data);
  void LoneReturn();  // a carriage return with no line feed after it: data
  void StartField();  // finds whether the field that starts holds an amount
  void EndField();
  void EndRow(std::string_view lineEnd);
  void WriteColumns(std::size_t index);    // the fields added for the amount `index`
  void WriteField(std::string_view text);  // quoted when it must be
  std::size_t columnsPerAmount() const { return layout_.withEuros ? 2 : 1; }

  static constexpr std::size_t kNoAmount = static_cast<std::size_t>(-1);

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
  std::vector<std::size_t> indexOfField_;  // by field number: its place in fields, or kNoAmount
  std::size_t fieldNumber_ = 1;
  std::size_t amountIndex_ = kNoAmount;  // the current field's place in fields
  std::size_t rowFields_ = 0;            // the first row's field count, for the last row
  std::string amount_;
  std::size_t amountLength_ = 0;
  std::vector<std::string> columns_;  // this row's added fields
  std::vector<bool> ready_;           // by amount: its field was read in this row
  struct Said {
    std::string message;
    bool failed;
  };
  std::vector<Said> said_;  // this row's failures and notices
  std::string lastLineEnd_ = "\n";
  int readError_ = 0;
};

}  // namespace kalto::convert
