#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CommunicationDevice".
class CommunicationDevice : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D7145A7-E5B1-4D81-923B-84342AE06DAB}");

    explicit CommunicationDevice(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_CommunicationDevice", 1) {}
};

}  // namespace Norvaskel
