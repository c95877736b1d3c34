#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Guideline".
class Guideline : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{335F507B-61E7-4822-B960-820FC857947C}");

    explicit Guideline(HostCallback* callback) : RVExtensionParametric(callback, "NK_Guideline", 1) {}
};

}  // namespace Norvaskel
