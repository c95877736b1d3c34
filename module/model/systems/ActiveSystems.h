#pragma once
// The active system of each discipline: the system the system tools work on.
// It is kept for the module's life, outside the document and outside the
// system support, so a choice stays while nobody holds the support; ending
// the host connection forgets it.
#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// The discipline's slot (codes 0 to 3); null for any other code.
MEPSystemRecord* ActiveSystemOf(Discipline discipline);
// A copy of the discipline's active system; an empty record for other codes.
MEPSystemRecord GetActiveSystem(Discipline discipline);
void ResetActiveSystems();

}  // namespace Norvaskel
