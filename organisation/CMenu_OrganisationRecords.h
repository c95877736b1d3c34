#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "Organisation - Records".
class CMenu_OrganisationRecords : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F3D303B0-9785-46B8-982E-5540ABBD1B2B}");

    explicit CMenu_OrganisationRecords(HostCallback* callback)
        : RVExtensionMenu(callback, "Organisation - Records", 1) {}
};

}  // namespace Norvaskel
