/*
 * Exceptions that store their message, so the pointer from what() holds only while the exception
 * object lives.
 */
#include "conversion/exceptions.h"

#include <utility>

namespace kalto {

Exception::Exception(std::string message) : message_(std::move(message)) {}

EConvertError::EConvertError(std::string message, std::size_t strayAt)
    : Exception(std::move(message)), strayAt_(strayAt) {}

const char* Exception::what() const noexcept { return message_.c_str(); }

}  // namespace kalto
