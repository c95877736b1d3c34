#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_ClassLegend Tool".
class CClassLegendObj_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7EFC1787-4343-4CED-B92A-0DD738C85235}");

    explicit CClassLegendObj_DefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_ClassLegend Tool", 1) {}
};

}  // namespace Norvaskel
