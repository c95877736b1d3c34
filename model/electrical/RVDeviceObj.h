#pragma once
// The wrapper of an electrical device object for the length of one host
// event: equipment of the electrical discipline that knows its device type.
#include <cstdint>

#include "model/equipment/RVMEPEquipmentObj.h"

namespace Norvaskel {

class RVDeviceObj : public RVMEPEquipmentObj {
public:
    explicit RVDeviceObj(RVHandle object);

    int32_t GetDeviceType() const { return m_deviceType; }

    // Places the device on its reference level, takes the second symbol's
    // control point home when there is no second symbol, regenerates it and
    // redraws the circuits its connectors belong to, and those they left.
    int32_t Reset() override;

protected:
    int32_t m_deviceType;
};

}  // namespace Norvaskel
