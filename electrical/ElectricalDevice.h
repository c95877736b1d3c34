#pragma once
#include "rvfc/RVExtension.h"

namespace MEP::Electrical {

// Parametric object "NK_ElectricalDevice".
class ElectricalDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5C9BCBF1-B716-42DF-B1E6-E6FAC7766C21}");

    explicit ElectricalDevice(HostCallback* callback) : RVExtensionParametric(callback, "NK_ElectricalDevice", 1) {}
};

}  // namespace MEP::Electrical
