#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ManageOperationArea".
class CMenu_ManageOA : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3697CAAA-2FE2-4977-8EB2-CD0E17CBC6B0}");

    explicit CMenu_ManageOA(HostCallback* callback) : RVExtensionMenu(callback, "ManageOperationArea", 0) {}
};

}  // namespace Norvaskel
