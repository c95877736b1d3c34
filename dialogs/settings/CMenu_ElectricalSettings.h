#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ElectricalSettings".
class CMenu_ElectricalSettings : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{72B0F334-CFC1-4A13-BA27-B7E5B01DC9B8}");

    explicit CMenu_ElectricalSettings(HostCallback* callback) : RVExtensionMenu(callback, "ElectricalSettings", 4) {}
};

}  // namespace Norvaskel
