#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_OtherElectricalDevice".
class OtherElectricalDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{17422C88-454B-4CB1-B8B0-540CB5612945}");

    explicit OtherElectricalDevice(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_OtherElectricalDevice", 1) {}
};

}  // namespace Norvaskel
