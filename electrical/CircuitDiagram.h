#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CircuitDiagram".
class CircuitDiagram : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E02E920B-D17A-4467-9E27-62366B30082F}");

    explicit CircuitDiagram(HostCallback* callback) : RVExtensionParametric(callback, "NK_CircuitDiagram", 1) {}
};

}  // namespace Norvaskel
