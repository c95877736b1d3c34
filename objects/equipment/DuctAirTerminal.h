#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_AirTerminal".
class DuctAirTerminal : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{1AE0940E-A32A-4E7A-9685-452EACF37C92}");

    explicit DuctAirTerminal(HostCallback* callback) : RVExtensionParametric(callback, "NK_AirTerminal", 1) {}
};

}  // namespace Norvaskel
