#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_PlumbingFixture TOOL".
class PlumbingFixtureDefTool : public PointTool<"NK_PlumbingFixture"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D5006FA4-7877-42EA-97C2-7C079064EB33}");

    explicit PlumbingFixtureDefTool(HostCallback* callback) : PointTool(callback, "tz_PlumbingFixture TOOL") {}
};

}  // namespace Norvaskel
