/*
 * Maps a changed control to the label whose text is to be announced; a control without a case
 * gives none.
 */
#include "form/announcements.h"

namespace kalto::form {

std::optional<ControlId> AnnouncedAfter(ControlId changed) {
  switch (changed) {
    case ControlId::EditDevise: return ControlId::LabelResultat1;
    case ControlId::EditEuro: return ControlId::LabelResultat2;
    case ControlId::TreeView1: return ControlId::LabelTaux;
    default: return std::nullopt;
  }
}

}  // namespace kalto::form
