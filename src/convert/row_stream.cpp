/*
 * Turns a stream of bytes into converted rows in one pass. Take walks each block with a small
 * state machine: bytes outside an amount go straight to the output, an amount's are also captured,
 * EndField converts them, and EndRow adds what is missing, ends the line and reports. All that a
 * row needs lives in members, so a row, a quoted field or a line end may be cut anywhere between
 * blocks. Begin must come before the first Feed and End after the last. WriteLastRow relies on the
 * field count and line end that earlier rows left.
 */
#include "convert/row_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "form/entry_rules.h"
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kalto::convert {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// As much as `fd` has now, up to `size` bytes: a terminal's line as soon as
// it is typed. 0 at the end, -1 on a failure.
long ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
#ifdef _WIN32
    const long got = _read(fd, buffer, static_cast<unsigned>(size));
#else
    const long got = static_cast<long>(read(fd, buffer, size));
#endif
    // A signal can interrupt the read before a byte arrives; that is no failure, so the read is
    // tried again.
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

RowStream::RowStream(const RowLayout& layout, Output& out, Convert convert, Report report)
    : layout_(layout), out_(out), convert_(std::move(convert)), report_(std::move(report)) {
  // The quote is left out of these bytes: inside an unquoted field it is plain data. Unsplit input
  // leaves out the delimiter too, so a whole line is one field.
  special_[static_cast<unsigned char>('\n')] = true;
  special_[static_cast<unsigned char>('\r')] = true;
  if (layout_.split) special_[static_cast<unsigned char>(layout_.delimiter)] = true;
  // Needs at least one field in the layout. Fields {3, 1} give four entries: none, 1, none, 0.
  indexOfField_.assign(*std::max_element(layout_.fields.begin(), layout_.fields.end()) + 1, kNoAmount);
  for (std::size_t i = 0; i < layout_.fields.size(); ++i) indexOfField_[layout_.fields[i]] = i;
  columns_.resize(layout_.fields.size() * columnsPerAmount());
  ready_.assign(layout_.fields.size(), false);
  StartField();
}

bool RowStream::Read(int fd, const ReadFunction& read) {
  static char block[1 << 16];
  Begin();
  for (;;) {
    const long got = read ? read(block, sizeof block) : ReadSome(fd, block, sizeof block);
    // Kept at once, before the writes in End can change errno. A failed read still goes through
    // End, so the row begun is written.
    if (got < 0) readError_ = errno;
    if (got <= 0) break;
    Feed({block, static_cast<std::size_t>(got)});
    if (out_.failed()) return false;
  }
  End();
  return readError_ == 0 && !out_.failed();
}

// The first row's field count and the last line end are not reset: they serve WriteLastRow after
// several files.
void RowStream::Begin() {
  readError_ = 0;  // each file's own
  row_ = 0;
  headerRow_ = layout_.header;
  atStart_ = true;
  start_.clear();
}

void RowStream::Feed(std::string_view bytes) {
  // Bytes are held one at a time while they could still be the mark. EF BB followed by "A" is not
  // one, so all three go to Take as data.
  while (atStart_ && !bytes.empty()) {
    start_ += bytes.front();
    bytes.remove_prefix(1);
    if (start_ == kByteOrderMark) {
      atStart_ = false;
      // Only into an empty output: a later file's mark would land in the middle of the table.
      if (layout_.split && out_.empty()) out_.Write(kByteOrderMark);
    } else if (kByteOrderMark.substr(0, start_.size()) != start_) {
      TakeStart();
    }
  }
  Take(bytes.data(), bytes.size());
}

void RowStream::TakeStart() {
  atStart_ = false;
  Take(start_.data(), start_.size());
}

// A held return becomes data before the row is closed, since no line feed can follow. Input that
// ended with a line feed has no row started, so no empty row is added.
void RowStream::End() {
  if (atStart_) TakeStart();
  if (pendingReturn_) {
    pendingReturn_ = false;
    LoneReturn();
  }
  if (rowStarted_) EndRow({});
}

void RowStream::Take(const char* bytes, std::size_t size) {
  std::size_t i = 0;
  // For "12\r" and then "\n7" in the next block, the row ends here as "\r\n" and reading goes on
  // at the 7.
  if (pendingReturn_ && size > 0) {
    pendingReturn_ = false;
    if (bytes[0] == '\n') {
      EndRow("\r\n");
      i = 1;
    } else {
      LoneReturn();
    }
  }
  while (i < size) {
    rowStarted_ = true;
    // Inside quotes only a quote matters; delimiters and line ends up to it are data.
    if (state_ == State::Quoted) {
      const void* quote = std::memchr(bytes + i, '"', size - i);
      const std::size_t end = quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - bytes) : size;
      Capture({bytes + i, end - i});
      Pass({bytes + i, end - i});
      i = end;
      if (quote) {
        Pass("\"");
        // Whether this quote closes the field or is half of a pair depends on the next byte,
        // perhaps in the next block.
        state_ = State::QuoteInQuoted;
        ++i;
      }
      continue;
    }
    const char c = bytes[i];
    if (state_ == State::QuoteInQuoted && c == '"') {  // a quote written twice: one quote
      Capture("\"");
      Pass("\"");
      state_ = State::Quoted;
      ++i;
      continue;
    }
    if (state_ == State::FieldStart && layout_.quoted && c == '"') {
      Pass("\"");
      state_ = State::Quoted;
      ++i;
      continue;
    }
    // This also takes text right after a closing quote: "12"3 is captured as 123.
    if (!special_[static_cast<unsigned char>(c)]) {
      std::size_t end = i + 1;
      while (end < size && !special_[static_cast<unsigned char>(bytes[end])]) ++end;
      Capture({bytes + i, end - i});
      Pass({bytes + i, end - i});
      state_ = State::Unquoted;
      i = end;
    } else if (c == '\n') {
      EndRow("\n");
      ++i;
    } else if (c == '\r') {
      if (i + 1 == size) {
        pendingReturn_ = true;  // its line feed may open the next block
      } else if (bytes[i + 1] == '\n') {
        EndRow("\r\n");
        ++i;
      } else {
        LoneReturn();
      }
      ++i;
    } else {  // the delimiter
      // Before the delimiter is written, because a replaced amount's result is written here.
      EndField();
      out_.Write({&c, 1});
      ++fieldNumber_;
      StartField();
      state_ = State::FieldStart;
      ++i;
    }
  }
}

