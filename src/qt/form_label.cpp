#include "qt/form_label.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>

#include "form/texts.h"

namespace kalto {
namespace {

// The line height Windows gives a font: its OS/2 usWinAscent and
// usWinDescent, each scaled to the pixel size and rounded (13 px for 11 px
// Tahoma, 16 for 13 px, 19 for 16 px); the font's own height where it has
// no such table.
int MeasureLineHeight(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.fontTable("OS/2");
  if (os2.size() < 78 || raw.unitsPerEm() <= 0) return QFontMetrics(font).height();
  const auto units = [&](int at) {
    const int value = static_cast<unsigned char>(os2[at]) << 8 | static_cast<unsigned char>(os2[at + 1]);
    return qRound(raw.pixelSize() * value / raw.unitsPerEm());
  };
  return units(74) + units(76);
}

// Measured once per font: reading the font's tables is slow.
int LineHeight(const QFont& font) {
  static QHash<QString, int> heights;
  const QString key = font.key();
  const auto known = heights.constFind(key);
  if (known != heights.constEnd()) return *known;
  return heights[key] = MeasureLineHeight(font);
}

}  // namespace

FormLabel::FormLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setMargin(0);
  setIndent(0);
  setAlignment(sizing == Sizing::Auto ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
}

void FormLabel::offerCopy() { offersCopy_ = true; }

void FormLabel::contextMenuEvent(QContextMenuEvent* event) {
  if (!offersCopy_) {
    QLabel::contextMenuEvent(event);
    return;
  }
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The entry boxes' own menu's label for it.
  menu->addAction(QLineEdit::tr("&Copy"), this, [this] {
    const QString amount = QString::fromStdString(form::CopiedAmount(text().toStdString()));
    QApplication::clipboard()->setText(amount, QClipboard::Clipboard);
    if (QApplication::clipboard()->supportsSelection())
      QApplication::clipboard()->setText(amount, QClipboard::Selection);
  });
  menu->popup(event->globalPos());
  event->accept();
}

void FormLabel::setText(const QString& text) {
  QLabel::setText(text);
  if (sizing_ == Sizing::Auto) resize(sizeHint().width(), LineHeight(font()));
}

}  // namespace kalto
