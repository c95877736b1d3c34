#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_FireAlarmDevice".
class FireAlarmDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4AE7A9AB-0D39-4DFA-8BB0-2DBD9F672585}");

    explicit FireAlarmDevice(HostCallback* callback) : RVExtensionParametric(callback, "NK_FireAlarmDevice", 1) {}
};

}  // namespace Norvaskel
