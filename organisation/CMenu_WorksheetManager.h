#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "NK_WorksheetManager".
class CMenu_WorksheetManager : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{560A82EF-8C62-401D-9399-304C1B0E2C11}");

    explicit CMenu_WorksheetManager(HostCallback* callback) : RVExtensionMenu(callback, "NK_WorksheetManager", 0) {}
};

}  // namespace Norvaskel
