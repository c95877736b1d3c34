#include "electrical/devices/RVDeviceObj.h"

#include "electrical/devices/ElectricalDeviceTypes.h"

namespace Norvaskel {

RVDeviceObj::RVDeviceObj(RVHandle object) : RVMEPEquipmentObj(object), m_deviceType(ElectricalDeviceType::kGeneric) {
    m_discipline = EquipmentDiscipline::kElectrical;
}

}  // namespace Norvaskel
