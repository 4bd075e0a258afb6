#include "qt/form_label.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include "form/texts.h"
#include "qt/label_accessible.h"

namespace kalto {
namespace {

// The outline that makes bold text bold, as a share of the font's pixel
// size (0.4 px at 11 px: heavier than that, "c" and "s" would touch at 1x);
// in pixels, so scaled with the screen.
constexpr qreal kBoldStroke = 0.4 / 11;

// The line metrics Windows gives a font: its OS/2 usWinAscent and
// usWinDescent, each scaled to the pixel size and rounded (ascent 11 and
// line 13 px for 11 px Tahoma, 16 for 13 px, 16 and 19 for 16 px); the
// font's own where it has no such table.
struct LineMetrics {
  int ascent;
  int height;
};

LineMetrics Measure(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.fontTable("OS/2");
  if (os2.size() < 78 || raw.unitsPerEm() <= 0) return {QFontMetrics(font).ascent(), QFontMetrics(font).height()};
  const auto units = [&](int at) {
    const int value = static_cast<unsigned char>(os2[at]) << 8 | static_cast<unsigned char>(os2[at + 1]);
    return qRound(raw.pixelSize() * value / raw.unitsPerEm());
  };
  return {units(74), units(74) + units(76)};
}

// Measured once per font: reading the font's tables is slow.
LineMetrics MetricsOf(const QFont& font) {
  static QHash<QString, LineMetrics> known;
  const QString key = font.key();
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  return known[key] = Measure(font);
}

// A result label to assistive technology: its text, and an action that
// copies its amount, as its menu does.
class ResultAccessible : public LabelAccessible {
 public:
  explicit ResultAccessible(FormLabel* label) : LabelAccessible(label, QAccessible::StaticText) {}

  QStringList actionNames() const override { return {copyAction()}; }
  void doAction(const QString& action) override {
    if (action == copyAction()) static_cast<const FormLabel*>(widget())->copyAmount();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  static QString copyAction() { return FormLabel::copyActionText().remove(u'&'); }
};

}  // namespace

FormLabel::FormLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setMargin(0);
  setIndent(0);
  setAlignment(sizing == Sizing::Auto ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
}

void FormLabel::offerCopy() { offersCopy_ = true; }

bool FormLabel::offersCopy() const { return offersCopy_; }

void FormLabel::copyAmount() const {
  const QString amount = QString::fromStdString(form::CopiedAmount(text().toStdString()));
  QApplication::clipboard()->setText(amount, QClipboard::Clipboard);
  if (QApplication::clipboard()->supportsSelection()) QApplication::clipboard()->setText(amount, QClipboard::Selection);
}

QString FormLabel::copyActionText() { return QLineEdit::tr("&Copy"); }

void FormLabel::installAccessibility() {
  QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    auto* label = qobject_cast<FormLabel*>(object);
    return label != nullptr && label->offersCopy() ? new ResultAccessible(label) : nullptr;
  });
}

void FormLabel::contextMenuEvent(QContextMenuEvent* event) {
  if (!offersCopy_) {
    QLabel::contextMenuEvent(event);
    return;
  }
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(copyActionText(), this, &FormLabel::copyAmount);
  menu->popup(event->globalPos());
  event->accept();
}

void FormLabel::showText(const QString& text) {
  QLabel::setText(text);
  if (sizing_ == Sizing::Auto) resize(sizeHint().width(), MetricsOf(font()).height);
}

// The text on one line, its baseline where Windows puts it: the label's top
// plus the font's ascent (Qt's own layout puts it 2 to 3 px higher). Bold
// text is the bold face, whose advances are a bold face's but whose strokes
// are hardly heavier than the regular one's, outlined further: bold at
// every scale, as wide as the layout has it.
void FormLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setLayoutDirection(layoutDirection());  // the window's, not the desktop language's
  const QColor ink = palette().color(foregroundRole());
  const QString shown = text();
  const qreal width = QFontMetricsF(font()).horizontalAdvance(shown);
  const QPointF baseline(sizing_ == Sizing::Fixed ? (this->width() - width) / 2 : 0, MetricsOf(font()).ascent);
  if (!font().bold()) {
    painter.setFont(font());
    painter.setPen(ink);
    painter.drawText(baseline, shown);
    return;
  }
  QPainterPath outline;
  outline.addText(baseline, font(), shown);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(outline, ink);
  painter.strokePath(outline, QPen(ink, kBoldStroke * QFontInfo(font()).pixelSize()));
}

}  // namespace kalto
