/*
 * Keeps the message inside the exception, which also owns what what() returns.
 */
#include "conversion/exceptions.h"

#include <utility>

namespace kalto {

Exception::Exception(std::string message) : message_(std::move(message)) {}

const char* Exception::what() const noexcept { return message_.c_str(); }

}  // namespace kalto
