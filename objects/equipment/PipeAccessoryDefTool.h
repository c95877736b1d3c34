#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_PipeAccessory TOOL".
class PipeAccessoryDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B6C7099C-293D-406F-AEFF-0800939AE943}");

    explicit PipeAccessoryDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_PipeAccessory TOOL", 1) {}
};

}  // namespace Norvaskel
