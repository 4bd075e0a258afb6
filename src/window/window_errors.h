#pragma once
// Failure kinds of the window layer: the background picture could not be
// loaded; a paste or drop was too long for an entry box.

#include "conversion/exceptions.h"

namespace kalto {

class EResNotFound : public Exception {
  using Exception::Exception;
};
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};
class ETextTooLong : public Exception {
  using Exception::Exception;
};

}  // namespace kalto
