#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalCircuit".
class ElectricalCircuit : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5A6C4BE9-F63E-449A-B1D7-E018D86C87F0}");

    explicit ElectricalCircuit(HostCallback* callback) : RVExtensionParametric(callback, "NK_ElectricalCircuit", 1) {}
};

}  // namespace Norvaskel
