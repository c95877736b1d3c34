#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "MEPSizing".
class CMenu_DuctSizing : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{096A39F9-5B7F-466B-B817-D62D29707324}");

    explicit CMenu_DuctSizing(HostCallback* callback) : RVExtensionMenu(callback, "MEPSizing", 0) {}
};

}  // namespace Norvaskel
