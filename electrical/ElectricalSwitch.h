#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalSwitch".
class ElectricalSwitch : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8B350651-BE94-42D2-8001-4CF829FC26DF}");

    explicit ElectricalSwitch(HostCallback* callback) : RVExtensionParametric(callback, "NK_ElectricalSwitch", 1) {}
};

}  // namespace Norvaskel
