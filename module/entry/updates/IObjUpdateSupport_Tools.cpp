/*
 * Tells the host which tool creates the object inside the symbol definition being edited. Init
 * asks the host to put that question; GetCreatingTool takes the definition's first member and, if
 * it is parametric, maps its format name to a tool name through the kCreatingTools table, falling
 * back to the electrical device lookup. Only when a tool name is found does it mark the object's
 * creating tool as known and return the name.
 */
#include "entry/updates/IObjUpdateSupport_Tools.h"

#include <array>

#include "HostExtensionServices.h"
#include "core/host/ObjectParameters.h"
#include "core/kinds/Annotation.h"
#include "core/kinds/Connectors.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Symbols.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {
namespace {

namespace Kinds = Norvaskel::Kinds;

struct CreatingTool {
    const char* universalName;
    const char* toolName;
};
// Makes one table entry per kind from its kName and its Tool::kName at compile time, so adding a
// kind to the list below adds its pair.
template <class... Kind>
constexpr std::array<CreatingTool, sizeof...(Kind)> CreatingToolsOf() {
    return {{{Kind::kName, Kind::Tool::kName}...}};
}
// Names compare exactly; electrical devices find their tool by device type.
constexpr auto kCreatingTools =
    CreatingToolsOf<Kinds::DuctConnector, Kinds::PipeConnector, Kinds::ElectricalConnector, Kinds::SymbolObject,
                    Kinds::ClassLegend, Kinds::PlumbingFixture, Kinds::PipeAccessory, Kinds::DuctAccessory,
                    Kinds::MechanicalEquipment>();

TXString CreatingToolOf(const TXString& universalName) {
    for (const CreatingTool& entry : kCreatingTools)
        if (universalName == entry.universalName) return entry.toolName;
    // Any name not in the table goes to the electrical device lookup; the caller returns false
    // when that gives an empty name.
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
    const RVHandle first = sdk->GetFirstMemberObject(definition);
    // Only the first member is looked at; a definition whose first member is not parametric gets
    // no tool.
    if (!Norvaskel::IsParametricObject(first)) return false;
    const RVFC::RVObjects::RVParametricObj object(first);
    const TXString tool = CreatingToolOf(object.GetFormatName());
    RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (tool.IsEmpty() || !services) return false;
    // The flag is set before toolName is filled, and only when a tool was found and the services
    // interface exists.
    services->SetExtendedPropertyFlag(services->GetObjectCodeId(object.GetHandle()),
                                      RVExtendedProperty::kCreatingToolKnown, true);
    toolName = tool;
    return true;
}

}  // namespace RerureVidez::Extension
