#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PipeAccessory".
class PipeAccessory : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A60EFB88-307E-4601-AC6B-D7DDFB05C2CB}");

    explicit PipeAccessory(HostCallback* callback) : RVExtensionParametric(callback, "NK_PipeAccessory", 1) {}
};

}  // namespace Norvaskel
