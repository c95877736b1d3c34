#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "tz_ManageInsulation".
class CMenu_ManageInsulation : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{10AF9D73-5927-485F-AFA8-7861374D9B8B}");

    explicit CMenu_ManageInsulation(HostCallback* callback) : RVExtensionMenu(callback, "tz_ManageInsulation", 0) {}
};

}  // namespace Norvaskel
