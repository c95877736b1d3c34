#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ReplaceSymbol".
class CMenu_ReplaceSymbol : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B0D1E753-FE28-452D-8997-64B259D4C83C}");

    explicit CMenu_ReplaceSymbol(HostCallback* callback) : RVExtensionMenu(callback, "ReplaceSymbol", 1) {}
};

}  // namespace Norvaskel
