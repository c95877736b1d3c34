#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "DuctingSettings".
class CMenu_DuctSettings : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D622E296-72E3-4E16-AB80-B3CDD7D63556}");

    explicit CMenu_DuctSettings(HostCallback* callback) : RVExtensionMenu(callback, "DuctingSettings", 4) {}
};

}  // namespace Norvaskel
