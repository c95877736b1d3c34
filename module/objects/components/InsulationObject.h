#pragma once
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Insulation".
class InsulationObject : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FFAD6B5F-9C9C-4956-A0B1-56A1FCFF0A1A}");

    explicit InsulationObject(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_Insulation", 0, InsulationObjectTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new InsulationObject_EventSink(context);
    }
};

}  // namespace Norvaskel