void RowStream::LoneReturn() {
  rowStarted_ = true;
  Capture("\r");
  Pass("\r");
  state_ = State::Unquoted;
}

void RowStream::Pass(std::string_view raw) {
  if (amountIndex_ == kNoAmount || !layout_.replace) out_.Write(raw);
}

// The length counts every byte while the text stops one past the limit, so 40000 bytes are held as
// 32768 with length 40000. The room never goes below zero.
void RowStream::Capture(std::string_view data) {
  if (amountIndex_ == kNoAmount) return;
  amountLength_ += data.size();
  const std::size_t room = form::kMaxAmountLength + 1 - amount_.size();
  amount_.append(data.substr(0, room));
}

void RowStream::StartField() {
  amountIndex_ = fieldNumber_ < indexOfField_.size() ? indexOfField_[fieldNumber_] : kNoAmount;
}

void RowStream::EndField() {
  if (amountIndex_ == kNoAmount) return;
  const std::size_t index = std::exchange(amountIndex_, kNoAmount);
  const std::size_t first = index * columnsPerAmount();
  if (headerRow_) {
    for (std::size_t c = first; c < first + columnsPerAmount() && c < layout_.headerNames.size(); ++c) {
      columns_[c] = layout_.headerNames[c];
    }
  } else {
    Converted converted = convert_(amount_, amountLength_, index);
    if (layout_.withEuros) columns_[first] = std::move(converted.euros);
    // With euros, amount 1 owns columns 2 and 3: euros, then text. Without, the text goes in its
    // single column.
    columns_[first + columnsPerAmount() - 1] = std::move(converted.text);
    if (!converted.failure.empty()) said_.push_back({std::move(converted.failure), true});
    if (!converted.notice.empty()) said_.push_back({std::move(converted.notice), false});
  }
  ready_[index] = true;
  amount_.clear();
  amountLength_ = 0;
  if (layout_.replace) WriteColumns(index);
}

void RowStream::WriteColumns(std::size_t index) {
  for (std::size_t c = 0; c < columnsPerAmount(); ++c) {
    if (c > 0) out_.Write({&layout_.delimiter, 1});
    WriteField(columns_[index * columnsPerAmount() + c]);
  }
}

