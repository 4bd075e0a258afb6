/*
 * Keeps the latest text source until a single-shot pause runs out, then calls it and raises a show
 * event.
 */
#include "qt/announcer.h"

#include <QAccessible>
#include <utility>

#include "form/announcements.h"

namespace kalto {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName("announcer");
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  pause_.setSingleShot(true);
  pause_.setInterval(form::kAnnouncementPauseMs);
  connect(&pause_, &QTimer::timeout, this, &Announcer::announce);
}

void Announcer::announceSoon(std::function<QString()> text) {
  text_ = std::move(text);
  // Starting a running timer begins its pause anew, so only the last of several quick calls is
  // announced.
  pause_.start();
}

void Announcer::announce() {
  const QString text = text_();
  if (text.isEmpty()) return;
  // Set before the event, so that the name is current when it is read.
  setAccessibleName(text);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace kalto
