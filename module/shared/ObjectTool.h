#pragma once
// A tool as the host registers it: its identity (GUID, universal name and
// version: `Kinds::<Kind>::Tool` for the tool that places a kind, else a
// `ToolIdentity`) and the event sink it makes on the host's first request
// (none for `void`: the host's own tool does the work). A tool is one alias
// of these templates; the line tools of the path objects bind their sink to
// the kind and discipline they draw (`DisciplineTool_EventSink`).
#include <cstdint>
#include <type_traits>

#include "core/host/UniversalName.h"
#include "core/kinds/Kind.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// The identity of a tool that places no kind of the module's.
template <RVGUID id, UniversalName universalName, int32_t version>
struct ToolIdentity {
    static constexpr RVGUID kID = id;
    static constexpr const char* kName = universalName.text;
    static constexpr int32_t kVersion = version;
};

template <RegisteredKind Tool, class EventSink = void>
class ObjectTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = Tool::kID;

    explicit ObjectTool(HostCallback* callback) : RVExtensionTool(callback, Tool::kName, Tool::kVersion) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        if constexpr (std::is_void_v<EventSink>)
            return nullptr;
        else
            return new EventSink(context);
    }
};

// A tool whose every action is one click.
template <RegisteredKind Tool, class EventSink>
class OneClickTool : public ObjectTool<Tool, EventSink> {
public:
    using ObjectTool<Tool, EventSink>::ObjectTool;

    int32_t GetPointsPerAction() override { return 1; }
};

// A tool sink of the family `Base` that draws objects of `Kind`.
template <class Base, NamedKind Kind>
class ObjectTool_EventSink final : public Base {
public:
    explicit ObjectTool_EventSink(HostCallback* context) : Base(context, Kind::kName) {}
};

// A tool sink of the family `Base` that draws objects of `Kind` for `discipline`.
template <class Base, NamedKind Kind, Discipline discipline>
class DisciplineTool_EventSink final : public Base {
public:
    explicit DisciplineTool_EventSink(HostCallback* context) : Base(context, Kind::kName, discipline) {}
};

// The tool of `Kind` (`Kind::Tool`), whose sink of the family `Base` draws it.
template <class Base, NamedKind Kind, Discipline discipline>
using DisciplineTool = ObjectTool<typename Kind::Tool, DisciplineTool_EventSink<Base, Kind, discipline>>;

}  // namespace Norvaskel
