// Draws Kalto's pictures and writes them as indexed files:
//   fond.bmp    the background, 391 x 308, 16 shades of brown, 4 bits per
//               pixel, uncompressed: it decodes several times faster than a
//               PNG, on the first keystroke that shows it
//   close.png   the close disc, 14 x 14, four colours, silver surround
//   icons/kalto-SIZE.png  the icon on a transparent ground: 32 x 32 in the
//               16-colour palette (the window's icon), and full colour at the
//               other sizes desktops ask for, 16 to 256
//   NAME@2x.EXT the window's pictures (background, close disc, window icon)
//   NAME@3x.EXT drawn again at twice and three times the size, for dense
//               screens
//   fond.png    the background again as a PNG, for the browser page (which
//               also takes icons of 192 and 512 px to be installable)
//   close.bmp   the close disc again as a bitmap, and icons/kalto.ico the
//               icon at 16, 24, 32, 48, 64 and 256 px in one Windows icon
//               file, for the Windows program's resources
// Usage: make_artwork OUTPUT_DIR   (runs headless: QT_QPA_PLATFORM=offscreen)
// Everything is deterministic, so running it again gives the same files.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// A small deterministic generator for the stone's speckles.
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ % 1000000) / 1000000.0;
  }

 private:
  std::uint64_t state_ = 0x4b616c746f2d3132ULL;
};

// Sixteen browns from RGB(16, 7, 8) to RGB(247, 241, 234), dark to light.
QList<QRgb> BrownPalette() {
  QList<QRgb> palette;
  for (int i = 0; i < 16; ++i) {
    const double t = i / 15.0;
    const double warm = std::pow(t, 0.85);
    palette << qRgb(static_cast<int>(16 + (247 - 16) * warm), static_cast<int>(7 + (241 - 7) * std::pow(t, 1.05)),
                    static_cast<int>(8 + (234 - 8) * std::pow(t, 1.15)));
  }
  return palette;
}

// The letters "Kalto" as a path filling the box from (27, 12) to (372, 72),
// in pixels of a picture drawn `scale` times larger.
QPainterPath Lettering(int scale) {
  QFont font("DejaVu Serif");
  font.setBold(true);
  font.setPixelSize(100);
  QPainterPath path;
  path.addText(0, 0, font, "Kalto");
  const QRectF from = path.boundingRect();
  const QRectF to(27 * scale, 12 * scale, 345 * scale, 60 * scale);
  QTransform fit;
  fit.translate(to.left(), to.top());
  fit.scale(to.width() / from.width(), to.height() / from.height());
  fit.translate(-from.left(), -from.top());
  return fit.map(path);
}

// Coverage (0..1) of a path, anti-aliased, over a width x height grid.
std::vector<double> Coverage(const QPainterPath& path, int width, int height) {
  QImage mask(width, height, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, Qt::white);
  painter.end();
  std::vector<double> coverage(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) coverage[static_cast<std::size_t>(y * width + x)] = qGray(mask.pixel(x, y)) / 255.0;
  }
  return coverage;
}

// The background, drawn at `scale` (1, or 2 and 3 for dense screens).
QImage Background(int scale) {
  constexpr int kPixelsWide = 391, kPixelsHigh = 308;  // at scale 1
  const int kWidth = kPixelsWide * scale, kHeight = kPixelsHigh * scale, kBevel = 5 * scale;
  const QRect kNamePlate(33, 0, 78, 14);  // under "Tarnovelle" at (39, 0), in pixels at scale 1
  // The grains are the picture's own pixels: the same grain field at every
  // scale, so a dense screen shows the same stone with sharper edges.
  Noise noise;
  std::vector<double> grains(kPixelsWide * kPixelsHigh);
  for (double& grain : grains) grain = noise.Next();
  const QPainterPath letters = Lettering(scale);
  const auto face = Coverage(letters, kWidth, kHeight);
  const auto shadow = Coverage(letters.translated(3 * scale, 3 * scale), kWidth, kHeight);
  const auto light = Coverage(letters.translated(-scale, -scale), kWidth, kHeight);

  QImage image(kWidth, kHeight, QImage::Format_Indexed8);
  image.setColorTable(BrownPalette());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Stone: a mid brown, mottled, with dark and light grains.
      const double lx = static_cast<double>(x) / scale, ly = static_cast<double>(y) / scale;
      double shade = 5.2 + 0.9 * std::sin(lx * 0.045 + ly * 0.03) * std::cos(ly * 0.05 - lx * 0.02);
      const double grain = grains[static_cast<std::size_t>(y / scale * kPixelsWide + x / scale)];
      if (grain < 0.10)
        shade -= 1.6;
      else if (grain > 0.93)
        shade += 1.6;
      else
        shade += (grain - 0.5) * 1.2;

      // Embossed lettering: a dark drop shadow, a lit upper-left edge, a warm face.
      const auto i = static_cast<std::size_t>(y * kWidth + x);
      shade = shade * (1 - shadow[i]) + 1.0 * shadow[i];
      shade = shade * (1 - light[i]) + 13.5 * light[i];
      shade = shade * (1 - face[i]) + (8.5 + (grain - 0.5) * 1.5 - (ly - 12) * 0.04) * face[i];

      // Raised panel: light bevel on the top and left, dark on the bottom and right.
      const int right = kWidth - 1 - scale - x, bottom = kHeight - 1 - scale - y;  // the last column and row never show
      if (std::min(right, bottom) < kBevel && std::min(right, bottom) <= std::min(x, y)) {
        shade = 0.6 + std::min(right, bottom) / scale * 0.5;
      } else if (std::min(x, y) < kBevel) {
        shade = 14.6 - std::min(x, y) / scale * 0.9;
      }
      // A recessed plate behind the maker's name, which the window writes in
      // white there: dark enough for a contrast of 3:1 at least.
      const int px = x / scale, py = y / scale;
      if (kNamePlate.contains(px, py)) {
        const bool rim = px == kNamePlate.left() || px == kNamePlate.right() || py == kNamePlate.bottom();
        shade = rim ? 1.2 : 3.4 + (grain - 0.5) * 1.2;
      }
      image.setPixel(x, y, static_cast<uint>(std::clamp(static_cast<int>(std::lround(shade)), 0, 15)));
    }
  }
  return image;
}

