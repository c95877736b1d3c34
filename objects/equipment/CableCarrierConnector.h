#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CableCarrierConnector".
class CableCarrierConnector : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}");

    explicit CableCarrierConnector(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_CableCarrierConnector", 1) {}
};

}  // namespace Norvaskel
