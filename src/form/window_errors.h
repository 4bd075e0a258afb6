#pragma once
// Failure kinds of the window itself (conversion/exceptions.h has the
// converter's): the background picture is missing from the program's
// resources, or is no picture.

#include "conversion/exceptions.h"

namespace kalto {

class EResNotFound : public Exception {
  using Exception::Exception;
};
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

}  // namespace kalto
