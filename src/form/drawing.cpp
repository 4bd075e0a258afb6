#include "form/drawing.h"

#include <algorithm>
#include <cmath>

namespace kalto::form {

int CornerDiameter(const Rect& rect) { return std::min(rect.width, rect.height) / 4; }

int LineWidth(double scale) { return std::max(1, static_cast<int>(std::floor(scale + 0.5))); }

int PictureDrawing(double scale) {
  // A hair above a whole scale is that scale: 2.0000001 from a DPI division.
  for (int drawing = 1; drawing < kLargestDrawing; ++drawing) {
    if (scale <= drawing + 1e-6) return drawing;
  }
  return kLargestDrawing;
}

}  // namespace kalto::form