// The close disc, drawn at `scale`.
QImage CloseDisc(int scale) {
  enum : uint { Silver, Black, Red, White };
  QImage image(14 * scale, 14 * scale, QImage::Format_Indexed8);
  image.setColorTable({qRgb(192, 192, 192), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 255)});
  image.fill(Silver);
  // The disc, 13 wide and 12 high, from column 0 and row 1.
  const double cx = 6.0, cy = 6.5, rx = 6.5, ry = 6.0;
  for (int y = scale; y < 13 * scale; ++y) {
    for (int x = 0; x < 13 * scale; ++x) {
      // The centre of the pixel, in pixels at scale 1.
      const double lx = (x + 0.5) / scale - 0.5, ly = (y + 0.5) / scale - 0.5;
      const double dx = (lx - cx) / rx, dy = (ly - cy) / ry;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r > 1.0) continue;
      image.setPixel(x, y, r > 0.62 ? Black : Red);
    }
  }
  for (const QPoint p : {QPoint(4, 3), QPoint(3, 4), QPoint(4, 4), QPoint(5, 3)}) {
    for (int i = 0; i < scale * scale; ++i) image.setPixel(p.x() * scale + i % scale, p.y() * scale + i / scale, White);
  }
  return image;
}

// The 16 colours of the standard palette, and a 17th entry for transparency.
QList<QRgb> StandardPalette() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),   qRgb(0, 0, 128),
          qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
          qRgb(0, 255, 0),     qRgb(255, 255, 0), qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),
          qRgb(255, 255, 255), qRgba(0, 0, 0, 0)};
}

void Coin(QPainter& painter, QPointF centre, double radius, QColor face, QColor rim) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(rim);
  painter.drawEllipse(centre, radius, radius * 0.85);
  painter.setPen(Qt::NoPen);
  painter.setBrush(face);
  painter.drawEllipse(centre + QPointF(-0.5, -0.5), radius - 1.5, radius * 0.85 - 1.5);
}

// A green banknote lying from the lower left to the upper right, with a few
// coins, on a transparent ground, drawn at `size` pixels.
QImage IconArt(int size) {
  QImage art(2 * size, 2 * size, QImage::Format_ARGB32);
  art.fill(Qt::transparent);
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);  // drawn on a 64-unit grid
  painter.save();
  painter.translate(32, 30);
  painter.rotate(-35);
  const QRectF note(-26, -13, 52, 26);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 150));
  painter.drawRect(note.translated(3, 3));  // shadow
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(QColor(0, 255, 255));
  painter.drawRect(note);  // cyan edge
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 128, 0));
  painter.drawRect(note.adjusted(3, 3, -3, -3));
  painter.setPen(QPen(QColor(0, 255, 0), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), 8, 8);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 0));
  painter.drawText(QRectF(-8, -8, 16, 16), Qt::AlignCenter, QString::fromUtf8("\u20ac"));
  painter.restore();
  Coin(painter, QPointF(12, 51), 9, QColor(255, 255, 0), QColor(128, 128, 0));
  Coin(painter, QPointF(29, 55), 7, QColor(192, 192, 192), QColor(128, 128, 128));
  Coin(painter, QPointF(53, 50), 8, QColor(255, 255, 0), QColor(128, 128, 0));
  painter.end();
  return art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture reduced to the 16 colours of the standard palette, every
