#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_MechanicalEquipment".
class MechanicalEquipment : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{AD84446F-1CE4-4E90-B8F1-CFF8B64425C7}");

    explicit MechanicalEquipment(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_MechanicalEquipment", 1) {}
};

}  // namespace Norvaskel
