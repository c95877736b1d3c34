#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Cable Carrier Tool".
class CCableCarrierToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{19C3D055-C9B5-4190-BAF6-7E08F064C951}");

    explicit CCableCarrierToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_Cable Carrier Tool", 1) {}
};

}  // namespace Norvaskel
