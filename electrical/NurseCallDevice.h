#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_NurseCallDevice".
class NurseCallDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{512D8527-3E7F-445F-96DC-5EDAAA7D627A}");

    explicit NurseCallDevice(HostCallback* callback) : RVExtensionParametric(callback, "NK_NurseCallDevice", 1) {}
};

}  // namespace Norvaskel
