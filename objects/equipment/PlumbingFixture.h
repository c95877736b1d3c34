#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PlumbingFixture".
class PlumbingFixture : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{882701E3-A24D-411A-9F7E-CB87E7F94F22}");

    explicit PlumbingFixture(HostCallback* callback) : RVExtensionParametric(callback, "NK_PlumbingFixture", 1) {}
};

}  // namespace Norvaskel
