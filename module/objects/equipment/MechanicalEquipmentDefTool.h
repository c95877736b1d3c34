#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_MechanicalEquipment".
class MechanicalEquipmentDefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit MechanicalEquipmentDefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_MechanicalEquipment") {}
};

// Tool "tz_MechanicalEquipment TOOL".
class MechanicalEquipmentDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C308D815-9330-441D-A97D-573A24DA6FE0}");

    explicit MechanicalEquipmentDefTool(HostCallback* callback)
        : RVExtensionTool(callback, "tz_MechanicalEquipment TOOL", 1) {}

    // One click places the object.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new MechanicalEquipmentDefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
