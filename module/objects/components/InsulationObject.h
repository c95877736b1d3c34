#pragma once
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_Insulation".
class InsulationObject : public SinkParametric<InsulationObject_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FFAD6B5F-9C9C-4956-A0B1-56A1FCFF0A1A}");

    explicit InsulationObject(HostCallback* callback)
        : SinkParametric(callback, "NK_Insulation", 0, InsulationObjectTables()) {}
};

}  // namespace Norvaskel
