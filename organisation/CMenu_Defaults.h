#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "NK_Defaults".
class CMenu_Defaults : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EAB4F8EE-4CEA-46D2-B0E6-7C031771CA5C}");

    explicit CMenu_Defaults(HostCallback* callback) : RVExtensionMenu(callback, "NK_Defaults", 0) {}
};

}  // namespace Norvaskel
