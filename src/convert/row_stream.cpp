#include "convert/row_stream.h"

#include <cerrno>
#include <cstring>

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
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

RowStream::RowStream(const RowLayout& layout, Output& out, Convert convert, Report report)
    : layout_(layout), out_(out), convert_(std::move(convert)), report_(std::move(report)) {
  special_[static_cast<unsigned char>('\n')] = true;
  special_[static_cast<unsigned char>('\r')] = true;
  if (layout_.split) special_[static_cast<unsigned char>(layout_.delimiter)] = true;
}

bool RowStream::Read(int fd) {
  static char block[1 << 16];
  Begin();
  for (;;) {
    const long got = ReadSome(fd, block, sizeof block);
    if (got < 0) readError_ = errno;
    if (got <= 0) break;
    Feed({block, static_cast<std::size_t>(got)});
    if (out_.failed()) return false;
  }
  End();
  return readError_ == 0 && !out_.failed();
}

void RowStream::Begin() {
  readError_ = 0;  // each file's own
  row_ = 0;
  headerRow_ = layout_.header;
  atStart_ = true;
  start_.clear();
}

void RowStream::Feed(std::string_view bytes) {
  while (atStart_ && !bytes.empty()) {
    start_ += bytes.front();
    bytes.remove_prefix(1);
    if (start_ == kByteOrderMark) {
      atStart_ = false;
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
    if (state_ == State::Quoted) {
      const void* quote = std::memchr(bytes + i, '"', size - i);
      const std::size_t end = quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - bytes) : size;
      Capture({bytes + i, end - i});
      Pass({bytes + i, end - i});
      i = end;
      if (quote) {
        Pass("\"");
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
      EndField();
      out_.Write({&c, 1});
      ++fieldNumber_;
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
  if (fieldNumber_ != layout_.field || !layout_.replace) out_.Write(raw);
}

void RowStream::Capture(std::string_view data) {
  if (fieldNumber_ != layout_.field) return;
  amountLength_ += data.size();
  const std::size_t room = form::kMaxAmountLength + 1 - amount_.size();
  amount_.append(data.substr(0, room));
}

void RowStream::EndField() {
  if (fieldNumber_ != layout_.field) return;
  if (headerRow_) {
    result_ = layout_.headerName;
  } else {
    Converted converted = convert_(amount_, amountLength_);
    result_ = std::move(converted.text);
    failure_ = std::move(converted.failure);
    notice_ = std::move(converted.notice);
  }
  resultReady_ = true;
  amount_.clear();
  amountLength_ = 0;
  if (layout_.replace) out_.Write(FieldText(result_));
}

void RowStream::EndRow(std::string_view lineEnd) {
  EndField();
  ++row_;
  if (!resultReady_) {
    if (headerRow_) {
      result_ = layout_.headerName;
    } else {
      failure_ = "the row has no field " + std::to_string(layout_.field);
    }
  }
  if (rowFields_ == 0) rowFields_ = fieldNumber_;
  if (!layout_.replace) {
    out_.Write({&layout_.delimiter, 1});
    out_.Write(FieldText(result_));
  }
  if (!layout_.keepLineEnds) {
    out_.Write(layout_.lineEnd);
  } else {
    if (!lineEnd.empty()) lastLineEnd_ = lineEnd;
    out_.Write(lastLineEnd_);
  }
  out_.EndRecord();
  if (!failure_.empty()) report_(row_, failure_, true);
  if (!notice_.empty()) report_(row_, notice_, false);
  headerRow_ = false;
  rowStarted_ = false;
  resultReady_ = false;
  result_.clear();
  failure_.clear();
  notice_.clear();
  fieldNumber_ = 1;
  state_ = State::FieldStart;
}

void RowStream::WriteLastRow(std::string_view text) {
  if (!layout_.split) {
    out_.Write(text);
    out_.Write(layout_.lineEnd);
    out_.EndRecord();
    return;
  }
  const std::size_t fields = std::max(rowFields_, layout_.field);
  const std::size_t position = layout_.replace ? layout_.field : rowFields_ + 1;
  for (std::size_t field = 1; field <= std::max(fields, position); ++field) {
    if (field > 1) out_.Write({&layout_.delimiter, 1});
    if (field == position) out_.Write(FieldText(text));
  }
  out_.Write(lastLineEnd_);
  out_.EndRecord();
}

std::string RowStream::FieldText(std::string_view text) const {
  if (!layout_.quoted || text.find_first_of(std::string{layout_.delimiter, '"', '\r', '\n'}) == std::string::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

}  // namespace kalto::convert
