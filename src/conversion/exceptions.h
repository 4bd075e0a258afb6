#pragma once
// The failure kinds of the program. Each carries one message text, which the
// error box shows. They are thrown where a failure arises and caught only by
// the guard that reports them.

#include <cstddef>
#include <exception>
#include <string>

namespace kalto {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  // The whole message, NUL bytes included (what() stops at the first one).
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override;

 private:
  std::string message_;
};

// Text that is not a number.
class EConvertError : public Exception {
 public:
  static constexpr std::size_t kNoStray = std::string::npos;
  // `strayAt`: the byte of the text read where its first character that is
  // no part of a number stands; kNoStray when there is none (a number out
  // of range, a text that ends too soon).
  explicit EConvertError(std::string message, std::size_t strayAt = kNoStray);
  std::size_t StrayAt() const { return strayAt_; }

 private:
  std::size_t strayAt_;
};

// A value beyond the range of a double.
class EOverflow : public Exception {
  using Exception::Exception;
};

}  // namespace kalto
