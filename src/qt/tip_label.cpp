/*
 * Builds a QLabel dressed as a tooltip, leaving its text, position and showing to the caller.
 */
#include "qt/tip_label.h"

#include <QLabel>
#include <QStyle>
#include <QToolTip>

namespace kalto {

QLabel* NewTipLabel(QWidget* owner, const char* objectName) {
  auto* tip = new QLabel(owner, Qt::ToolTip);
  tip->setObjectName(objectName);
  // Otherwise QLabel would guess the format and render text that looks like HTML as markup.
  tip->setTextFormat(Qt::PlainText);
  tip->setPalette(QToolTip::palette());
  tip->setFont(QToolTip::font());
  // A label paints with the window roles by default, so the tooltip palette shows only through
  // these two.
  tip->setForegroundRole(QPalette::ToolTipText);
  tip->setBackgroundRole(QPalette::ToolTipBase);
  tip->setAutoFillBackground(true);
  tip->setFrameStyle(QFrame::Box | QFrame::Plain);
  tip->setMargin(1 + tip->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, tip));
  tip->setAttribute(Qt::WA_TransparentForMouseEvents);
  tip->setLayoutDirection(Qt::LeftToRight);  // the window's own texts, as the window
  return tip;
}

}  // namespace kalto
