/*
 * Drives a tool that builds one discipline's MEP systems: it keeps the active system record, that
 * system's member connectors and, for electrical, the panels the circuit may go on, all read from
 * the IMEPSystemSupport service. Activation loads the system and builds the mode bar, whose groups
 * OnModeBarChange routes to choosing, editing, panel assignment or the add/remove mode. Mouse
 * moves highlight the candidate equipment under the cursor in the mode's colour and remember it in
 * m_hovered. A click then changes membership in one undo step, reloads the members from the
 * document, reselects them and refreshes the mode bar, while OnDraw frames the members and joins
 * them with preview lines.
 */
#include "systems/tools/CMEPSystemToolDef_EventSink.h"

#include <algorithm>

#include "core/host/ActiveLayer.h"
#include "core/host/Selection.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/circuits/CircuitLoadDevices.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/EquipmentSystems.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FeedbackColors.h"
#include "settings/MEPSystems.h"
#include "systems/IElectricalSystemSupport.h"
#include "systems/IMEPSystemSupport.h"

namespace Norvaskel {

using RerureVidez::Objects::IElectricalSystemSupport;
using RerureVidez::Objects::IMEPSystemSupport;

// The discipline is fixed for the sink's life; every service call passes its code, so one class
// serves the piping, ducting and electrical tools.
CMEPSystemToolDef_EventSink::CMEPSystemToolDef_EventSink(HostCallback* context, Discipline discipline)
    : RVTool_EventSink(context), m_discipline(discipline) {}

// With no service nothing changes and m_system keeps its default record; it is called only on a
// fresh activation, not a restored one.
void CMEPSystemToolDef_EventSink::LoadSystem() {
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ToCode(m_discipline);
    m_system = support->GetActiveSystem(discipline);
    m_members = support->GetSystemMembers(discipline, m_system);
    SelectMembers();
    // Only circuits go on panels; listing panels numbers them.
    if (m_discipline == Discipline::kElectrical) m_panels = GetPanelsForSystem(m_system);
}

// A declined choice keeps the current system but still reloads and reselects its members, so the
// selection matches the document either way.
void CMEPSystemToolDef_EventSink::ChooseSystem() {
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ToCode(m_discipline);
    if (support->SelectActiveSystem(discipline)) {
        m_system = support->GetActiveSystem(discipline);
        gSDK->SetToolMessage(DescribeSystem(m_discipline, m_system));
    }
    m_members = support->GetSystemMembers(discipline, m_system);
    SelectMembers();
    if (m_discipline != Discipline::kElectrical) return;
    m_panels = GetPanelsForSystem(m_system);
    // The items must name the panels the choices now stand for.
    FillPanelPullDown();
}

// The "Edit system" step is opened before anything else, so it wraps the whole dialog.
void CMEPSystemToolDef_EventSink::EditSystem() {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Edit system");
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ToCode(m_discipline);
    // Confirming opens the step of the edit itself, which ends this one.
    if (!support->EditActiveSystem(discipline)) return;
    // The record is read again after a confirmed edit so the tool message shows the edited values;
    // the members are not reloaded here.
    m_system = support->GetActiveSystem(discipline);
    gSDK->SetToolMessage(DescribeSystem(m_discipline, m_system));
}

// The preferences action behaves like the Choose System button.
void CMEPSystemToolDef_EventSink::OnEditToolPreferences() {
    ChooseSystem();
    OnRefreshModeBar();
}

// Only the member list is refreshed; the record, the selection and the panels stay as they are.
void CMEPSystemToolDef_EventSink::ReloadMembers() {
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ToCode(m_discipline);
    m_members = support->GetSystemMembers(discipline, m_system);
}

// The listed members are connectors; the user sees and picks the equipment
// that holds them, each once.
std::vector<RVHandle> CMEPSystemToolDef_EventSink::MemberEquipment() const {
    std::vector<RVHandle> equipment;
    for (RVHandle member : m_members) {
        // A connector with no parametric two levels up counts as its own equipment; two connectors
        // on one pump give that pump once, in first-seen order.
        RVHandle owner = GetGrandparentParametric(member);
        if (!owner) owner = member;
        if (std::find(equipment.begin(), equipment.end(), owner) == equipment.end()) equipment.push_back(owner);
    }
    return equipment;
}

// Clears the selection and selects each member's equipment, recording every change in one undo
// scope so the new selection can be undone.
void CMEPSystemToolDef_EventSink::SelectMembers() const {
    const UndoScope recording;
    DeselectAll(&recording);
    for (RVHandle object : MemberEquipment()) {
        recording.RecordSelectionChange(object);
        gSDK->SetObjectSelected(object, 1);
    }
    RefreshActiveLayerSelection();
}

// Zero means no limit: it is returned for non-electrical tools and for an invalid system, and
// OnAddPoint checks the limit only when it is above zero.
int32_t CMEPSystemToolDef_EventSink::MaxComponents() const {
    if (m_discipline != Discipline::kElectrical || !m_system.IsValid()) return 0;
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);
    return settings.MaxComponents;
}

