#pragma once
// The colours of Kalto's window, every role of every colour group set, so
// that nothing comes from the desktop's colour scheme: the window looks the
// same under a light and a dark desktop. The roles the window does not set
// itself take the classic system colours its layout was made with (window
// text black, boxes white, selection navy).

class QColor;
class QPalette;
class QStyle;
class QWidget;

namespace kalto {

// The whole palette, with `surface` as the window colour.
QPalette WindowPalette(const QColor& surface);

// One style for the window and every control in it, whatever the desktop's
// style: Fusion, which Qt always has. `window` owns it.
void UseOwnStyle(QWidget* window);

}  // namespace kalto
