#include "qt/form_qt.h"

namespace kalto {

QFont ToQFont(const form::Font& font) {
  QFont qfont(ToQString(font.family));
  qfont.setPixelSize(font.pixelSize);
  qfont.setBold(font.bold);
  // Courier New stands for a typewriter face where it is missing.
  if (font.family == "Courier New") qfont.setStyleHint(QFont::TypeWriter);
  return qfont;
}

}  // namespace kalto