// A connector of the discipline in no system yet; equipment and electrical
// devices only.
bool CMEPSystemToolDef_EventSink::HasFreeConnector(RVHandle object) const {
    int32_t kind = 0;
    // Objects that are neither a known equipment kind nor an electrical device have no connectors
    // to offer.
    if (!GetEquipmentKind(object, kind) && GetElectricalDeviceType(object) == ElectricalDeviceType::kNone) return false;
    std::vector<RVHandle> connectors;
    // Discipline::kNone fetches every connector; the next line keeps only this discipline's.
    RVMEPEquipmentObj(object).GetConnectorHandles(connectors, Discipline::kNone);
    RemoveHandlesOfOtherDiscipline(connectors, m_discipline);
    return std::any_of(connectors.begin(), connectors.end(), [](RVHandle connector) {
        // A system index of -1 marks a connector in no system, which is what turns the highlight
        // green.
        return RVFC::RVObjects::RVParametricObj(connector).Get(ConnectorParam::kSystemIndex) == -1;
    });
}

// A restored tool keeps the state it had, so only a fresh activation reloads the system.
bool CMEPSystemToolDef_EventSink::OnToolActivate(bool restored) {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Init");
    if (!restored) LoadSystem();
    gSDK->SetToolMessage(DescribeSystem(m_discipline, m_system));
    BuildModeBar();
    return true;
}

void CMEPSystemToolDef_EventSink::BuildModeBar() {
    using namespace SystemToolGroup;
    // The order of these Add calls gives the groups their host numbers: button 1 kChooseSystem,
    // radio 2 kMode, field 3 kComponents, pull-down 4 kPanel, button 5 kEditSystem; reordering
    // them breaks the SystemToolGroup enum.
    gSDK->AddModeBarButton("Norvaskel/Images/ModeViewBar/Classes.png");
    gSDK->AddModeBarRadioGroup(
        {"Norvaskel/Images/ModeViewBar/2DReshape_Button3.png", "Norvaskel/Images/ModeViewBar/2DReshape_Button4.png",
         "Norvaskel/Images/ModeViewBar/LookAtWorkingPlane.png", "Norvaskel/Images/ModeViewBar/cancel_formula.png"},
        m_mode);
    gSDK->AddModeBarEditField("Components", "");
    gSDK->AddModeBarPullDown("Panel");
    gSDK->AddModeBarButton("Norvaskel/Images/ModeViewBar/Databar_options.png");
    // For non-electrical tools this returns at once, leaving the Panel pull-down empty.
    FillPanelPullDown();
    gSDK->SetModeBarEditText(kComponents, CountText());
    const bool valid = m_system.IsValid();
    gSDK->EnableModeBarGroup(kMode, valid);
    gSDK->EnableModeBarGroup(kPanel, valid);
    gSDK->EnableModeBarGroup(kEditSystem, valid);
    // The Components field only shows the count, so it is always disabled.
    gSDK->EnableModeBarGroup(kComponents, false);
    gSDK->SetModeBarHelpTexts({TXString::LoadLocalized("MEPSystem", "SelectSystem_Help"),
                               TXString::LoadLocalized("MEPSystem", "AddEquipment_Help"),
                               TXString::LoadLocalized("MEPSystem", "RemoveEquipment_Help"),
                               TXString::LoadLocalized("MEPSystem", "ViewEquipment_Help"),
                               TXString::LoadLocalized("MEPSystem", "RemoveSystem_Help"),
                               "Assigned to panel:", TXString::LoadLocalized("MEPSystem", "EditSystem_Help")});
}

