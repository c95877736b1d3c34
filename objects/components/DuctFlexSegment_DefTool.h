#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Duct Flexible Segment Tool".
class DuctFlexSegment_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{237360BF-8597-4370-97E2-677665BC2485}");

    explicit DuctFlexSegment_DefTool(HostCallback* callback)
        : RVExtensionTool(callback, "tz_Duct Flexible Segment Tool", 1) {}
};

}  // namespace Norvaskel
