#pragma once
// What the program says of a failure (conversion/exceptions.h and
// form/window_errors.h have the kinds): its kind's name and its message, and
// the text of the box for a failure before the window runs.

#include <exception>
#include <string>
#include <string_view>

namespace kalto::form {

// The unqualified name of a failure's kind: "EConvertError", "EOverflow",
// "EResNotFound", "EInvalidGraphic", "Exception"; the standard library's
// own for others ("bad_alloc").
std::string FailureKind(const std::exception& failure);

// A failure's whole message: one of the program's kinds' Message(), NUL
// bytes and all; what() for any other.
std::string FailureMessage(const std::exception& failure);

// The error box's text for a failure (texts.h's DisplayedErrorText of its
// message), a shortened one naming where a text that is no number breaks.
std::string DisplayedFailureText(const std::exception& failure);

// The text of the box shown when the program fails before its window runs
// (its caption is texts.h's kApplicationErrorCaption): the kind and the
// module, then the message with a full stop unless it ends with one.
//   (EResNotFound("Resource FOND not found"), "kalto")
//     -> "Exception EResNotFound in module kalto.\nResource FOND not found."
std::string ApplicationErrorText(const std::exception& failure, std::string_view module);

// Runs one event's handler: a failure that leaves it goes to `report` (the
// front end's error box), and the event ends there.
template <typename Handler, typename Report>
void Guarded(Handler&& handler, Report&& report) {
  try {
    handler();
  } catch (const std::exception& failure) {
    report(failure);
  }
}

}  // namespace kalto::form