// Item 0 is the placeholder and panel i is item i + 1; with panels A (id 7) and B (id 9) and a
// circuit on panel 9, the value becomes 2. With no match it stays 0.
void CMEPSystemToolDef_EventSink::FillPanelPullDown() const {
    using SystemToolGroup::kPanel;
    if (m_discipline != Discipline::kElectrical) return;
    gSDK->ClearModeBarPullDown(kPanel);
    gSDK->AddModeBarPullDownItem(kPanel, "<<Assign to Panel>>");
    gSDK->SetModeBarGroupValue(kPanel, 0);
    for (const PanelInfo& panel : m_panels) gSDK->AddModeBarPullDownItem(kPanel, panel.PanelName);
    if (!m_system.IsValid()) return;
    for (size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].PanelID == m_system.PanelId) {
            gSDK->SetModeBarGroupValue(kPanel, static_cast<int32_t>(i) + 1);
            break;
        }
}

// Item 0 or an index beyond the list sends panel id -1. With two panels, item 2 sends
// m_panels[1].PanelID. A missing service or any result but kDone puts the pull-down back to
// previousItem, and m_system.PanelId changes only on kDone.
void CMEPSystemToolDef_EventSink::AssignPanel(int32_t item, int32_t previousItem) {
    const int32_t panelID = item >= 1 && static_cast<size_t>(item) <= m_panels.size()
                                ? m_panels[static_cast<size_t>(item) - 1].PanelID
                                : -1;
    RVFC::RVCOMPtr<IElectricalSystemSupport> support(IElectricalSystemSupport::kID);
    if (!support) {
        gSDK->SetModeBarGroupValue(SystemToolGroup::kPanel, previousItem);
        return;
    }
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Assign panel");
    if (support->AssignCircuitToPanel(m_system, panelID) != IElectricalSystemSupport::kDone) {
        gSDK->SetModeBarGroupValue(SystemToolGroup::kPanel, previousItem);
        return;
    }
    m_system.PanelId = panelID;
}

int32_t CMEPSystemToolDef_EventSink::MemberCount() const {
    const std::vector<RVHandle> equipment = MemberEquipment();
    if (m_discipline != Discipline::kElectrical) return static_cast<int32_t>(equipment.size());
    // Electrical systems count the load devices on the member equipment; the flag tells whether
    // the circuit is of the data family.
    return CountCircuitLoadDevices(equipment, m_system.Family == kDataFamily);
}

// With 3 members and a limit of 8 the field shows "3/8"; a limit of 0 or a non-electrical tool
// shows just "3".
TXString CMEPSystemToolDef_EventSink::CountText() const {
    TXString text = TXString::FromInteger(MemberCount());
    if (m_discipline != Discipline::kElectrical || !m_system.IsValid()) return text;
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);
    if (settings.MaxComponents > 0) text += TXString("/") + TXString::FromInteger(settings.MaxComponents);
    return text;
}

void CMEPSystemToolDef_EventSink::OnToolDeactivate() {
    // Puts back the host preferences that m_guard changed for highlighting and drawing, and
    // forgets the hovered object so no stale handle outlives the tool.
    m_guard.RestoreAll();
    gSDK->ClearHighlights();
    m_hovered = nullptr;
}

// The listed members are the connectors that joined the system; the
// equipment is the parametric object two levels above each.
bool CMEPSystemToolDef_EventSink::IsMember(RVHandle object) const {
    return std::any_of(m_members.begin(), m_members.end(), [object](RVHandle member) {
        // A member matches directly, or through the object two parent levels above the connector.
        return member == object || gSDK->GetParentObject(gSDK->GetParentObject(member)) == object;
    });
}

// Only parametric objects whose format is one of the discipline's system objects qualify.
bool CMEPSystemToolDef_EventSink::IsCandidate(RVHandle object) const {
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return false;
    int32_t discipline = ToCode(m_discipline);
    const std::vector<TXString> names = support->GetSystemObjectNames(discipline);
    const TXString format = RVFC::RVObjects::RVParametricObj(object).GetFormatName();
    if (std::find(names.begin(), names.end(), format) == names.end()) return false;
    // In Remove mode only members qualify, in Add mode only non-members: a member in Add mode
    // gives true == false, so false.
    return IsMember(object) == (m_mode == SystemToolMode::kRemove);
}

