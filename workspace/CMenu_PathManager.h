#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "NK_PathManager".
class CMenu_PathManager : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8F871C5B-D1F7-43C9-A9BC-135378A70B8C}");

    explicit CMenu_PathManager(HostCallback* callback) : RVExtensionMenu(callback, "NK_PathManager", 0) {}
};

}  // namespace Norvaskel
