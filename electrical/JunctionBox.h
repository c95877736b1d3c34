#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Junctionbox".
class JunctionBox : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3EB47683-AB54-4DFF-A15A-4CE2A7183E97}");

    explicit JunctionBox(HostCallback* callback) : RVExtensionParametric(callback, "NK_Junctionbox", 1) {}
};

}  // namespace Norvaskel
