#pragma once
// Tells a screen reader what a change brought (form/announcements.h): a
// one-pixel child of the window that draws nothing, a notification to
// assistive technology, named by the text it announces as it shows. Orca
// speaks a notification as it shows.

#include <QTimer>
#include <QWidget>
#include <functional>

namespace kalto {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // Announces what `text` gives once form::kAnnouncementPauseMs have
  // passed without another call.
  void announceSoon(std::function<QString()> text);

 private:
  void announce();

  QTimer pause_;
  std::function<QString()> text_;
};

}  // namespace kalto
