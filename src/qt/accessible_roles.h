#pragma once
// The roles assistive technology reads for windows Qt would describe too
// vaguely: the main window is a frame (a top-level window with a title),
// the hint tooltips are tooltips, read as they show, by their text, and the
// announcer (announcer.h) is a notification.

namespace kalto {

// Called once at start.
void InstallAccessibleRoles();

}  // namespace kalto
