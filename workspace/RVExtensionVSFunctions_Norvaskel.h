#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Script routine library "NK_VSRoutines".
class RVExtensionVSFunctions_Norvaskel : public RVFC::RVExtensionVSFunctions {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EBA777AA-3E35-483F-B9E7-2697E46432AC}");

    explicit RVExtensionVSFunctions_Norvaskel(HostCallback* callback)
        : RVExtensionVSFunctions(callback, "NK_VSRoutines", 1) {}
};

}  // namespace Norvaskel
