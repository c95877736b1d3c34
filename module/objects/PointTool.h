#pragma once
// The tool of an object type that the host's default point tool places: one
// click places one object of the type named by `objectName`. A type's tool
// is this template with the tool's own GUID and universal name; a tool whose
// event sink must carry a name of its own passes that sink.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// A universal name as a template argument.
template <std::size_t N>
struct ObjectName {
    constexpr ObjectName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT(google-explicit-constructor)
    char text[N];
};

template <ObjectName objectName>
class PointTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit PointTool_EventSink(HostCallback* context) : RVToolDefaultPoint_EventSink(context, objectName.text) {}
};

template <ObjectName objectName, class EventSink = PointTool_EventSink<objectName>>
class PointTool : public RVFC::RVExtensionTool {
public:
    PointTool(HostCallback* callback, const char* universalName) : RVExtensionTool(callback, universalName, 1) {}

    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

}  // namespace Norvaskel
