#pragma once
// A tool as the host registers it: its GUID and universal name, its version
// and the event sink it makes on the host's first request (none for `void`:
// the host's own tool does the work). A tool is one alias of these templates
// with its own identity; the line tools of the path objects bind their sink to
// the object and discipline they draw (`DisciplineTool_EventSink`).
#include <cstdint>
#include <type_traits>

#include "core/host/UniversalName.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <RVGUID id, UniversalName universalName, class EventSink = void, int32_t version = 1>
class ObjectTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = id;

    explicit ObjectTool(HostCallback* callback) : RVExtensionTool(callback, universalName.text, version) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        if constexpr (std::is_void_v<EventSink>)
            return nullptr;
        else
            return new EventSink(context);
    }
};

// A tool whose every action is one click.
template <RVGUID id, UniversalName universalName, class EventSink, int32_t version = 1>
class OneClickTool : public ObjectTool<id, universalName, EventSink, version> {
public:
    using ObjectTool<id, universalName, EventSink, version>::ObjectTool;

    int32_t GetPointsPerAction() override { return 1; }
};

// A tool sink of the family `Base` that draws `objectName`.
template <class Base, UniversalName objectName>
class ObjectTool_EventSink final : public Base {
public:
    explicit ObjectTool_EventSink(HostCallback* context) : Base(context, objectName.text) {}
};

// A tool sink of the family `Base` that draws `objectName` for `discipline`.
template <class Base, UniversalName objectName, Discipline discipline>
class DisciplineTool_EventSink final : public Base {
public:
    explicit DisciplineTool_EventSink(HostCallback* context) : Base(context, objectName.text, discipline) {}
};

template <class Base, RVGUID id, UniversalName universalName, UniversalName objectName, Discipline discipline>
using DisciplineTool = ObjectTool<id, universalName, DisciplineTool_EventSink<Base, objectName, discipline>>;

}  // namespace Norvaskel
