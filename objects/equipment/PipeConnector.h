#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PipeConnector".
class PipeConnector : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{15AC2763-746E-4DB7-BFE5-0273D3551182}");

    explicit PipeConnector(HostCallback* callback) : RVExtensionParametric(callback, "NK_PipeConnector", 2) {}
};

}  // namespace Norvaskel
