/*
 * Fixes the window's look in two parts: a palette with explicit colours, and a single style object
 * shared by the window and its controls.
 */
#include "qt/window_palette.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace kalto {

QPalette WindowPalette(const QColor& surface) {
  const QColor black(0, 0, 0), white(255, 255, 255), silver(192, 192, 192), grey(128, 128, 128);
  QPalette palette;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::WindowText, black},
      {QPalette::Button, silver},
      {QPalette::Light, white},
      {QPalette::Midlight, QColor(223, 223, 223)},
      {QPalette::Dark, grey},
      {QPalette::Mid, grey},
      {QPalette::Text, black},
      {QPalette::BrightText, white},
      {QPalette::ButtonText, black},
      {QPalette::Base, white},
      {QPalette::Window, surface},
      {QPalette::Shadow, black},
      {QPalette::Highlight, QColor(0, 0, 128)},
      {QPalette::HighlightedText, white},
      {QPalette::Link, QColor(0, 0, 255)},
      {QPalette::LinkVisited, QColor(128, 0, 128)},
      {QPalette::AlternateBase, white},
      {QPalette::ToolTipBase, QColor(255, 255, 225)},
      {QPalette::ToolTipText, black},
      {QPalette::PlaceholderText, grey},
  };
  for (const auto& [role, colour] : roles) palette.setColor(role, colour);
  // This has to follow the loop above, which sets each role for all colour groups at once, the
  // disabled one included.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, grey);
  }
  return palette;
}

void UseOwnStyle(QWidget* window) {
  QStyle* style = QStyleFactory::create("Fusion");
  // setStyle does not take ownership, so the window is made the parent to delete the style.
  style->setParent(window);
  window->setStyle(style);
  // A widget's style does not pass to its children, so call this once the controls exist; one
  // added later would not get it.
  for (QWidget* control : window->findChildren<QWidget*>()) control->setStyle(style);
}

}  // namespace kalto
