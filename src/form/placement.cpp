#include "form/placement.h"

#include <algorithm>

namespace kalto::form {

Point CentredPosition(int screenLeft, int screenTop, int screenWidth, int screenHeight, int width, int height) {
  // Integer division rounds toward zero; the spare room is never negative here.
  return {screenLeft + std::max(0, screenWidth - width) / 2, screenTop + std::max(0, screenHeight - height) / 2};
}

Point KeyHintPosition(Rect box, int hintHeight) { return {box.left, box.top - kKeyHintGap - hintHeight}; }

}  // namespace kalto::form
