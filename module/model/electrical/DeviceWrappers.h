#pragma once
// The wrappers of the device types other than the panels: each is the
// device wrapper with its own device type code.
#include "model/electrical/RVDeviceObj.h"

namespace Norvaskel {

template <int32_t Code>
class RVTypedDeviceObj : public RVDeviceObj {
public:
    explicit RVTypedDeviceObj(RVHandle object) : RVDeviceObj(object) { m_deviceType = Code; }
};

using RVFixtureObj = RVTypedDeviceObj<1>;
using RVLightingFixtureObj = RVTypedDeviceObj<2>;
using RVCommunicationObj = RVTypedDeviceObj<5>;
using RVDataObj = RVTypedDeviceObj<6>;
using RVFireAlarmObj = RVTypedDeviceObj<7>;
using RVNurseCallObj = RVTypedDeviceObj<8>;
using RVSecurityObj = RVTypedDeviceObj<9>;
using RVTelephoneObj = RVTypedDeviceObj<10>;
using RVOtherObj = RVTypedDeviceObj<11>;
using RVJunctionBoxObj = RVTypedDeviceObj<15>;
using RVDataSwitchObj = RVTypedDeviceObj<16>;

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
