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

protected:
    int32_t m_deviceType;
};

}  // namespace Norvaskel
