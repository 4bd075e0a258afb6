#pragma once
// The window as the page builds it: the form's layout table, the country
// list, the fixed texts, the hints' timing and the names the page passes
// back (text sources), as one JSON object, so that the page copies none of
// them. Texts are the user's separator's (the rate line's start text).

#include <string>

#include "conversion/number_format.h"

namespace kalto::web {

std::string LayoutJson(const NumberFormat& format);

}  // namespace kalto::web
