#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Radiator".
class CRadiatorObj : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF8D0358-7998-4F26-89E4-DAC521F57527}");

    explicit CRadiatorObj(HostCallback* callback) : RVExtensionParametric(callback, "NK_Radiator", 1) {}
};

}  // namespace Norvaskel
