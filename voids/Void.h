#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Void".
class Void : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7FDD5002-299A-4113-82C6-AD4161CBAFB6}");

    explicit Void(HostCallback* callback) : RVExtensionParametric(callback, "NK_Void", 1) {}
};

}  // namespace Norvaskel
