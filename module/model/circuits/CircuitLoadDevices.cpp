#include "model/circuits/CircuitLoadDevices.h"

#include <algorithm>

#include "core/records/ElectricalDeviceTypes.h"

namespace Norvaskel {
namespace {

constexpr int32_t kElectricalSwitch = 3;
constexpr int32_t kJunctionBox = 15;
constexpr int32_t kDataSwitch = 16;

}  // namespace

int32_t CountCircuitLoadDevices(const std::vector<RVHandle>& objects, bool data) {
    return static_cast<int32_t>(std::count_if(objects.begin(), objects.end(), [data](RVHandle object) {
        const int32_t type = GetElectricalDeviceType(object);
        return data ? type != kDataSwitch : type != kJunctionBox && type != kElectricalSwitch;
    }));
}

}  // namespace Norvaskel
