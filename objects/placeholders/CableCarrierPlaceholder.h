#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierPlaceholder".
class CableCarrierPlaceholder : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{986E9802-C00A-456A-BD3F-49447F0E9D75}");

    explicit CableCarrierPlaceholder(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_CablecarrierPlaceholder", 1) {}
};

}  // namespace Norvaskel
