#pragma once
// Failure kinds of the window layer: the background picture could not be
// loaded.

#include "conversion/exceptions.h"

namespace kalto {

class EResNotFound : public Exception {
  using Exception::Exception;
};
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

}  // namespace kalto
