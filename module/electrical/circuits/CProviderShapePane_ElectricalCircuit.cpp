/*
 * Drives the circuit's Object Info pane. DefineWidgets lays out the rows and fills the two tag
 * alignment popups. AttachObject then records the shown object and looks up its electrical system
 * and that system's member connectors. UpdateWidgets shows and enables rows from that state and
 * from the family type's settings. Button events reach OnWidgetEvent, which lets the generic
 * widget handling run first, and edits of the tag rows reach OnWidgetChange; every such call
 * relies on m_object, m_system, m_members and m_tagCounter as the last attach left them.
 */
#include "electrical/circuits/CProviderShapePane_ElectricalCircuit.h"

#include <memory>

#include "HostStringTables.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Electrical.h"
#include "electrical/circuits/CircuitParameters.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "objects/PaneParameters.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalFamilyTypeSettings.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"
#include "ui/dialogs/CAlignmentDialog.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/WidgetStepping.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using RerureVidez::Objects::IMEPSystemSupport;
using Widget = std::unique_ptr<CAbstractShapePaneWidgetBase>;

// Names of the two tag alignment rows; OnWidgetChange sends changes on these rows to the current
// member connector instead of the generic handling.
constexpr const char* kTagHAlign = "__CircuitTag_HAlign";
constexpr const char* kTagVAlign = "__CircuitTag_VAlign";

Widget Raw(int32_t type, const TXString& caption) { return std::make_unique<CShapePaneWidgetRaw>(type, caption); }
Widget Param(const char* name) { return std::make_unique<CShapePaneWidgetParam>(name); }
using DialogTexts::Global;

bool IsParametric(RVHandle object) { return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric; }
bool IsRecordFormat(RVHandle object) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat;
}

using Parameters = PaneParameters;

int32_t ElectricalCode() { return ToCode(Discipline::kElectrical); }

}  // namespace

// Popups can only be filled once their rows exist, so fill runs after every add; m_attached is
// cleared because no object is attached yet.
bool CProviderShapePane_ElectricalCircuit::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    const auto add = [&](int16_t indent, const char* name, Widget widget) {
        return m_widgets.AddWidget(editor, indent, name, std::move(widget));
    };
    add(0, "UID", Param("UID"));
    add(0, "Class", Param("Class"));
    // The circuit type is shown but can't be edited here.
    add(0, "Type", Param("Type")).SetEnabled(false);
    add(0, "AutoAlignTag", Param("AutoAlignTag"));
    add(1, "Btn_TagAlignment", Raw(RVWidgetType::kPushButton, Global("param_Alignment")));
    // This disclosure row is the tag stepper: OnWidgetEvent hands its events to Step.
    add(0, "Btn_ManageTag", Raw(RVWidgetType::kDisclosure, Global("param_Alignment")));
    add(1, kTagHAlign, Raw(RVWidgetType::kPopup, Global("param_HAlign")));
    add(1, kTagVAlign, Raw(RVWidgetType::kPopup, Global("param_VAlign")));
    add(0, "Separator1", Raw(RVWidgetType::kSeparator, TXString()));
    add(0, "Btn_EditSystem", Raw(RVWidgetType::kPushButton, TXString::LoadLocalized("MEPSystem", "EditSystem")));
    add(0, "Separator2", Raw(RVWidgetType::kSeparator, TXString()));
    add(0, "Btn_SetupDefaults", Raw(RVWidgetType::kPushButton, RVFC::LoadHostString(RVHostStrings::kMisc, "49")));

    const auto fill = [&](const char* name, const auto& choices) {
        IWidgetDataPopup* popup = m_widgets.GetHostWidget(widgets, name).GetPopupData();
        // A row without popup data keeps its choices as they are.
        if (!popup) return;
        popup->ClearChoices();
        for (const TextAlignmentChoice& choice : choices)
            popup->AddChoice(choice.value, RVFC::LoadHostString(RVHostStrings::kObjectInfoPalette, choice.key));
    };
    fill(kTagHAlign, kTextHAlignChoices);
    fill(kTagVAlign, kTextVAlignChoices);
    m_attached = false;
    return true;
}

