#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "ConvertToArrayObject".
class CMenu_ConvertToArrayObject : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{54280850-E827-459D-B3A9-F8E19C947FD3}");

    explicit CMenu_ConvertToArrayObject(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToArrayObject", 1) {}
};

}  // namespace Norvaskel
