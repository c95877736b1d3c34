#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_ClassLegend".
class CClassLegendObj : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{0A68164D-970B-4060-BA2D-28291A257245}");

    explicit CClassLegendObj(HostCallback* callback) : RVExtensionParametric(callback, "NK_ClassLegend", 1) {}
};

}  // namespace Norvaskel
