#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_SecurityDevice".
class SecurityDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{71B98C3A-FF70-40AE-BB35-DF4A9D7B3C65}");

    explicit SecurityDevice(HostCallback* callback) : RVExtensionParametric(callback, "NK_SecurityDevice", 1) {}
};

}  // namespace Norvaskel
