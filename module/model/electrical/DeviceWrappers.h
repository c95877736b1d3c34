#pragma once
// The wrappers of the device types other than the panels: each is the
// device wrapper with its own device type.
#include "model/electrical/RVDeviceObj.h"

namespace Norvaskel {

template <ElectricalDeviceType type>
class RVTypedDeviceObj : public RVDeviceObj {
public:
    explicit RVTypedDeviceObj(RVHandle object) : RVDeviceObj(object) { m_deviceType = type; }
};

using RVFixtureObj = RVTypedDeviceObj<ElectricalDeviceType::kFixture>;
using RVLightingFixtureObj = RVTypedDeviceObj<ElectricalDeviceType::kLightingFixture>;
using RVCommunicationObj = RVTypedDeviceObj<ElectricalDeviceType::kCommunication>;
using RVDataObj = RVTypedDeviceObj<ElectricalDeviceType::kData>;
using RVFireAlarmObj = RVTypedDeviceObj<ElectricalDeviceType::kFireAlarm>;
using RVNurseCallObj = RVTypedDeviceObj<ElectricalDeviceType::kNurseCall>;
using RVSecurityObj = RVTypedDeviceObj<ElectricalDeviceType::kSecurity>;
using RVTelephoneObj = RVTypedDeviceObj<ElectricalDeviceType::kTelephone>;
using RVOtherObj = RVTypedDeviceObj<ElectricalDeviceType::kOther>;
using RVJunctionBoxObj = RVTypedDeviceObj<ElectricalDeviceType::kJunctionBox>;
using RVDataSwitchObj = RVTypedDeviceObj<ElectricalDeviceType::kDataSwitch>;

// A switch is numbered at its first reset: one more than the highest number
// of the drawing's switches.
class RVElectricalSwitchObj : public RVDeviceObj {
public:
    explicit RVElectricalSwitchObj(RVHandle object);

    int32_t Reset() override;
    int32_t GetSwitchType() const { return m_switchType; }
    TXString GetCustomType() const { return m_customType; }
    int32_t GetSwitchID() const { return m_switchID; }

private:
    int32_t m_switchID = -1;
    int32_t m_switchType = 10;
};

// Takes the switch's number away, so that its next reset numbers it anew (a
// new or copied switch); false when it could not be cleared.
[[nodiscard]] bool ClearSwitchID(RVHandle object);

}  // namespace Norvaskel
