#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_TelephoneDevice".
class TelephoneDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F06C5CF6-BEB9-4D67-AC01-F1745077F373}");

    explicit TelephoneDevice(HostCallback* callback) : RVExtensionParametric(callback, "NK_TelephoneDevice", 1) {}
};

}  // namespace Norvaskel
