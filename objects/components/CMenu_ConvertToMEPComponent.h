#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ConvertToMEPComponent".
class CMenu_ConvertToMEPComponent : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{743EE048-AC90-4CB7-9338-6C6B34F29D4B}");

    explicit CMenu_ConvertToMEPComponent(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToMEPComponent", 0) {}
};

}  // namespace Norvaskel
