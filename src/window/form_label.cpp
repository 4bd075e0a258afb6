/*
 * Sets up a label whose text is plain, unwrapped and unpadded, so that an auto-sized one measures
 * just its letters.
 */
#include "window/form_label.h"

namespace kalto {

FormLabel::FormLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setMargin(0);
  setIndent(0);
  setAlignment(sizing == Sizing::Auto ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
}

void FormLabel::setCaption(const QString& text) {
  setText(text);
  if (sizing_ == Sizing::Auto) adjustSize();
}

}  // namespace kalto
