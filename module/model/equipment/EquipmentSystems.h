#pragma once
// Assigning the connectors of one discipline of a piece of equipment to a
// system and taking them out again; one primary connector of a kind.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/equipment/RVMEPEquipmentObj.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// The family a connector of any family of the discipline may join with.
int32_t GeneralFamily(Discipline discipline);

// The user's choice among a piece of equipment's connectors of the
// discipline for the system; empty when nothing was chosen.
using ConnectorChooser = std::function<std::vector<RVHandle>(const std::vector<RVHandle>& connectors,
                                                             Discipline discipline, const MEPSystemRecord& system)>;

// True when at least one connector joined the system. With exactly one
// free connector of the system's family it joins alone; otherwise `choose`
// asks the user, and without a choice nothing joins.
bool AssignEquipmentToSystem(RVHandle equipment, Discipline discipline, const MEPSystemRecord& system,
                             const ConnectorChooser& choose);
// Every connector that can leave does, and the system's lists drop them all;
// false when one refused a write.
[[nodiscard]] bool RemoveEquipmentFromSystem(RVHandle equipment, Discipline discipline, const MEPSystemRecord& system);
// Connectors of the discipline in no existing system whose family is the
// system's or the general one; the number appended.
int32_t FindConnectorsForSystem(const RVMEPEquipmentObj& equipment, Discipline discipline,
                                const MEPSystemRecord& system, std::vector<RVHandle>& out);
// Clears the primary flag of the connector's siblings of its kind and says
// so to the user; false when one could not be cleared.
[[nodiscard]] bool ClearOtherPrimaryConnectors(RVHandle connector);
// The parametric object whose group holds the connector, or null for a
// connector that stands alone.
RVHandle HoldingEquipment(RVHandle connector);
// Takes every connector of a device out of its system and redraws the
// circuits it was part of; as above, false when a connector or a circuit
// refused a write.
[[nodiscard]] bool RemoveDeviceFromSystems(RVHandle device);

}  // namespace Norvaskel
