#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "PipingSettings".
class CMenu_PipingSettings : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{722D8A7B-71BE-4E7B-81BD-165EE7FC68A3}");

    explicit CMenu_PipingSettings(HostCallback* callback) : RVExtensionMenu(callback, "PipingSettings", 4) {}
};

}  // namespace Norvaskel
