#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DataDevice".
class DataDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7EA05158-9B28-4329-8624-664B26F4BF22}");

    explicit DataDevice(HostCallback* callback) : RVExtensionParametric(callback, "NK_DataDevice", 1) {}
};

}  // namespace Norvaskel
