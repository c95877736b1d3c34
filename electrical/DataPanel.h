#pragma once
#include "electrical/panels/PanelParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DataPanel".
class DataPanel : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C588539F-30B6-4D22-AAEC-1BFEE385C66B}");

    explicit DataPanel(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_DataPanel", 1, DataPanelTables()) {}
};

}  // namespace Norvaskel
