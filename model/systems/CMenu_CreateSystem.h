#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "CreateSystem".
class CMenu_CreateSystem : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{061F3D43-3CC5-431C-AFF8-470F24B7A4C0}");

    explicit CMenu_CreateSystem(HostCallback* callback) : RVExtensionMenu(callback, "CreateSystem", 0) {}
};

}  // namespace Norvaskel
