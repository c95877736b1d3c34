#include "model/systems/CMEPSystemToolDef_EventSink.h"

#include <algorithm>

#include "module/host/UndoScope.h"
#include "module/interfaces/IMEPSystemSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FeedbackColors.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

using RerureVidez::Objects::IMEPSystemSupport;

namespace {

constexpr int32_t kElectrical = 3;
constexpr int16_t kUndoTypeTool = 21;

}  // namespace

CMEPSystemToolDef_EventSink::CMEPSystemToolDef_EventSink(HostCallback* context, int32_t discipline)
    : RVTool_EventSink(context), m_discipline(discipline) {}

void CMEPSystemToolDef_EventSink::LoadSystem() {
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = m_discipline;
    m_system = support->GetActiveSystem(discipline);
    m_members = support->GetSystemMembers(discipline, m_system);
}

bool CMEPSystemToolDef_EventSink::OnToolActivate(bool restored) {
    UndoScope step = UndoScope::Begin(kUndoTypeTool, "Init");
    if (!restored) LoadSystem();
    gSDK->SetToolMessage(DescribeSystem(m_discipline, m_system));
    BuildModeBar();
    return true;
}

void CMEPSystemToolDef_EventSink::BuildModeBar() {
    using namespace SystemToolGroup;
    gSDK->AddModeBarButton("Norvaskel/Images/ModeViewBar/Classes.png");
    gSDK->AddModeBarRadioGroup(
        {"Norvaskel/Images/ModeViewBar/2DReshape_Button3.png", "Norvaskel/Images/ModeViewBar/2DReshape_Button4.png",
         "Norvaskel/Images/ModeViewBar/LookAtWorkingPlane.png", "Norvaskel/Images/ModeViewBar/cancel_formula.png"},
        m_mode);
    gSDK->AddModeBarEditField("Components", "");
    gSDK->AddModeBarPullDown("Panel");
    gSDK->AddModeBarButton("Norvaskel/Images/ModeViewBar/Databar_options.png");
    if (m_discipline == kElectrical) {
        gSDK->AddModeBarPullDownItem(kPanel, "<<Assign to Panel>>");
        gSDK->SetModeBarGroupValue(kPanel, 0);
    }
    gSDK->SetModeBarEditText(kComponents, CountText());
    const bool valid = m_system.IsValid();
    gSDK->EnableModeBarGroup(kMode, valid);
    gSDK->EnableModeBarGroup(kPanel, valid);
    gSDK->EnableModeBarGroup(kEditSystem, valid);
    gSDK->EnableModeBarGroup(kComponents, false);
    gSDK->SetModeBarHelpTexts({TXString::LoadLocalized("MEPSystem", "SelectSystem_Help"),
                               TXString::LoadLocalized("MEPSystem", "AddEquipment_Help"),
                               TXString::LoadLocalized("MEPSystem", "RemoveEquipment_Help"),
                               TXString::LoadLocalized("MEPSystem", "ViewEquipment_Help"),
                               TXString::LoadLocalized("MEPSystem", "RemoveSystem_Help"),
                               "Assigned to panel:", TXString::LoadLocalized("MEPSystem", "EditSystem_Help")});
}

TXString CMEPSystemToolDef_EventSink::CountText() const {
    TXString text = TXString::FromInteger(static_cast<int64_t>(m_members.size()));
    if (m_discipline != kElectrical || !m_system.IsValid()) return text;
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);
    if (settings.MaxComponents > 0) text += TXString("/") + TXString::FromInteger(settings.MaxComponents);
    return text;
}

void CMEPSystemToolDef_EventSink::OnToolDeactivate() {
    m_guard.RestoreAll();
    gSDK->ClearHighlights();
    m_hovered = nullptr;
}

// The listed members are the connectors that joined the system; the
// equipment is the parametric object two levels above each.
bool CMEPSystemToolDef_EventSink::IsMember(RVHandle object) const {
    return std::any_of(m_members.begin(), m_members.end(), [object](RVHandle member) {
        return member == object || gSDK->GetParentObject(gSDK->GetParentObject(member)) == object;
    });
}

bool CMEPSystemToolDef_EventSink::IsCandidate(RVHandle object) const {
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return false;
    int32_t discipline = m_discipline;
    const std::vector<TXString> names = support->GetSystemObjectNames(discipline);
    const TXString format = RVFC::RVObjects::RVParametricObj(object).GetFormatName();
    if (std::find(names.begin(), names.end(), format) == names.end()) return false;
    return IsMember(object) == (m_mode == SystemToolMode::kRemove);
}

void CMEPSystemToolDef_EventSink::OnMouseMove() {
    if (!m_system.IsValid() || gSDK->GetToolPointCount() != 0) return;
    const RVHandle object = gSDK->GetObjectUnderCursor();
    if (!object || !IsCandidate(object)) {
        gSDK->ClearHighlights();
        m_hovered = nullptr;
        return;
    }
    const RVRGBColor color = m_mode == SystemToolMode::kRemove ? RedColor() : GreenColor();
    m_guard.SetSixBytePreference(color);
    gSDK->ClearHighlights();
    m_hovered = object;
    gSDK->HighlightObject(object, color);
}

void CMEPSystemToolDef_EventSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) {
    if (group != SystemToolGroup::kMode - 1) return;
    if (newValue == SystemToolMode::kAdd || newValue == SystemToolMode::kRemove) {
        m_mode = newValue;
        return;
    }
    // Viewing the equipment and removing the system are actions, not modes.
    gSDK->SetModeBarGroupValue(SystemToolGroup::kMode, oldValue);
    if (newValue != SystemToolMode::kRemoveSystem) return;
    UndoScope step = UndoScope::Begin(kUndoTypeTool, "Remove system");
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = m_discipline;
    support->RemoveActiveSystem(discipline);
    m_members.clear();
    m_system = support->GetActiveSystem(discipline);
    OnRefreshModeBar();
}

bool CMEPSystemToolDef_EventSink::OnRefreshModeBar() {
    gSDK->SetModeBarEditText(SystemToolGroup::kComponents, CountText());
    return true;
}

}  // namespace Norvaskel