void CProviderShapePane_ElectricalCircuit::AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) {
    m_object = object;
    // Cleared first, so a pane without flags[1], or without a found system, never shows the
    // previous circuit's system or members.
    m_members.clear();
    m_system = MEPSystemRecord();
    // With flags[1] zero, m_attached stays false, which UpdateWidgets uses to hide the separator,
    // the alignment button and the tag rows.
    if (flags[1] == 0) {
        m_attached = false;
        return;
    }
    // Only a parametric object is looked up; the defaults record keeps an invalid system, so its
    // Edit System button stays hidden.
    if (IsParametric(object)) {
        const RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
        MEPSystemRecord system;
        // Both the system support service and the system must be found; otherwise m_system stays
        // invalid and m_members empty.
        if (support &&
            FindSystemById(Discipline::kElectrical, static_cast<int32_t>(RVCircuitObj(object).GetSystemID()), system)) {
            m_system = system;
            int32_t discipline = ElectricalCode();
            m_members = support->GetSystemMembers(discipline, m_system);
        }
    }
    m_attached = true;
}

bool CProviderShapePane_ElectricalCircuit::IsDefaultsRecord() const { return IsRecordFormat(m_object); }

RVHandle CProviderShapePane_ElectricalCircuit::GetCurrentMember() const {
    // The counter is taken modulo the member count: a counter of 7 with 3 members gives member 1.
    return m_members.empty() ? nullptr : m_members[m_tagCounter % m_members.size()];
}

void CProviderShapePane_ElectricalCircuit::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    m_widgets.UpdateWidgets(m_object, widgets);
    const bool defaults = IsDefaultsRecord();
    const bool system = m_system.IsValid();
    bool prescribed = false;
    // A family type whose TagAlignment is not -1 prescribes the alignment: the automatic switch is
    // disabled and the alignment button hidden.
    if (system) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);
        prescribed = settings.TagAlignment != -1;
    }
    const bool automatic = Parameters(m_object).GetOptional(CircuitParam::kAutoAlignTag);
    const bool members = !m_members.empty();
    const auto row = [&](const char* name) { return m_widgets.GetHostWidget(widgets, name); };

    row("UID").SetEnabled(false);
    row("Btn_EditSystem").SetVisible(!defaults && system);
    row("AutoAlignTag").SetEnabled(!prescribed);
    row("Btn_TagAlignment").SetVisible(!prescribed && automatic && m_attached);
    row("Separator1").SetVisible(!defaults && m_attached);
    row("Btn_SetupDefaults").SetVisible(!defaults);
    // The stepper and its two popups show only for an attached circuit, not the defaults record,
    // that has members and whose tags are aligned by hand with nothing prescribed.
    const bool tags = !defaults && m_attached && members && !automatic && !prescribed;
    for (const char* name : {"Btn_ManageTag", kTagHAlign, kTagVAlign}) row(name).SetVisible(tags);
}

void CProviderShapePane_ElectricalCircuit::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate,
                                                         bool& accepted) {
    // Generic handling runs first for every widget; each button then clears recalculate because it
    // does its own work, ChooseTagAlignment regenerating the objects it changes.
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (m_widgets.IsWidget(event.widgetID, "Btn_TagAlignment")) {
        recalculate = false;
        ChooseTagAlignment(event);
    } else if (m_widgets.IsWidget(event.widgetID, "Btn_EditSystem")) {
        // Without a valid system the button does nothing and recalculate keeps the generic
        // handler's value.
        if (!m_system.IsValid()) return;
        recalculate = false;
        EditSystem();
    } else if (m_widgets.IsWidget(event.widgetID, "Btn_SetupDefaults")) {
        recalculate = false;
        gSDK->GetParametricDefinition(Kinds::ElectricalCircuit::kName, RVParametricDefinitionMode::kEditDefaults);
    } else if (m_widgets.IsWidget(event.widgetID, "Btn_ManageTag")) {
        recalculate = false;
        Step(event);
    }
}

