#pragma once
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Lining".
class LiningObject : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F55AEADC-5C6A-4243-AFC8-8407009A07CD}");

    explicit LiningObject(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_Lining", 0, LiningObjectTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new LiningObject_EventSink(context);
    }
};

}  // namespace Norvaskel