// pixel less than half opaque becoming transparent.
QImage SixteenColours(const QImage& art) {
  const QList<QRgb> palette = StandardPalette();
  QImage icon(art.size(), QImage::Format_Indexed8);
  icon.setColorTable(palette);
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) {
      const QRgb pixel = art.pixel(x, y);
      if (qAlpha(pixel) < 128) {
        icon.setPixel(x, y, 16);
        continue;
      }
      uint best = 0;
      int bestDistance = INT32_MAX;
      for (uint i = 0; i < 16; ++i) {
        const QRgb entry = palette[static_cast<qsizetype>(i)];
        const int dr = qRed(pixel) - qRed(entry), dg = qGreen(pixel) - qGreen(entry), db = qBlue(pixel) - qBlue(entry);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) bestDistance = distance, best = i;
      }
      icon.setPixel(x, y, best);
    }
  }
  return icon;
}

bool Save(const QImage& image, const QDir& dir, const char* name) {
  if (image.save(dir.filePath(name))) return true;  // the format follows the name
  std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(dir.filePath(name)));
  return false;
}

// A Windows icon file holding `images`, each stored as a PNG (which Windows
// reads since Vista): a 6-byte header, a 16-byte entry per image, the data.
bool SaveIcon(const std::vector<QImage>& images, const QDir& dir, const char* name) {
  QByteArray header, data;
  const auto put16 = [](QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8 & 0xFF));
  };
  const auto put32 = [&](QByteArray& out, qsizetype value) {
    put16(out, static_cast<int>(value & 0xFFFF));
    put16(out, static_cast<int>(value >> 16 & 0xFFFF));
  };
  put16(header, 0);
  put16(header, 1);  // an icon
  put16(header, static_cast<int>(images.size()));
  const qsizetype first = 6 + 16 * static_cast<qsizetype>(images.size());
  for (const QImage& image : images) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    header.append(static_cast<char>(image.width() & 0xFF))
        .append(static_cast<char>(image.height() & 0xFF));  // 256 is 0
    header.append('\0').append('\0');                       // no palette count, reserved
    put16(header, 1);                                       // planes
    put16(header, 32);                                      // bits per pixel
    put32(header, png.size());
    put32(header, first + data.size());
    data += png;
  }
  QFile file(dir.filePath(name));
  if (file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size()) return true;
  std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(dir.filePath(name)));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork OUTPUT_DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  // Each picture the window shows, also drawn at twice and three times the
  // size for dense screens ("@2x", "@3x").
  bool ok = Save(Background(1), dir, "fond.bmp") && Save(Background(2), dir, "fond@2x.bmp") &&
            Save(Background(3), dir, "fond@3x.bmp") && Save(CloseDisc(1), dir, "close.png") &&
            Save(CloseDisc(2), dir, "close@2x.png") && Save(CloseDisc(3), dir, "close@3x.png");
  // The window's icon keeps the classic 16 colours; the desktop's larger
  // icons keep every shade of the same drawing.
  ok = ok && Save(SixteenColours(IconArt(32)), dir, "icons/kalto-32.png") &&
       Save(SixteenColours(IconArt(64)), dir, "icons/kalto-32@2x.png") &&
       Save(SixteenColours(IconArt(96)), dir, "icons/kalto-32@3x.png");
  for (int size : {16, 22, 24, 48, 64, 128, 192, 256, 512}) {
    ok = ok && Save(IconArt(size), dir, qPrintable(QString("icons/kalto-%1.png").arg(size)));
  }
  // The Windows program's: bitmaps, and one icon file of every size.
  ok = ok && Save(CloseDisc(1), dir, "close.bmp") && Save(CloseDisc(2), dir, "close@2x.bmp") &&
       Save(CloseDisc(3), dir, "close@3x.bmp");
  // The browser page's backgrounds: PNG, half the bytes of the bitmaps.
  ok = ok && Save(Background(1), dir, "fond.png") && Save(Background(2), dir, "fond@2x.png") &&
       Save(Background(3), dir, "fond@3x.png");
  const std::vector<QImage> icon = {
      IconArt(16), IconArt(24), SixteenColours(IconArt(32)).convertToFormat(QImage::Format_ARGB32),
      IconArt(48), IconArt(64), IconArt(256)};
  ok = ok && SaveIcon(icon, dir, "icons/kalto.ico");
  return ok ? 0 : 1;
}
