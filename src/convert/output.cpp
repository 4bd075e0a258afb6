#include "convert/output.h"

#include <cerrno>

namespace kalto::convert {

void Output::Write(std::string_view bytes) {
  if (failed() || bytes.empty()) return;
  empty_ = false;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) error_ = errno != 0 ? errno : EIO;
}

void Output::EndRecord() {
  if (interactive_) Flush();
}

bool Output::Flush() {
  if (failed()) return false;
  errno = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
  return !failed();
}

bool Output::Close() {
  Flush();
  errno = 0;
  if (std::fclose(file_) != 0 && !failed()) error_ = errno != 0 ? errno : EIO;
  return !failed();
}

}  // namespace kalto::convert
