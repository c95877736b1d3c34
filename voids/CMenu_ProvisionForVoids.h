#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ProvisionForVoids".
class CMenu_ProvisionForVoids : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{0CD95554-9CD6-4737-A3DD-9B3C06BA2DA2}");

    explicit CMenu_ProvisionForVoids(HostCallback* callback) : RVExtensionMenu(callback, "ProvisionForVoids", 1) {}
};

}  // namespace Norvaskel
