#include "objects/equipment/MEPEquipment_EventSink.h"

#include "HostExtensionServices.h"
#include "core/host/PluginStyles.h"
#include "model/equipment/EquipmentKinds.h"
#include "objects/equipment/AccessoryAlignment.h"
#include "objects/shared/ExtendedProperties.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

struct Property {
    int32_t id;
    bool isByte;
    uint8_t value;
};

// In the order the host is told them.
constexpr Property kProperties[] = {
    {49, false, 1}, {54, false, 0}, {55, false, 0}, {1, true, 1},   {2, false, 0},  {3, true, 0},   {4, false, 0},
    {5, false, 0},  {6, false, 0},  {7, false, 1},  {8, false, 1},  {10, true, 0},  {11, true, 8},  {12, false, 1},
    {14, false, 0}, {15, false, 0}, {17, false, 1}, {18, false, 1}, {19, false, 1}, {20, false, 1}, {21, false, 0},
    {22, false, 0}, {23, false, 0}, {24, true, 3},  {25, false, 1}, {26, false, 0}, {27, false, 0}, {28, false, 0},
    {29, false, 0}, {30, false, 0}, {31, false, 0}, {32, true, 2},  {35, false, 0}, {36, false, 0}, {38, false, 0},
    {39, false, 0}, {40, false, 1}, {41, false, 0}, {42, false, 0}, {44, false, 1}, {45, false, 0}, {50, false, 1},
    {53, false, 1}, {81, true, 2},
};
// What accessories declare after the list.
constexpr Property kAccessoryProperties[] = {
    {50, false, 0}, {47, false, 1}, {49, false, 1}, {54, false, 0}, {55, false, 0}, {81, true, 2},
};

// The code the sink records once it has reloaded a new object's connectors.
constexpr int32_t kHandled = 16;
// What the air terminal answers the host's special-edit question.
constexpr int32_t kAirTerminalSpecialEdit = 5;

}  // namespace

int32_t MEPEquipment_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    const uint16_t mode = kExtendedPropertiesMode;
    gSDK->SetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (!services) return 0;
    const auto declare = [&](const Property& p) {
        if (p.isByte)
            services->SetExtendedPropertyByte(objectCodeId, p.id, p.value);
        else
            services->SetExtendedPropertyFlag(objectCodeId, p.id, p.value != 0);
    };
    for (const Property& p : kProperties) declare(p);
    if (IsAccessory())
        for (const Property& p : kAccessoryProperties) declare(p);
    return 0;
}

int32_t MEPEquipment_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    m_lastStateKind = event.kind;
    m_lastStateObject = GetObject();
    return 0;
}

int32_t MEPEquipment_EventSink::OnCreatePluginStyle(intptr_t argument) { return CreatePluginStyleResult(argument); }

int32_t MEPEquipment_EventSink::OnInitStyleParameters(RVHandle definition) {
    StyleParameterList parameters;
    RegisterStyleParameters(definition, GetEquipmentStyleParameters(parameters));
    return InitStyleParametersResult(0);
}

int32_t MEPEquipment_EventSink::OnEditPluginStyle(intptr_t argument) { return EditPluginStyleResult(argument); }

int32_t MEPEquipment_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    return UpdatePluginStyleObjectResult(argument);
}

int32_t MEPEquipment_EventSink::OnStyleMessage64(intptr_t argument) { return StyleMessage64Result(argument); }

int32_t MEPEquipment_EventSink::OnRecalculate() {
    std::unique_ptr<RVMEPEquipmentObj> equipment = CreateWrapper();
    if (!equipment) return 0;
    if (m_lastStateKind == RVObjectStateKind::kCreated && GetObject() == m_lastStateObject) {
        equipment->Regenerate(true);
        m_lastStateKind = kHandled;
        // The reload changed the connector group: read the object again.
        equipment = CreateWrapper();
    }
    return equipment->Reset();
}

TXString MEPAccessory_EventSink::GetToolUniversalName() {
    if (m_kind == Discipline::kPiping) return "tz_PipeAccessory TOOL";
    if (m_kind == Discipline::kDucting) return "tz_DuctAccessory TOOL";
    return {};
}

int32_t MEPAccessory_EventSink::OnSpecialEdit(RVSpecialEditEvent& /*event*/) { return 0; }

int32_t MEPAccessory_EventSink::OnDrag(const RVDragEvent& event) {
    m_aligned = false;
    gSDK->ClearHighlights();
    m_picked = gSDK->GetObjectUnderCursor();
    const RVHandle accessory = GetObject();
    if (!m_picked || !accessory || m_picked == accessory) return event.message;
    RVTransformMatrix alignment;
    if (AlignAccessoryToPlaceholder(accessory, m_picked, alignment)) {
        m_alignment = alignment;
        m_alignedObject = accessory;
        m_aligned = true;
    }
    m_picked = nullptr;
    return event.message;
}

int32_t MEPAccessory_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    const int32_t result = MEPEquipment_EventSink::OnObjectStateChange(event);
    if (event.kind != RVObjectStateKind::kMoved || !m_aligned) return result;
    m_aligned = false;
    if (!GetObject() || GetObject() != m_alignedObject) return result;
    // The host has placed the object where the drag ended; the alignment
    // turns it there, from how it lay before.
    const RVFC::RVObjects::RVObject object(GetObject());
    object.SetTransformMatrix(TurnedInPlace(object.GetTransformMatrix(), m_alignment));
    return result;
}

std::unique_ptr<RVMEPEquipmentObj> MEPAccessory_EventSink::CreateWrapper() {
    if (m_kind == Discipline::kPiping) return std::make_unique<RVPipeAccessoryObj>(GetObject());
    if (m_kind == Discipline::kDucting) return std::make_unique<RVDuctAccessoryObj>(GetObject());
    return nullptr;
}

TXString MEPFixture_EventSink::GetToolUniversalName() {
    if (m_kind == Discipline::kPiping) return "tz_PlumbingFixture TOOL";
    return {};
}

std::unique_ptr<RVMEPEquipmentObj> MEPFixture_EventSink::CreateWrapper() {
    if (m_kind == Discipline::kPiping) return std::make_unique<RVPlumbingFixtureObj>(GetObject());
    return nullptr;
}
std::unique_ptr<RVMEPEquipmentObj> MechanicalEquipment_EventSink::CreateWrapper() {
    return std::make_unique<RVMechanicalEquipmentObj>(GetObject());
}
int32_t DuctAirTerminal_EventSink::OnSpecialEdit(RVSpecialEditEvent& event) {
    event.answer = kAirTerminalSpecialEdit;
    return 0;
}

std::unique_ptr<RVMEPEquipmentObj> DuctAirTerminal_EventSink::CreateWrapper() {
    return std::make_unique<RVDuctAirTerminalObj>(GetObject());
}

}  // namespace Norvaskel
