#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Pipe Flexible Segment Tool".
class PipeFlexibleSegment_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3BFB4DE4-32A3-461E-BFFA-CE47C540F29E}");

    explicit PipeFlexibleSegment_DefTool(HostCallback* callback)
        : RVExtensionTool(callback, "tz_Pipe Flexible Segment Tool", 1) {}
};

}  // namespace Norvaskel
