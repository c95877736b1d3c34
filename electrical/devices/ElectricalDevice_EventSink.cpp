#include "electrical/devices/ElectricalDevice_EventSink.h"

#include "HostExtensionServices.h"
#include "core/host/PluginStyles.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/electrical/DeviceWrappers.h"
#include "model/electrical/RVPanelObj.h"
#include "objects/shared/ExtendedProperties.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/OperatingAreas.h"
#include "systems/IElectricalSystemSupport.h"

namespace MEP::Electrical {
namespace {

using namespace Norvaskel;

struct Property {
    int32_t id;
    bool isByte;
    uint8_t value;
};

// In the order the host is told them.
constexpr Property kProperties[] = {
    {49, false, 1}, {54, false, 0}, {55, false, 0}, {1, true, 1},   {2, false, 0},  {3, true, 1},   {4, false, 1},
    {5, false, 0},  {6, false, 0},  {7, false, 0},  {8, false, 1},  {10, true, 0},  {11, true, 8},  {12, false, 1},
    {14, false, 0}, {15, false, 0}, {17, false, 1}, {18, false, 1}, {19, false, 1}, {20, false, 1}, {21, false, 0},
    {22, false, 0}, {23, false, 0}, {24, true, 3},  {25, false, 1}, {26, false, 0}, {27, false, 0}, {28, false, 0},
    {29, false, 0}, {30, false, 0}, {31, false, 0}, {32, true, 2},  {35, false, 0}, {36, false, 0}, {38, false, 0},
    {39, false, 0}, {40, false, 1}, {41, false, 0}, {42, false, 0}, {44, false, 1}, {45, false, 0}, {9, false, 1},
    {53, false, 1}, {81, true, 2},
};

// What the host is answered once the properties are declared.
constexpr int32_t kPropertiesDeclared = -12;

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

std::unique_ptr<RVDeviceObj> ElectricalDevice_EventSink::CreateWrapper() const {
    const RVHandle object = GetObject();
    switch (m_deviceType) {
        case 1:
            return std::make_unique<RVFixtureObj>(object);
        case 2:
            return std::make_unique<RVLightingFixtureObj>(object);
        case 3:
            return std::make_unique<RVElectricalSwitchObj>(object);
        case 5:
            return std::make_unique<RVCommunicationObj>(object);
        case 6:
            return std::make_unique<RVDataObj>(object);
        case 7:
            return std::make_unique<RVFireAlarmObj>(object);
        case 8:
            return std::make_unique<RVNurseCallObj>(object);
        case 9:
            return std::make_unique<RVSecurityObj>(object);
        case 10:
            return std::make_unique<RVTelephoneObj>(object);
        case 11:
            return std::make_unique<RVOtherObj>(object);
        case 12:
            return std::make_unique<RVBranchPanelObj>(object);
        case 13:
            return std::make_unique<RVSwitchBoardObj>(object);
        case 14:
            return std::make_unique<RVDataPanelObj>(object);
        case 15:
            return std::make_unique<RVJunctionBoxObj>(object);
        case 16:
            return std::make_unique<RVDataSwitchObj>(object);
        case 17:
            return std::make_unique<RVDeviceObj>(object);
        default:
            return nullptr;
    }
}

int32_t ElectricalDevice_EventSink::OnRecalculate() {
    if (!GetObject()) return 0;
    const std::unique_ptr<RVDeviceObj> device = CreateWrapper();
    if (!device) return 0;
    // After the panel wrapper numbered a new panel, so that it counts.
    if (m_deviceType == ElectricalDeviceType::kBranchPanel || m_deviceType == ElectricalDeviceType::kSwitchBoard)
        UpdateAllPanelLoads();
    return device->Reset();
}

int32_t ElectricalDevice_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    const uint16_t mode = kExtendedPropertiesMode;
    gSDK->SetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
    // A host without the interface keeps its own defaults.
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (!services) return kPropertiesDeclared;
    for (const Property& p : kProperties) {
        if (p.isByte)
            services->SetExtendedPropertyByte(objectCodeId, p.id, p.value);
        else
            services->SetExtendedPropertyFlag(objectCodeId, p.id, p.value != 0);
    }
    return kPropertiesDeclared;
}

int32_t ElectricalDevice_EventSink::OnSpecialEdit(RVSpecialEditEvent& /*event*/) { return 0; }

int32_t ElectricalDevice_EventSink::OnObjectStateChange(const RVObjectStateEvent& /*event*/) { return 0; }

TXString ElectricalDevice_EventSink::GetToolUniversalName() { return GetElectricalDeviceToolName(m_deviceType); }

int32_t ElectricalDevice_EventSink::OnCreatePluginStyle(intptr_t argument) { return CreatePluginStyleResult(argument); }

int32_t ElectricalDevice_EventSink::OnInitStyleParameters(RVHandle definition) {
    RegisterStyleParameters(definition, DeviceStyleParameters());
    return InitStyleParametersResult(0);
}

int32_t ElectricalDevice_EventSink::OnEditPluginStyle(intptr_t argument) { return EditPluginStyleResult(argument); }

int32_t ElectricalDevice_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    const RVHandle object = GetObject();
    auto* const definition = reinterpret_cast<RVHandle>(argument);  // NOLINT(performance-no-int-to-ptr)
    if (object && definition && gSDK->GetParameterStyleMode(object, "__ManageOperatingAreas") == 1) {
        const RVHandle first = gSDK->GetFirstMemberObject(definition);
        if (first && GetElectricalDeviceType(first) != 0) {
            OperatingAreaList areas;
            ReadOperatingAreas(first, areas);
            WriteOperatingAreas(object, areas);
        }
    }
    return UpdatePluginStyleObjectResult(argument);
}

int32_t ElectricalDevice_EventSink::OnStyleMessage64(intptr_t argument) { return StyleMessage64Result(argument); }

}  // namespace MEP::Electrical
