#pragma once
// Who draws a dialog's title bar. On X11 and on a Wayland compositor that
// decorates windows itself, the window manager or compositor does, with the
// buttons the dialog asks for. On a Wayland compositor that leaves it to the
// client, Qt 6.4 would draw its own with minimise and maximise buttons
// whatever the dialog asks; there the program draws a title bar of its own:
// the caption and a close button.

class QDialog;

namespace kalto {

// Whether dialogs need a title bar of the program's own: on Wayland, when
// the compositor offers no server-side decorations. Asked once.
bool ProgramDrawsTitleBars();

// Makes `dialog` frameless with a title bar of its own along its top: its
// window title, a close button that rejects it, and a drag that moves it.
void GiveOwnTitleBar(QDialog* dialog);

}  // namespace kalto
