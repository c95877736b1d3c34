#pragma once
// Joins an object to a system, or takes it out, on both sides of the link:
// the object's list of system anchors and the anchor's list of members. Both
// are recorded with the host's current undo event.
#include <vector>

#include "core/records/ComponentCodes.h"
#include "sdk/SDKTypes.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

void AddToSystemConnections(RVHandle object, Discipline discipline, const MEPSystemRecord& system);
// An object that was not listed leaves both lists as they were.
void RemoveFromSystemConnections(RVHandle object, Discipline discipline, const MEPSystemRecord& system);

// The parametric objects that own the system's members (the equipment of a
// connector; an owner stands once per member), and the members themselves;
// empty for an invalid system or one without an anchor.
std::vector<RVHandle> SystemObjects(Discipline discipline, const MEPSystemRecord& system);
std::vector<RVHandle> SystemMembers(Discipline discipline, const MEPSystemRecord& system);

}  // namespace Norvaskel
