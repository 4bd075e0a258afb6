#pragma once
// The roles assistive technology reads for windows Qt would describe too
// vaguely: the main window is a frame (a top-level window with a title),
// and the hint tooltips are tooltips, read as they show, by their text.

namespace kalto {

// Called once at start.
void InstallAccessibleRoles();

}  // namespace kalto
