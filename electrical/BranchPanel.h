#pragma once
#include "electrical/panels/PanelParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_BranchPanel".
class BranchPanel : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{03D68E85-F92E-45EF-A0BB-4D7D32E3DD9A}");

    explicit BranchPanel(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_BranchPanel", 1, BranchPanelTables()) {}
};

}  // namespace Norvaskel
