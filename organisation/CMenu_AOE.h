#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "Organisation - Objects".
class CMenu_AOE : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DCB140CD-5D69-4782-80A4-F7AB54F0B2E6}");

    explicit CMenu_AOE(HostCallback* callback) : RVExtensionMenu(callback, "Organisation - Objects", 1) {}
};

}  // namespace Norvaskel
