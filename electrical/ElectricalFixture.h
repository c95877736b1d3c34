#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalFixture".
class ElectricalFixture : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B031CCB3-2DD6-482E-800E-808C2D41A4F9}");

    explicit ElectricalFixture(HostCallback* callback) : RVExtensionParametric(callback, "NK_ElectricalFixture", 1) {}
};

}  // namespace Norvaskel