// Writes the chosen code to the shown circuit and every further object of
// the edit that has the parameter; on the defaults pane to the type's
// default value.
void CProviderShapePane_ElectricalCircuit::ChooseTagAlignment(const WidgetEventMessage& event) const {
    RVFC::RVUI::CAlignmentDialog dialog(Parameters(m_object).GetOptional(CircuitParam::kTagAlignment));
    // Any result other than 1 leaves every object unchanged.
    if (dialog.RunDialog({}) != 1) return;
    const int32_t code = dialog.GetAlignment();
    const bool defaults = IsDefaultsRecord();
    // One scope records every object before it is written.
    const UndoScope recording;
    ForEachObjectOfEvent(m_object, event, [&](RVHandle object) {
        Parameters parameters(object);
        // On the defaults pane the record itself is accepted, otherwise only parametric objects;
        // any object without the parameter is skipped.
        if (!(defaults || IsParametric(object)) || !parameters.Has(CircuitParam::kTagAlignment)) return;
        recording.RecordBeforeModify(object);
        // Only a successful write regenerates the object, and never on the defaults pane.
        if (parameters.Set(CircuitParam::kTagAlignment, code) && !defaults) gSDK->RegenerateObject(object);
    });
}

// Makes the circuit's system the active electrical system before switching to the system tool;
// nothing happens without the support service.
void CProviderShapePane_ElectricalCircuit::EditSystem() const {
    const RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ElectricalCode();
    support->SetActiveSystem(discipline, m_system);
    support->ActivateSystemTool(discipline);
}

void CProviderShapePane_ElectricalCircuit::Step(const WidgetEventMessage& event) {
    // The tag is marked only when StepThroughPositions returns true for the member count and
    // m_tagCounter.
    if (StepThroughPositions(event, m_members.size(), m_tagCounter)) ShowSelectedTag(event);
}

void CProviderShapePane_ElectricalCircuit::ShowSelectedTag(const WidgetEventMessage& event) const {
    const RVHandle member = GetCurrentMember();
    // The device is the connector's grandparent, when that is a parametric object.
    const RVHandle device = GetGrandparentParametric(member);
    // Nothing is marked without a member, its device, an attached object or a stepper.
    if (!member || !device || !m_object || !event.stepper) return;
    int32_t horizontal = 0;
    int32_t vertical = 0;
    RVPoint2D position;
    RVElectricalConnectorObj(member).GetCircuitTagPlacement(horizontal, vertical, position);
    // The tag position is in the connector's coordinates, the connector in
    // the device's.
    const RVTransformMatrix toWorld = RVFC::RVObjects::RVObject(device).GetTransformMatrix().After(
        RVFC::RVObjects::RVObject(member).GetTransformMatrix());
    // The tag position enters at z 0 and is marked in the plane.
    const RVPoint3D shown = toWorld.TransformPoint({position.x, position.y, 0});
    event.stepper->MarkPoint({shown.x, shown.y, 0});
}

bool CProviderShapePane_ElectricalCircuit::OnWidgetChange(const WidgetChangeMessage& change) {
    const bool tagRow =
        m_widgets.IsWidget(change.widgetID, kTagHAlign) || m_widgets.IsWidget(change.widgetID, kTagVAlign);
    // Other rows, and tag rows of a circuit without members, take the generic path.
    if (!tagRow || m_members.empty()) {
        m_widgets.OnWidgetChange(change);
        return true;
    }
    const RVHandle member = GetCurrentMember();
    // Without access to the row's value nothing is read or written.
    if (!member || !change.access) return true;
    RVFC::RVObjects::RVParametricObj connector(member);
    const RVFC::RVParam<TXString>& param = m_widgets.IsWidget(change.widgetID, kTagHAlign)
                                               ? ConnectorParam::kCircuitTagHAlign
                                               : ConnectorParam::kCircuitTagVAlign;
    if (change.objectToWidget) {
        // Filling the row: the popup shows the connector's stored alignment text.
        change.access->SetText(change.value, connector.Get(param));
        return true;
    }
    // Within the host's step of the edit, so undo takes the tag back.
    UndoScope().RecordBeforeModify(member);
    // A member without the tag keeps none to align.
    RVFC::IgnoreWriteFailure(connector.Set(param, change.access->GetText(change.value)));
    // The change counts as handled whether or not the write succeeded.
    return true;
}

}  // namespace Norvaskel