// An empty image when there is no valid system; the hand shows only before the first click point
// and over a candidate.
TXString CMEPSystemToolDef_EventSink::GetCursorImage() {
    if (!m_system.IsValid()) return {};
    const RVHandle object = gSDK->GetObjectUnderCursor();
    return gSDK->GetToolPointCount() == 0 && object && IsCandidate(object) ? kHandCursorImage : kSelectionCursorImage;
}

void CMEPSystemToolDef_EventSink::OnMouseMove() {
    if (!m_system.IsValid() || gSDK->GetToolPointCount() != 0) return;
    const RVHandle object = gSDK->GetObjectUnderCursor();
    if (!object || !IsCandidate(object)) {
        gSDK->ClearHighlights();
        m_hovered = nullptr;
        return;
    }
    // Red means removal, green means the equipment has a free connector of this discipline, and
    // yellow means it has none.
    const RVRGBColor color = m_mode == SystemToolMode::kRemove ? RedColor()
                             : HasFreeConnector(object)        ? GreenColor()
                                                               : YellowColor();
    // The colour goes through m_guard so OnToolDeactivate can restore the preference.
    m_guard.SetSixBytePreference(color);
    gSDK->ClearHighlights();
    m_hovered = object;
    gSDK->HighlightObject(object, color);
}

void CMEPSystemToolDef_EventSink::OnAddPoint() {
    // Acts only on a remembered hover, on exactly one click point, and only if the object still
    // has a type code.
    if (!m_hovered || gSDK->GetToolPointCount() != 1 || !gSDK->GetObjectTypeCode(m_hovered)) return;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify system equipment");
    if (m_mode == SystemToolMode::kRemove) {
        // Equipment only partly out of the system is taken back with the step.
        if (!RemoveEquipmentFromSystem(m_hovered, m_discipline, m_system)) step.SetCommit(false);
    } else if (const int32_t most = MaxComponents(); most > 0 && MemberCount() >= most) {
        ShowCircuitFullAlert();
    } else {
        AssignEquipmentToSystem(m_hovered, m_discipline, m_system, RVFC::RVUI::ChooseConnectorsInDialog);
    }
    // After every branch the electrical circuit object is regenerated to reflect its membership;
    // its state is recorded first so undo restores it.
    if (m_discipline == Discipline::kElectrical) {
        if (const RVHandle circuit = FindOrCreateCircuitObject(m_system.FamilyType, m_system.Id)) {
            step.RecordBeforeModify(circuit);
            gSDK->RegenerateObject(circuit);
        }
    }
    // The document says who belongs: a refused or cancelled choice leaves
    // the list as it was.
    ReloadMembers();
    // Selection, highlight and hover are reset so the next move starts from the new membership.
    SelectMembers();
    gSDK->ClearHighlights();
    m_hovered = nullptr;
    OnRefreshModeBar();
}

// Nothing is drawn for a system without member equipment.
void CMEPSystemToolDef_EventSink::OnDraw() {
    const std::vector<RVHandle> equipment = MemberEquipment();
    if (equipment.empty()) return;
    // The drawing preferences are set through m_guard so they are restored on deactivation.
    m_guard.SetTwoBytePreferences(3, 2, 2, 11, 11);
    RVRect2D frame;
    bool first = true;
    std::vector<RVPoint3D> points;
    for (RVHandle object : equipment) {
        RVRect2D box;
        if (gSDK->GetObjectBounds2D(object, box)) {
            // Each box grows by 200 on every side; top is the larger y here, so the union takes
            // the larger top and the smaller bottom.
            box = {box.top + 200, box.left - 200, box.bottom - 200, box.right + 200};
            frame = first ? box
                          : RVRect2D{std::max(frame.top, box.top), std::min(frame.left, box.left),
                                     std::min(frame.bottom, box.bottom), std::max(frame.right, box.right)};
            first = false;
        }
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(object, matrix);
        // Equipment without 2D bounds still adds its insertion point to the lines.
        points.push_back(matrix.offset);
    }
    // The frame is drawn only when at least one box was found.
    if (!first) {
        const RVPoint3D corners[] = {{frame.left, frame.bottom, 0},
                                     {frame.right, frame.bottom, 0},
                                     {frame.right, frame.top, 0},
                                     {frame.left, frame.top, 0}};
        for (size_t i = 0; i < 4; ++i) gSDK->DrawPreviewLine3D(corners[i], corners[(i + 1) % 4]);
    }
    // The panel line is drawn before the electrical check, so it shows even when circuits are
    // created.
    DrawLineToPanel(points);
    if (m_discipline == Discipline::kElectrical) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);
        // With CreateCircuits set, the joining lines are left out.
        if (settings.CreateCircuits) return;
    }
    // Each member, from the last down, joins its nearest earlier member.
    const auto distance2 = [](const RVPoint3D& a, const RVPoint3D& b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
    };
    // For points P0, P1 and P2, P2 joins the nearer of P0 and P1, then P1 joins P0: n - 1 lines,
    // with ties going to the lower index because of the strict comparison.
    for (size_t i = points.size(); i-- > 1;) {
        size_t nearest = 0;
        for (size_t j = 1; j < i; ++j)
            if (distance2(points[i], points[j]) < distance2(points[i], points[nearest])) nearest = j;
        gSDK->DrawPreviewLine3D(points[nearest], points[i]);
    }
}

