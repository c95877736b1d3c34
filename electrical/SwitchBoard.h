#pragma once
#include "electrical/panels/PanelParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_SwitchBoard".
class SwitchBoard : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{965E0380-6443-4C09-B165-1A5AA8899175}");

    explicit SwitchBoard(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_SwitchBoard", 1, SwitchBoardTables()) {}
};

}  // namespace Norvaskel
