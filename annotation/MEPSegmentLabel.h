#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_MEPLabel".
class MEPSegmentLabel : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{825BBA02-DE64-4B80-85D5-414EF37D83DA}");

    explicit MEPSegmentLabel(HostCallback* callback) : RVExtensionParametric(callback, "NK_MEPLabel", 2) {}
};

}  // namespace Norvaskel
