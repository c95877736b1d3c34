#include "entry/updates/IObjUpdateSupport_Tools.h"

#include "HostExtensionServices.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {
namespace {

struct CreatingTool {
    const char* universalName;
    const char* toolName;
};
// Names compare exactly; electrical devices find their tool by device type.
constexpr CreatingTool kCreatingTools[] = {
    {"NK_DuctConnector", "tz_DuctConnector Tool"},
    {"NK_PipeConnector", "tz_PipeConnector Tool"},
    {"NK_ElectricalConnector", "tz_ElectricalConnector Tool"},
    {"NK_SymbolObject", "tz_SymbolObject Tool"},
    {"NK_ClassLegend", "tz_ClassLegend Tool"},
    {"NK_PlumbingFixture", "tz_PlumbingFixture TOOL"},
    {"NK_PipeAccessory", "tz_PipeAccessory TOOL"},
    {"NK_DuctAccessory", "tz_DuctAccessory TOOL"},
    {"NK_MechanicalEquipment", "tz_MechanicalEquipment TOOL"},
};

TXString CreatingToolOf(const TXString& universalName) {
    for (const CreatingTool& entry : kCreatingTools)
        if (universalName == entry.universalName) return entry.toolName;
    return Norvaskel::GetElectricalDeviceToolName(Norvaskel::GetElectricalDeviceTypeByName(universalName));
}

}  // namespace

void IObjUpdateSupport_Tools::Init(IObjUpdateSupportContext* context) {
    if (context) context->AskForCreatingTools();
}

bool IObjUpdateSupport_Tools::GetCreatingTool(IObjUpdateSupportContext*, TXString& toolName) {
    HostSDK* sdk = gSDK;
    const RVHandle definition = sdk->GetCurrentSymbolDefinition();
    if (!definition) return false;
    const RVFC::RVObjects::RVParametricObj object(sdk->GetFirstMemberObject(definition));
    if (!object) return false;
    const TXString tool = CreatingToolOf(object.GetFormatName());
    RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (tool.IsEmpty() || !services) return false;
    services->SetExtendedPropertyFlag(services->GetObjectCodeId(object.GetHandle()),
                                      RVExtendedProperty::kCreatingToolKnown, true);
    toolName = tool;
    return true;
}

}  // namespace RerureVidez::Extension
