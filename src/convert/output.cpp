#include "convert/output.h"

#include <cerrno>

namespace kalto::convert {
namespace {

// How much of `text` ends with a whole UTF-8 character: a sequence cut at
// the end waits for its other bytes.
std::size_t WholeCharacters(std::string_view text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? text.size() - back : text.size();
  }
  return text.size();
}

}  // namespace

void Output::Write(std::string_view bytes) {
  if (failed() || bytes.empty()) return;
  empty_ = false;
  pending_ += bytes;
  if (!console_ && pending_.size() >= kBlock) Push();
}

void Output::Push() {
  errno = 0;
  if (!pending_.empty() && std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size()) {
    error_ = errno != 0 ? errno : EIO;
  }
  pending_.clear();
}

void Output::EndRecord() {
  if (interactive_) Flush();
}

bool Output::Flush() {
  if (failed()) return false;
  if (console_) {
    const std::size_t whole = WholeCharacters(pending_);
    if (whole > 0 && !console_(std::string_view(pending_).substr(0, whole))) error_ = EIO;
    pending_.erase(0, whole);
    return !failed();
  }
  Push();
  if (failed()) return false;
  errno = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
  return !failed();
}

bool Output::Close() {
  Flush();
  // A character cut off at the very end is shown as the replacement one.
  if (console_ && !pending_.empty() && !failed() && !console_(pending_)) error_ = EIO;
  errno = 0;
  if (std::fclose(file_) != 0 && !failed()) error_ = errno != 0 ? errno : EIO;
  return !failed();
}

}  // namespace kalto::convert
