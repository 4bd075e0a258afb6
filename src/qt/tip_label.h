#pragma once
// The window's own tooltip look, for the hints of the painted controls and
// of the entry boxes: the desktop's tooltip colours and font, a 1 px frame.

class QLabel;
class QWidget;

namespace kalto {

// A hidden tooltip window owned by `owner`, named `objectName`, for plain
// text.
QLabel* NewTipLabel(QWidget* owner, const char* objectName);

}  // namespace kalto
