#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_SymbolObject".
class SymbolObject : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9CC54FE5-67A6-4248-8E2A-5070EB5436BD}");

    explicit SymbolObject(HostCallback* callback) : RVExtensionParametric(callback, "NK_SymbolObject", 1) {}
};

}  // namespace Norvaskel
