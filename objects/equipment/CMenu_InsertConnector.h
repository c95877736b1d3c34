#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "InsertConnector".
class CMenu_InsertConnector : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E39C16D0-785E-4AB2-B68F-F3C89317FAC9}");

    explicit CMenu_InsertConnector(HostCallback* callback) : RVExtensionMenu(callback, "InsertConnector", 0) {}
};

}  // namespace Norvaskel
