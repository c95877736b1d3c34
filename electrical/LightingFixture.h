#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_LightingFixture".
class LightingFixture : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{47FDF016-881E-4B6A-AE2D-44556DC43DF2}");

    explicit LightingFixture(HostCallback* callback) : RVExtensionParametric(callback, "NK_LightingFixture", 1) {}
};

}  // namespace Norvaskel
