#include "model/electrical/DeviceWrappers.h"

#include <algorithm>
#include <vector>

#include "core/host/ObjectCollector.h"
#include "core/records/ElectricalDeviceTypes.h"

namespace Norvaskel {
namespace {

int32_t HighestSwitchID() {
    ObjectCollector collector;
    std::vector<RVHandle> switches;
    collector.CollectByTypesAndNames(switches, RVTraversal::kAllDrawing, {RVObjectType::kParametric},
                                     {TXString("NK_ElectricalSwitch")});
    int32_t highest = 0;
    for (RVHandle object : switches)
        highest = std::max(highest, RVFC::RVObjects::RVParametricObj(object).GetParamInt("SwitchID"));
    return highest;
}

}  // namespace

RVElectricalSwitchObj::RVElectricalSwitchObj(RVHandle object)
    : RVDeviceObj(object),
      m_switchID(GetParamInt("SwitchID")),
      m_switchType(static_cast<int32_t>(GetParamText("Type").ToInteger())) {
    m_deviceType = ElectricalDeviceType::kSwitch;
}

int32_t RVElectricalSwitchObj::Reset() {
    if (m_switchID == -1) {
        m_switchID = HighestSwitchID() + 1;
        SetParamInt("SwitchID", m_switchID);
    }
    return RVDeviceObj::Reset();
}

void ClearSwitchID(RVHandle object) { RVFC::RVObjects::RVParametricObj(object).SetParamInt("SwitchID", -1); }

}  // namespace Norvaskel
