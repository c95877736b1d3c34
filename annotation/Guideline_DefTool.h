#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Guideline Tool".
class Guideline_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{858AF12B-0A62-487F-89E2-6942576E2889}");

    explicit Guideline_DefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_Guideline Tool", 1) {}
};

}  // namespace Norvaskel
