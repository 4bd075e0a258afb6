/*
 * Turns the converter's requests into reads and writes of the widgets, looked up by control id,
 * with text crossing as UTF-8.
 */
#include "qt/window_view.h"

#include <QLineEdit>
#include <utility>

#include "qt/country_list.h"
#include "qt/form_label.h"

namespace kalto {

// Keeps a reference to the array, not a copy, so it must outlive the view and may be filled later.
WindowView::WindowView(const Controls& controls, std::function<void()> applyBackground)
    : controls_(controls), applyBackground_(std::move(applyBackground)) {}

template <typename T>
T* WindowView::control(form::ControlId id) const {
  // Null for an empty slot or another class; callers dereference it unchecked, so the controls
  // must exist first.
  return qobject_cast<T*>(controls_[static_cast<std::size_t>(id)]);
}

std::string WindowView::AmountText(AmountBox box) const {
  return control<QLineEdit>(form::BoxOf(box))->text().toStdString();
}

void WindowView::Show(Display display, const std::string& text) {
  control<FormLabel>(form::ShownBy(display))->showText(QString::fromStdString(text));
}

int WindowView::SelectedCountry() const { return control<CountryList>(form::ControlId::TreeView1)->selectedPosition(); }

void WindowView::ApplyBackground() { applyBackground_(); }

}  // namespace kalto
