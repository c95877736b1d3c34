#pragma once
// The wrapper of an electrical device object for the length of one host
// event: equipment of the electrical discipline that knows its device type.
#include <cstdint>

#include "core/kinds/Electrical.h"
#include "model/equipment/RVMEPEquipmentObj.h"

namespace Norvaskel {

class RVDeviceObj : public RVMEPEquipmentObj {
public:
    explicit RVDeviceObj(RVHandle object);

    ElectricalDeviceType GetDeviceType() const { return m_deviceType; }

    // Places the device on its reference level, shows the second symbol's
    // control point only with a second symbol (taking it home without one),
    // regenerates it, draws a box of its size when it has no symbol, and
    // redraws the circuits its connectors belong to, and those they left.
    // Always 0.
    int32_t Reset() override;

private:
    void ApplySecondSymbol();
    void DrawFallbackBox() const;

protected:
    ElectricalDeviceType m_deviceType;
};

}  // namespace Norvaskel
