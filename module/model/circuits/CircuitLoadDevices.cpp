/*
 * Counts the objects that load a circuit by asking each one's electrical device type and skipping
 * the pass-through types of the circuit's kind.
 */
#include "model/circuits/CircuitLoadDevices.h"

#include <algorithm>

#include "core/records/ElectricalDeviceTypes.h"

namespace Norvaskel {

int32_t CountCircuitLoadDevices(const std::vector<RVHandle>& objects, bool data) {
    return static_cast<int32_t>(std::count_if(objects.begin(), objects.end(), [data](RVHandle object) {
        using enum ElectricalDeviceType;
        const ElectricalDeviceType type = GetElectricalDeviceType(object);
        // A data circuit skips only data switches, so a junction box on a data circuit still
        // counts; a power circuit skips junction boxes and switches.
        return data ? type != kDataSwitch : type != kJunctionBox && type != kSwitch;
    }));
}

}  // namespace Norvaskel
