#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_PlumbingFixture TOOL".
class PlumbingFixtureDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D5006FA4-7877-42EA-97C2-7C079064EB33}");

    explicit PlumbingFixtureDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_PlumbingFixture TOOL", 1) {}
};

}  // namespace Norvaskel
