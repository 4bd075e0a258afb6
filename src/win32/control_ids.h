#pragma once
// The child windows' control identifiers: the form's control id plus 100,
// so that a test driver finds each control of the Windows program by the
// same id as the layout table (GetDlgItem), and the main window's class.

#include "form/layout.h"

namespace kalto::win32 {

inline constexpr wchar_t kMainWindowClass[] = L"KaltoMainForm";

constexpr int ControlIdentifier(form::ControlId id) { return 100 + static_cast<int>(id); }

}  // namespace kalto::win32
