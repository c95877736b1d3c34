#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DataSwitch".
class DataSwitch : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DB3FAEF7-C2AA-4894-8ED8-D695B69D8931}");

    explicit DataSwitch(HostCallback* callback) : RVExtensionParametric(callback, "NK_DataSwitch", 1) {}
};

}  // namespace Norvaskel
