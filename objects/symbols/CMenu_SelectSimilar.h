#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Menu command "NK_SelectSimilar".
class CMenu_SelectSimilar : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7E6BF3B1-5AC4-4C60-A88C-8C4394EEAD40}");

    explicit CMenu_SelectSimilar(HostCallback* callback) : RVExtensionMenu(callback, "NK_SelectSimilar", 0) {}
};

}  // namespace Norvaskel
