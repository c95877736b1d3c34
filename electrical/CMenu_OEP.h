#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "OEP".
class CMenu_OEP : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{39B7BCE7-1997-44CA-9FDF-939DA6AB4246}");

    explicit CMenu_OEP(HostCallback* callback) : RVExtensionMenu(callback, "OEP", 1) {}
};

}  // namespace Norvaskel
