#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ConvertToMEPComponentGroup".
class CMenu_ConvertToMEPComponentGroup : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9C2CE597-98AC-4239-B033-04646C4CC3FC}");

    explicit CMenu_ConvertToMEPComponentGroup(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToMEPComponentGroup", 0) {}
};

}  // namespace Norvaskel
