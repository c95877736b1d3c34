#pragma once
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_Lining".
class LiningObject : public SinkParametric<LiningObject_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F55AEADC-5C6A-4243-AFC8-8407009A07CD}");

    explicit LiningObject(HostCallback* callback) : SinkParametric(callback, "NK_Lining", 0, LiningObjectTables()) {}
};

}  // namespace Norvaskel
