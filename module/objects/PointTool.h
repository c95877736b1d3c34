#pragma once
// The tool of an object type that the host's default point tool places: one
// click places one object of the type named by `objectName`. A tool whose
// event sink must carry a name of its own passes that sink.
#include <cstdint>

#include "objects/ObjectTool.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

template <UniversalName objectName>
class PointTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit PointTool_EventSink(HostCallback* context) : RVToolDefaultPoint_EventSink(context, objectName.text) {}
};

template <UniversalName objectName, class EventSink = PointTool_EventSink<objectName>>
class PointTool : public ObjectTool<EventSink> {
public:
    using ObjectTool<EventSink>::ObjectTool;

    int32_t GetPointsPerAction() override { return 1; }
};

}  // namespace Norvaskel
