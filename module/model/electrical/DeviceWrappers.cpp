/*
 * Numbers electrical switches. The wrapper reads its switch number and type when it is built. Its
 * reset gives an unnumbered switch (-1) one more than the highest number among the drawing's
 * switch objects, writes that number, then runs the device reset. ClearSwitchID writes -1, so the
 * next reset numbers the switch again.
 */
#include "model/electrical/DeviceWrappers.h"

#include <algorithm>
#include <vector>

#include "IParametricEventSink.h"
#include "core/host/ObjectCollector.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "model/electrical/DeviceParams.h"

namespace Norvaskel {
namespace {

int32_t HighestSwitchID() {
    ObjectCollector collector;
    std::vector<RVHandle> switches;
    collector.CollectByTypesAndNames(switches, RVTraversal::kAllDrawing, {RVObjectType::kParametric},
                                     {TXString(Kinds::ElectricalSwitch::kName)});
    // Starts at 0, so with no switches, or only unnumbered ones (-1), the first switch gets 1;
    // switches holding 3 and 7 give 7, and the next number is 8.
    int32_t highest = 0;
    for (RVHandle object : switches)
        highest = std::max(highest, RVFC::RVObjects::RVParametricObj(object).Get(DeviceParam::kSwitchID));
    return highest;
}

}  // namespace

RVElectricalSwitchObj::RVElectricalSwitchObj(RVHandle object)
    : RVDeviceObj(object),
      m_switchID(Get(DeviceParam::kSwitchID)),
      m_switchType(static_cast<int32_t>(Get(SharedParam::kType).ToInteger())) {
    m_deviceType = ElectricalDeviceType::kSwitch;
}

int32_t RVElectricalSwitchObj::Reset() {
    if (m_switchID == -1) {
        m_switchID = HighestSwitchID() + 1;
        if (!Set(DeviceParam::kSwitchID, m_switchID)) return RVRecalculateResult::kFailed;
    }
    return RVDeviceObj::Reset();
}

bool ClearSwitchID(RVHandle object) { return RVFC::RVObjects::RVParametricObj(object).Set(DeviceParam::kSwitchID, -1); }

}  // namespace Norvaskel
