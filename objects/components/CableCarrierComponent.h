#pragma once
#include "objects/components/ComponentParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierComponent".
class CableCarrierComponent : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{91B3538A-5580-4CE7-BE2B-4BA39CF86D0C}");

    explicit CableCarrierComponent(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_CablecarrierComponent", 1, CableCarrierComponentTables()) {}
};

}  // namespace Norvaskel
