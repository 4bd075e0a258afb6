#pragma once
// What a screen reader is told without being asked: once the user pauses
// after a change, the text that change brought, read politely (after what
// the screen reader says of the key or the row itself, never at each key).
// A box's change brings its result; a country's, the rate line.
//   EditDevise -> LabelResultat1    EditEuro -> LabelResultat2
//   TreeView1  -> LabelTaux         any other control -> none

#include <optional>

#include "form/layout.h"

namespace kalto::form {

inline constexpr int kAnnouncementPauseMs = 1000;

std::optional<ControlId> AnnouncedAfter(ControlId changed);

}  // namespace kalto::form
