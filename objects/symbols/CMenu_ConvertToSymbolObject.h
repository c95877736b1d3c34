#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ConvertToSymbolObject".
class CMenu_ConvertToSymbolObject : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9CEAF2B0-5BDC-49EC-9860-27BC7DA6AFCD}");

    explicit CMenu_ConvertToSymbolObject(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToSymbolObject", 1) {}
};

}  // namespace Norvaskel
