#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_MEP Segment Label Tool".
class CMEPLabelToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4B70C9FF-E795-41D2-B00D-25CA89E83970}");

    explicit CMEPLabelToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_MEP Segment Label Tool", 1) {}
};

}  // namespace Norvaskel