// From the member nearest the circuit's panel to the panel; the first of
// equally near members.
void CMEPSystemToolDef_EventSink::DrawLineToPanel(const std::vector<RVPoint3D>& points) const {
    // A panel id of zero or less means the circuit is on no panel.
    if (m_system.PanelId <= 0 || points.empty()) return;
    const PanelInfo panel = FindPanelInfo(m_system.PanelId);
    if (!panel.IsValid()) return;
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(panel.Object, matrix);
    const RVPoint3D target = matrix.offset;
    const auto distance2 = [&target](const RVPoint3D& a) {
        return (a.x - target.x) * (a.x - target.x) + (a.y - target.y) * (a.y - target.y) +
               (a.z - target.z) * (a.z - target.z);
    };
    const RVPoint3D* nearest = &points.front();
    for (const RVPoint3D& point : points)
        if (distance2(point) < distance2(*nearest)) nearest = &point;
    gSDK->DrawPreviewLine3D(*nearest, target);
}

void CMEPSystemToolDef_EventSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) {
    // The host passes zero-based groups while SystemToolGroup counts from 1, hence the -1 on each
    // test.
    if (group == SystemToolGroup::kChooseSystem - 1) {
        ChooseSystem();
        OnRefreshModeBar();
        return;
    }
    if (group == SystemToolGroup::kEditSystem - 1) {
        EditSystem();
        return;
    }
    if (group == SystemToolGroup::kPanel - 1) {
        if (m_discipline == Discipline::kElectrical) AssignPanel(newValue, oldValue);
        return;
    }
    if (group != SystemToolGroup::kMode - 1) return;
    if (newValue == SystemToolMode::kAdd || newValue == SystemToolMode::kRemove) {
        m_mode = newValue;
        return;
    }
    // Viewing the equipment and removing the system are actions, not modes.
    gSDK->SetModeBarGroupValue(SystemToolGroup::kMode, oldValue);
    // View Equipment does nothing beyond putting the radio back.
    if (newValue != SystemToolMode::kRemoveSystem) return;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Remove system");
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ToCode(m_discipline);
    // After removal the service's new active system is read; it may be invalid, and the refresh
    // then disables the groups that need one.
    support->RemoveActiveSystem(discipline);
    m_members.clear();
    m_system = support->GetActiveSystem(discipline);
    OnRefreshModeBar();
}

bool CMEPSystemToolDef_EventSink::OnRefreshModeBar() {
    // Returns true in every case after updating the count and enabling the groups to match the
    // system's validity.
    gSDK->SetModeBarEditText(SystemToolGroup::kComponents, CountText());
    // A system chosen or removed while the tool runs changes what it offers.
    const bool valid = m_system.IsValid();
    gSDK->EnableModeBarGroup(SystemToolGroup::kMode, valid);
    gSDK->EnableModeBarGroup(SystemToolGroup::kPanel, valid);
    gSDK->EnableModeBarGroup(SystemToolGroup::kEditSystem, valid);
    return true;
}

}  // namespace Norvaskel
