#pragma once
// The failure kinds of the program. Each carries one message text, which the
// error box shows. They are thrown where a failure arises and caught only by
// the guard that reports them.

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
  using Exception::Exception;
};

// A value beyond the range of a double.
class EOverflow : public Exception {
  using Exception::Exception;
};

}  // namespace kalto
