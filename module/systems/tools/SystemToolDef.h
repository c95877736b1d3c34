#pragma once
// The tool of one discipline's systems, version 0: one click adds or removes
// one piece of equipment, through the discipline's event sink.
#include <cstdint>

#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class EventSink>
class SystemToolDef : public RVFC::RVExtensionTool {
public:
    SystemToolDef(HostCallback* callback, const char* universalName) : RVExtensionTool(callback, universalName, 0) {}

    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

}  // namespace Norvaskel
