#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DuctAccessory".
class DuctAccessory : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{71EFDB05-6149-49CD-893A-ACB64E6E13B7}");

    explicit DuctAccessory(HostCallback* callback) : RVExtensionParametric(callback, "NK_DuctAccessory", 1) {}
};

}  // namespace Norvaskel
