/*
 * Handles the host's object events for the electrical devices of one type, chosen by m_deviceType.
 * On recalculation it builds that type's model wrapper. A panel then numbers itself and the power
 * panels update their loads before the device resets. The sink also declares the equipment's
 * extended properties with the devices' changes and lists the parameters a plug-in style covers.
 * When a style is updated, it copies the operating areas of the style's first member into the
 * object.
 */
#include "electrical/devices/ElectricalDevice_EventSink.h"

#include "core/host/PluginStyles.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/electrical/DeviceWrappers.h"
#include "model/electrical/RVPanelObj.h"
#include "objects/equipment/ConnectorReloadAlert.h"
#include "objects/equipment/EquipmentExtendedProperties.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKStyles.h"
#include "settings/OperatingAreas.h"
#include "shared/ExtendedProperties.h"
#include "systems/IElectricalSystemSupport.h"

namespace MEP::Electrical {
namespace {

using namespace Norvaskel;

// The devices declare the equipment's properties with these changes.
constexpr ExtendedProperty kDeviceChanges[] = {
    Byte(RVExtendedProperty::k3, 1),  Flag(RVExtendedProperty::k4, true), Flag(RVExtendedProperty::k7, false),
    Omitted(RVExtendedProperty::k50), Flag(RVExtendedProperty::k9, true),
};

// Rotation and the two circuit-limit parameters get 0, the fourteen names of the first loop get 1
// and the twelve of the second loop get 2.
StyleParameterList DeviceStyleParameters() {
    StyleParameterList out{{"Rotation", 0}};
    for (const char* name :
         {"ShowOperatingareas", "__ManageOperatingAreas", "Class", "Name", "Description", "Symbol_VAlign", "Type",
          "CustomType", "Length", "Width", "Height", "Symbol", "SecondarySymbol", "DistributionSystem"})
        out.push_back({name, 1});
    for (const char* name :
         {"UID", "ReferenceLevel", "__ShowConnectors", "__ReloadConnectors", "ControlPoint01X", "ControlPoint01Y",
          "NumUnassignedConnectors", "__Version", "SwitchID", "PanelID", "PanelName", "NumCircuits"})
        out.push_back({name, 2});
    out.push_back({"LimitCircuits", 0});
    out.push_back({"MaxCircuits", 0});
    return out;
}

}  // namespace

// Makes the wrapper of the device type for the current object. The generic device gets the base
// RVDeviceObj. kNone and the circuit breaker get null, which OnRecalculate treats as nothing to
// do. The final return covers values outside the enumerators.
std::unique_ptr<RVDeviceObj> ElectricalDevice_EventSink::CreateWrapper() const {
    const RVHandle object = GetObject();
    using enum ElectricalDeviceType;
    switch (m_deviceType) {
        case kFixture:
            return std::make_unique<RVFixtureObj>(object);
        case kLightingFixture:
            return std::make_unique<RVLightingFixtureObj>(object);
        case kSwitch:
            return std::make_unique<RVElectricalSwitchObj>(object);
        case kCommunication:
            return std::make_unique<RVCommunicationObj>(object);
        case kData:
            return std::make_unique<RVDataObj>(object);
        case kFireAlarm:
            return std::make_unique<RVFireAlarmObj>(object);
        case kNurseCall:
            return std::make_unique<RVNurseCallObj>(object);
        case kSecurity:
            return std::make_unique<RVSecurityObj>(object);
        case kTelephone:
            return std::make_unique<RVTelephoneObj>(object);
        case kOther:
            return std::make_unique<RVOtherObj>(object);
        case kBranchPanel:
            return std::make_unique<RVBranchPanelObj>(object);
        case kSwitchBoard:
            return std::make_unique<RVSwitchBoardObj>(object);
        case kDataPanel:
            return std::make_unique<RVDataPanelObj>(object);
        case kJunctionBox:
            return std::make_unique<RVJunctionBoxObj>(object);
        case kDataSwitch:
            return std::make_unique<RVDataSwitchObj>(object);
        case kGeneric:
            return std::make_unique<RVDeviceObj>(object);
        case kNone:
        case kCircuitBreaker:
            return nullptr;
    }
    return nullptr;
}

// Returns 0 when there is no object or no wrapper. A failed numbering or load update returns
// kFailed and skips Reset; otherwise the result is what Reset returns.
int32_t ElectricalDevice_EventSink::OnRecalculate() {
    if (!GetObject()) return 0;
    const std::unique_ptr<RVDeviceObj> device = CreateWrapper();
    if (!device) return 0;
    const ConnectorReloadAlert question;
    device->SetReloadQuestion(question);
    // A new panel is numbered within the recalculation's step, before the
    // loads are summed, so that it counts.
    if (auto* panel = dynamic_cast<RVPanelObj*>(device.get()); panel && !panel->AssignNumbers())
        return RVRecalculateResult::kFailed;
    // UpdateAllPanelLoads runs only for the power panel types.
    if (IsPowerPanelType(m_deviceType) && !UpdateAllPanelLoads()) return RVRecalculateResult::kFailed;
    return device->Reset();
}

// Answers kDeclared whatever the call did.
int32_t ElectricalDevice_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // A host without the interface keeps its own defaults.
    DeclareExtendedProperties(objectCodeId, kEquipmentExtendedProperties, kDeviceChanges);
    return RVExtendedPropertiesAnswer::kDeclared;
}

// Does nothing and returns 0 for every special edit.
int32_t ElectricalDevice_EventSink::OnSpecialEdit(RVSpecialEditEvent& /*event*/) { return 0; }

TXString ElectricalDevice_EventSink::GetToolUniversalName() { return GetElectricalDeviceToolName(m_deviceType); }

StyleParameterList ElectricalDevice_EventSink::StyleParameters() const { return DeviceStyleParameters(); }

// The argument carries the style's definition handle. Areas are copied only when the object takes
// __ManageOperatingAreas from the style and the definition's first member is an electrical device.
// The base class finishes the update whether or not anything was copied.
int32_t ElectricalDevice_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    const RVHandle object = GetObject();
    auto* const definition = reinterpret_cast<RVHandle>(argument);  // NOLINT(performance-no-int-to-ptr)
    if (object && definition &&
        gSDK->GetParameterStyleMode(object, "__ManageOperatingAreas") == RVParameterStyleMode::kFromStyle) {
        const RVHandle first = gSDK->GetFirstMemberObject(definition);
        if (first && GetElectricalDeviceType(first) != ElectricalDeviceType::kNone) {
            OperatingAreaList areas;
            ReadOperatingAreas(first, areas);
            WriteOperatingAreas(object, areas);
        }
    }
    return StyledObject_EventSink::OnUpdatePluginStyleObject(argument);
}

}  // namespace MEP::Electrical
