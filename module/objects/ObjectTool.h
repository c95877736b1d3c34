#pragma once
// The tools that draw objects through an event sink of their own: the
// extension of version 1 makes the sink on the host's first request. A tool
// is this template with its own GUID and universal name; the line tools of
// the path objects bind their sink to the object and discipline they draw
// (`DisciplineTool_EventSink`).
#include "core/host/UniversalName.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class EventSink>
class ObjectTool : public RVFC::RVExtensionTool {
public:
    ObjectTool(HostCallback* callback, const char* universalName) : RVExtensionTool(callback, universalName, 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

// A tool sink of the family `Base` that draws `objectName` for `discipline`.
template <class Base, UniversalName objectName, Discipline discipline>
class DisciplineTool_EventSink final : public Base {
public:
    explicit DisciplineTool_EventSink(HostCallback* context) : Base(context, objectName.text, discipline) {}
};

}  // namespace Norvaskel