// The last field has no delimiter after it, so it is ended here. Messages wait until the row is
// written, and the columns are cleared so that a shorter next row cannot repeat old results.
void RowStream::EndRow(std::string_view lineEnd) {
  EndField();
  ++row_;
  for (std::size_t index = 0; index < layout_.fields.size(); ++index) {
    if (ready_[index]) continue;
    if (headerRow_) {
      for (std::size_t c = index * columnsPerAmount(); c < (index + 1) * columnsPerAmount(); ++c) {
        if (c < layout_.headerNames.size()) columns_[c] = layout_.headerNames[c];
      }
    } else {
      said_.push_back({"the row has no field " + std::to_string(layout_.fields[index]), true});
    }
  }
  if (rowFields_ == 0) rowFields_ = fieldNumber_;
  if (!layout_.replace) {
    for (std::size_t index = 0; index < layout_.fields.size(); ++index) {
      out_.Write({&layout_.delimiter, 1});
      WriteColumns(index);
    }
  }
  if (!layout_.keepLineEnds) {
    out_.Write(layout_.lineEnd);
  } else {
    // A last row without a line end takes the previous row's: "a\r\nb" ends both rows with "\r\n".
    if (!lineEnd.empty()) lastLineEnd_ = lineEnd;
    out_.Write(lastLineEnd_);
  }
  out_.EndRecord();
  for (const Said& said : said_) report_(row_, said.message, said.failed);
  said_.clear();
  headerRow_ = false;
  rowStarted_ = false;
  std::fill(ready_.begin(), ready_.end(), false);
  for (std::string& column : columns_) column.clear();
  fieldNumber_ = 1;
  StartField();
  state_ = State::FieldStart;
}

void RowStream::WriteLastRow(const std::vector<std::string>& texts, std::string_view label) {
  const auto text = [&](std::size_t column) { return column < texts.size() ? texts[column] : std::string(); };
  if (!layout_.split) {
    out_.Write(text(0));
    out_.Write(layout_.lineEnd);
    out_.EndRecord();
    return;
  }
  std::vector<std::string> row;
  std::size_t labelAt = kNoAmount, amountAt = kNoAmount;  // a free field, an amount's that holds no result
  // Runs to the greatest amount field even when the first row was shorter. With three fields, the
  // amount in field 1, results added and the label "Total", the row is: empty, Total, empty,
  // result.
  for (std::size_t field = 1; field <= std::max(rowFields_, indexOfField_.size() - 1); ++field) {
    const std::size_t index = field < indexOfField_.size() ? indexOfField_[field] : kNoAmount;
    if (index != kNoAmount && layout_.replace) {
      for (std::size_t c = 0; c < columnsPerAmount(); ++c) row.push_back(text(index * columnsPerAmount() + c));
      continue;
    }
    std::size_t& first = index == kNoAmount ? labelAt : amountAt;
    if (first == kNoAmount) first = row.size();
    row.emplace_back();
  }
  if (labelAt == kNoAmount) labelAt = amountAt;
  if (labelAt != kNoAmount) row[labelAt] = label;
  if (!layout_.replace) {
    for (std::size_t c = 0; c < columns_.size(); ++c) row.push_back(text(c));
  }
  for (std::size_t field = 0; field < row.size(); ++field) {
    if (field > 0) out_.Write({&layout_.delimiter, 1});
    WriteField(row[field]);
  }
  out_.Write(lastLineEnd_);
  out_.EndRecord();
}

void RowStream::WriteField(std::string_view text) {
  const char mustQuote[] = {layout_.delimiter, '"', '\r', '\n'};
  if (!layout_.quoted || text.find_first_of(std::string_view(mustQuote, 4)) == std::string_view::npos) {
    out_.Write(text);
    return;
  }
  out_.Write("\"");
  // For a"b this writes a, two quotes, then b. Text that ends in a quote takes one more turn, with
  // an empty piece.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t quote = std::min(text.find('"', start), text.size());
    out_.Write(text.substr(start, quote - start));
    if (quote < text.size()) out_.Write("\"\"");
    start = quote + 1;
  }
  out_.Write("\"");
}

}  // namespace kalto::convert
