#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PanelDiagram".
class PanelDiagram : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5F0C2196-C095-4CE8-A50D-86BAADC98E8F}");

    explicit PanelDiagram(HostCallback* callback) : RVExtensionParametric(callback, "NK_PanelDiagram", 1) {}
};

}  // namespace Norvaskel
