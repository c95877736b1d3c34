#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "NK_CW_Zultane".
class CMenu_CreateWorkspace_Zultane : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B3F4AECD-B30A-466F-8C54-233D70B8A300}");

    explicit CMenu_CreateWorkspace_Zultane(HostCallback* callback) : RVExtensionMenu(callback, "NK_CW_Zultane", 1) {}
};

}  // namespace Norvaskel
