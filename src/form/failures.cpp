/*
 * Turns a caught exception into the words shown to the user. The dynamic type, found by typeid and
 * dynamic_cast, picks both the kind's name and the message, so failures must arrive by reference
 * and not as sliced copies.
 */
#include "form/failures.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "conversion/exceptions.h"
#include "form/texts.h"
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace kalto::form {

std::string FailureKind(const std::exception& failure) {
  std::string kind = typeid(failure).name();
#if __has_include(<cxxabi.h>)
  int status = 0;
  // The demangler allocates its result with malloc, hence the free deleter.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.c_str(), nullptr, nullptr, &status),
                                                    std::free);
  if (status == 0) kind = name.get();
#endif
  // With no colon, npos + 1 wraps to 0 and the whole name stays; "std::bad_alloc" gives
  // "bad_alloc".
  return kind.substr(kind.find_last_of(':') + 1);
}

std::string FailureMessage(const std::exception& failure) {
  const auto* own = dynamic_cast<const Exception*>(&failure);
  return own != nullptr ? own->Message() : failure.what();
}

std::string DisplayedFailureText(const std::exception& failure) {
  const auto* notANumber = dynamic_cast<const EConvertError*>(&failure);
  return DisplayedErrorText(FailureMessage(failure),
                            notANumber != nullptr ? notANumber->StrayAt() : EConvertError::kNoStray);
}

std::string ApplicationErrorText(const std::exception& failure, std::string_view module) {
  std::string message = FailureMessage(failure);
  if (!message.empty() && message.back() != '.') message += '.';
  return "Exception " + FailureKind(failure) + " in module " + std::string(module) + ".\n" + message;
}

}  // namespace kalto::form
