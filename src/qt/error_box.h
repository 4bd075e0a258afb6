#pragma once
// Reporting failures: every handler that the window system calls runs inside
// Guarded, which catches whatever leaves the handler and shows it in the
// application's error box; the program then goes on with the next event.

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "form/failures.h"

class QMessageBox;
class QObject;
class QWidget;

namespace kalto {

// The box's text for a failure message, as a message box lays it out at
// once (form::DisplayedErrorText).
//   "'12a' is not a valid floating point value" -> "... value."
QString ErrorBoxText(const std::string& message);

// The box's caption: the application title, at most 255 characters.
QString ErrorBoxCaption();

// The modal error box: the text as plain text (never markup), the error
// icon, one OK button, owned by `owner` so that it shows over that window.
std::unique_ptr<QMessageBox> NewErrorBox(const QString& caption, const QString& text, QWidget* owner);

// Shows a failure's message: releases any mouse grab first, then shows the
// error box (plain text, error icon, one OK button) over the window the
// user was working in, modal to the whole program, and returns at once.
void ReportError(const std::string& message);
void ReportFailure(const std::exception& failure);

// Whether an error box shows: until it closes nothing reaches the window,
// whatever the source (keys and the mouse are blocked by its modality; the
// controls' assistive-technology actions ask this), so one shows at a time.
bool ErrorBoxShowing();

// Runs `action` once the event loop runs again with no error box showing,
// after every action queued before it: one that brings an error box holds
// back the rest until the box closes (text from assistive technology, which
// must wait for the box and must not be lost). Skipped when `context` has
// gone by then.
void AfterErrorBoxes(QObject* context, std::function<void()> action);

template <typename Handler>
void Guarded(Handler&& handler) {
  form::Guarded(handler, [](const std::exception& failure) { ReportFailure(failure); });
}

// What shows the box: by default a modal QMessageBox. Tests put a recorder
// here instead; an empty function restores the default.
using ErrorBoxPresenter = std::function<void(const QString& caption, const QString& text)>;
void SetErrorBoxPresenter(ErrorBoxPresenter presenter);

// The box for a failure before the event loop runs, when no window exists:
// caption "Application Error", the failure's kind and message.
void ShowApplicationError(const std::exception& failure);

}  // namespace kalto
