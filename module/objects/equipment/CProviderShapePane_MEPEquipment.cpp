/*
 * Builds and drives the property rows for an MEP equipment object and for the connectors it
 * carries, grouped by kind as duct, pipe and electrical. DefineWidgets declares every row and
 * records its name in m_declared; Show and Enable act only on those names, so it must run before
 * any update. AttachObject loads each kind's connector list and, on the first attach, points that
 * group's index in m_index at the primary connector. UpdateWidgets then sets visibility from those
 * lists, OnWidgetEvent handles the buttons, and OnWidgetChange sends group rows to the group's
 * current connector instead of the equipment. Each index is read modulo its list's size, so an
 * index left from a longer list still names a connector.
 */
#include "objects/equipment/CProviderShapePane_MEPEquipment.h"

#include <memory>

#include "Filing.h"
#include "HostStringTables.h"
#include "annotation/tags/CShapePaneWidgetAttachTag.h"
#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "objects/PaneParameters.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKParametricObjects.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/CShapePaneWidgetUnit.h"
#include "ui/widgets/CShapePaneWidgetWarning.h"
#include "ui/widgets/WidgetLookups.h"
#include "ui/widgets/WidgetStepping.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using Popup = CShapePaneWidgetCustomPopup;
using Widget = std::unique_ptr<CAbstractShapePaneWidgetBase>;

// Group numbers used for kGroups, m_index and ListSize; they must follow the DC_, PC_, EC_ order
// of kGroups.
constexpr size_t kDuct = 0;
constexpr size_t kPipe = 1;
constexpr size_t kElectrical = 2;

// Loads the localized string stored under the key in the named host table.
TXString Text(const char* table, const char* key) { return TXString::LoadLocalized(table, key); }
using DialogTexts::Global;

// Makes a plain host widget of the given type; it is bound to no parameter.
Widget Raw(int32_t type, const TXString& caption) { return std::make_unique<CShapePaneWidgetRaw>(type, caption); }

using Parameters = PaneParameters;

// Joins a group prefix and a row suffix into a widget name, e.g. "PC_" and "Flow" give "PC_Flow".
TXString Name(const char* prefix, const char* suffix) { return TXString(prefix) + suffix; }

template <class Data>
const Data* CurrentOf(const std::vector<Data>& list, uint64_t index) {
    // The index wraps on the list size, so index 5 on a list of 3 picks entry 2; an empty list
    // gives null instead of dividing by zero.
    return list.empty() ? nullptr : &list[index % list.size()];
}

// The name of the system's family type and the system's name, empty when
// the index names no system of the discipline.
void SystemTexts(Discipline discipline, RVHandle connector, TXString& familyType, TXString& system) {
    // Both outputs are cleared first, so any early return leaves them empty.
    familyType.Clear();
    system.Clear();
    // The connector's own parameter holds the system index that the lookup needs.
    const int32_t index = Parameters(connector).Get(ConnectorParam::kSystemIndex);
    MEPSystemRecord record;
    if (!FindSystemById(discipline, index, record)) return;
    familyType = FindFamilyType(discipline, record.Family, record.FamilyType).Name;
    system = record.Name;
}

}  // namespace

// The array's order fixes the group numbers: 0 duct, 1 pipe, 2 electrical.
const std::array<CProviderShapePane_MEPEquipment::Group, 3> CProviderShapePane_MEPEquipment::kGroups{{
    {"DC_", Discipline::kDucting},
    {"PC_", Discipline::kPiping},
    {"EC_", Discipline::kElectrical},
}};

// Declares rows in display order; the indent sets nesting, so a row at 2 sits under the nearest
// row above it at 1.
bool CProviderShapePane_MEPEquipment::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    // Cleared so that a repeated definition lists only the rows it declares now.
    m_declared.clear();
    // Each row goes through this helper, so every name added is also recorded for Show and Enable.
    const auto add = [&](int16_t indent, const TXString& name, Widget widget) {
        m_widgets.AddWidget(editor, indent, name, std::move(widget));
        m_declared.insert(name);
    };
    const auto param = [](const char* name) { return std::make_unique<CShapePaneWidgetParam>(name); };
    const auto check = [](const char* name, const TXString& caption) {
        return std::make_unique<CShapePaneWidgetParam>(RVWidgetType::kCheckBox, name, caption);
    };
    // Only ducting or piping panes with m_typeRows 0 get the Type row and its two nested rows;
    // m_typeRows 2 gets a lone CustomType, and any other value gets neither.
    const bool typeRows =
        (m_discipline == Discipline::kPiping || m_discipline == Discipline::kDucting) && m_typeRows == 0;

    add(0, "UID", param("UID"));
    add(0, "Warning_UnassignedConnectors",
        std::make_unique<CShapePaneWidgetWarning>(Global("Alert_UnassignedConnectors")));
    add(0, "DividerSettings", Raw(RVWidgetType::kSeparator, Text(RVHostStrings::kMisc, "49")));
    add(1, "Class", param("Class"));
    add(1, "Name", param("Name"));
    add(1, "Description", param("Description"));
    if (typeRows) {
        add(1, "Type", param("Type"));
        add(2, "CustomType", param("CustomType"));
        add(2, "AirFlowType", param("AirFlowType"));
    } else if (m_typeRows == 2) {
        add(1, "CustomType", param("CustomType"));
    }
    // The flow arrow rows belong only to pane kind 0 on ducting.
    if (m_paneKind == 0 && m_discipline == Discipline::kDucting) {
        add(1, "DividerFlowDirection", Raw(RVWidgetType::kSeparator, Global("param_FlowDirection")));
        for (const char* arrow : {"Arrow_Left", "Arrow_Top", "Arrow_Bottom", "Arrow_Right"})
            add(2, arrow, check(arrow, Global((TXString("param_") + arrow).c_str())));
        add(3, "Arrow_Offset", param("Arrow_Offset"));
        add(3, "Arrow_Length", param("Arrow_Length"));
    }
    add(1, "Attach Tag", std::make_unique<CShapePaneWidgetAttachTag>(Global("param_AttachTag")));
    add(0, "DividerSymbol", Raw(RVWidgetType::kSeparator, Text(RVHostStrings::kObjectNames, "16")));
    add(1, "Symbol_VAlign", param("Symbol_VAlign"));
    add(1, "Symbol", param("Symbol"));
    add(2, "ButtonSelectSymbol", Raw(RVWidgetType::kPushButton, Text(RVHostStrings::kObjectInfoPalette, "328")));
    add(2, "ButtonModifySymbol", Raw(RVWidgetType::kPushButton, Text(RVHostStrings::kEditSymbol, "15")));
    add(0, "DividerConnectors", Raw(RVWidgetType::kSeparator, Global("param_Connectors")));
    // A checkbox with no caption, bound to the reload parameter; OnWidgetChange passes its changes
    // to no handler.
    add(1, "__ReloadConnectors", check("__ReloadConnectors", TXString()));
    add(1, "ButtonManageConnectors", Raw(RVWidgetType::kPushButton, Global("param_Manage")));

    // The duct and pipe groups, then the electrical one.
    for (size_t g = 0; g < kGroups.size(); ++g) {
        const Group& group = kGroups[g];
        const char* p = group.prefix;
        // Picks the string table whose "localized_name" captions this group's counter and toggle
        // rows.
        const char* table = g == kDuct ? "DuctConnector" : g == kPipe ? "PipeConnector" : "ElectricalConnector";
        // Only the pipe and electrical groups get a divider above them; UpdateConnectorGroups
        // shows it only when a group above also has connectors.
        if (g != kDuct) add(1, Name(p, "Divider"), Raw(RVWidgetType::kSeparator, TXString()));
        add(1, Name(p, "NumConnector"), Raw(RVWidgetType::kText, Text(table, "localized_name")));
        add(1, Name(p, "ButtonToggleConnectors"), Raw(RVWidgetType::kDisclosure, Text(table, "localized_name")));
        add(2, Name(p, "Description"), Raw(RVWidgetType::kText, Global("param_Description")));
        // The family popup is bound to "__Family" and filled for the group's discipline.
        add(2, Name(p, "Family"),
            std::make_unique<Popup>("__Family", Global("param_Family"), group.discipline, Popup::kFamilies, true));
        add(2, Name(p, "FamilyTypeName"), Raw(RVWidgetType::kText, Global("param_FamilyType")));
        add(2, Name(p, "SystemName"), Raw(RVWidgetType::kText, Global("param_System")));
        add(3, Name(p, "ButtonEditSystem"), Raw(RVWidgetType::kPushButton, Text("MEPSystem", "EditSystem")));
        add(3, Name(p, "ButtonRemoveFromSystem"),
            Raw(RVWidgetType::kPushButton, Text("MEPSystem", "RemoveFromSystem")));
        if (g == kElectrical) {
            // The electrical rows carry their "EC_" names in full rather than through Name.
            add(2, "EC_ApparentLoad_Balance", Raw(RVWidgetType::kPopup, Global("param_ApparentLoad_Balance")));
            // Builds EC_ALoadPhase1 to 3, bound to ApparentLoad_Phase1 to 3, each captioned from
            // its own key.
            for (const char* phase : {"1", "2", "3"})
                add(2, Name("EC_ALoadPhase", phase),
                    std::make_unique<CShapePaneWidgetUnit>(5, Name("ApparentLoad_Phase", phase),
                                                           Global(Name("param_ApparentLoad_Phase", phase).c_str()),
                                                           group.discipline));
            add(2, "EC_LoadClassification",
                std::make_unique<Popup>("__LoadCategory", TXString(), Popup::kLoadClassifications, true));
        } else {
            add(2, Name(p, "FlowConfiguration"), Raw(RVWidgetType::kPopup, Global("param_FlowConfiguration")));
            add(2, Name(p, "FlowDirection"), Raw(RVWidgetType::kPopup, Global("param_FlowDirection")));
            add(2, Name(p, "Warning_FlowBoundaryMismatch"),
                std::make_unique<CShapePaneWidgetWarning>(Text("MEPSystem", "Alert_FlowNotWithinBoundary_Title")));
            // Duct and pipe Flow rows both bind to the parameter "Flow" and differ only by
            // discipline.
            add(2, Name(p, "Flow"),
                std::make_unique<CShapePaneWidgetUnit>(2, "Flow", Global("param_Flow"), group.discipline));
        }
        add(2, Name(p, "AttachTag"), std::make_unique<CShapePaneWidgetAttachTag>(Global("param_AttachTag")));
    }

    // The fixed choices of the pane's own popups.
    const auto choices = [&](const TXString& name, std::initializer_list<std::pair<const char*, const char*>> list) {
        // A row with no popup data is skipped, so a popup this pane did not declare is left alone.
        IWidgetDataPopup* popup = m_widgets.GetHostWidget(widgets, name).GetPopupData();
        if (!popup) return;
        // Old choices are removed first, so a repeated definition does not list them twice.
        popup->ClearChoices();
        for (const auto& [value, key] : list) popup->AddChoice(value, Global(key));
    };
    for (const char* p : {"DC_", "PC_"}) {
        choices(Name(p, "FlowDirection"),
                {{"0", "FlowDirection_In"}, {"1", "FlowDirection_Out"}, {"2", "FlowDirection_Bi"}});
        choices(Name(p, "FlowConfiguration"), {{"0", "FlowConfig_Calculated"}, {"1", "FlowConfig_Preset"}});
    }
    choices("EC_ApparentLoad_Balance", {{"0", "choice_Unbalanced"}, {"1", "choice_Balanced"}});

    // A new definition shows the connector rows again and starts every group at its first
    // connector.
    m_sections = true;
    m_index = {};
    return true;
}

void CProviderShapePane_MEPEquipment::AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) {
    // Taken before m_object is replaced: true after construction or DetachObject, false when the
    // pane moves between objects.
    const bool firstAttach = m_object == nullptr;
    m_object = object;
    m_context = flags;
    // The lists are emptied on every attach, so an object without connector rows shows no groups.
    m_duct.clear();
    m_pipe.clear();
    m_electrical.clear();
    // The second attach flag decides whether the connector rows are loaded and shown at all.
    m_sections = flags[1] != 0;
    if (!object || !m_sections || !IsParametricObject(object)) return;
    RVMEPEquipmentObj equipment(object);
    const MEPSystemRecord any;
    const bool duct = equipment.GetDuctConnectorData(m_duct, any);
    const bool pipe = equipment.GetPipeConnectorData(m_pipe, any);
    const bool electrical = equipment.GetElectricalConnectorData(m_electrical, any);
    // Later attaches keep each group's stepped position; only the first one seeks the primary
    // connector.
    if (!firstAttach) return;
    // Sets the index to the first connector marked Primary; when none is, the index keeps its
    // value, which is 0 after DefineWidgets or DetachObject.
    const auto primary = [](const auto& list, uint64_t& index) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Primary) {
                index = i;
                return;
            }
    };
    if (duct) primary(m_duct, m_index[kDuct]);
    if (pipe) primary(m_pipe, m_index[kPipe]);
    if (electrical) primary(m_electrical, m_index[kElectrical]);
}

// Zeroing the indices lets the next attach count as the first and seek the primary connectors
// again.
void CProviderShapePane_MEPEquipment::DetachObject() {
    m_object = nullptr;
    m_index = {};
}

bool CProviderShapePane_MEPEquipment::IsRecordFormat() const {
    // True only when an object is attached and it is a record format.
    return m_object && gSDK->GetObjectTypeCode(m_object) == RVObjectType::kRecordFormat;
}

size_t CProviderShapePane_MEPEquipment::ListSize(size_t group) const {
    // Any group number other than 0 or 1 counts the electrical list.
    return group == kDuct ? m_duct.size() : group == kPipe ? m_pipe.size() : m_electrical.size();
}

uint64_t CProviderShapePane_MEPEquipment::Position(size_t group) const {
    const size_t size = ListSize(group);
    // The index as the list sees it: index 4 on 3 connectors is position 1, shown as "2/3"; an
    // empty list gives 0.
    return size == 0 ? 0 : m_index[group] % size;
}

// Chosen by discipline rather than group number; each case wraps its group's index.
const MEPConnectorData* CProviderShapePane_MEPEquipment::GetCurrentConnectorData(Discipline discipline) const {
    switch (discipline) {
        case Discipline::kPiping:
            return CurrentOf(m_pipe, m_index[kPipe]);
        case Discipline::kDucting:
            return CurrentOf(m_duct, m_index[kDuct]);
        case Discipline::kElectrical:
            return CurrentOf(m_electrical, m_index[kElectrical]);
        default:
            return nullptr;
    }
}

RVHandle CProviderShapePane_MEPEquipment::CurrentConnector(size_t group) const {
    // The handle of the group's current connector object; null when the group has no connectors.
    const MEPConnectorData* data = GetCurrentConnectorData(kGroups[group].discipline);
    return data ? data->Object : nullptr;
}

void CProviderShapePane_MEPEquipment::Show(IWidgetsProvider* widgets, const TXString& name, bool visible) const {
    // A row this definition did not declare, such as an arrow row on a pipe pane, is skipped
    // without touching the host.
    if (m_declared.contains(name)) m_widgets.GetHostWidget(widgets, name).SetVisible(visible);
}

void CProviderShapePane_MEPEquipment::Enable(IWidgetsProvider* widgets, const TXString& name, bool enabled) const {
    if (m_declared.contains(name)) m_widgets.GetHostWidget(widgets, name).SetEnabled(enabled);
}

int32_t CProviderShapePane_MEPEquipment::GroupOf(int32_t widgetID, const char* suffix) const {
    // Tries each group prefix with the suffix, e.g. suffix "ButtonEditSystem" on
    // "PC_ButtonEditSystem" gives 1.
    for (size_t g = 0; g < kGroups.size(); ++g)
        if (m_widgets.IsWidget(widgetID, Name(kGroups[g].prefix, suffix))) return static_cast<int32_t>(g);
    return -1;
}

void CProviderShapePane_MEPEquipment::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    // Fills the family and load classification popups before the rows load their values; only the
    // load classification popup is marked to be filled again each time.
    for (const char* name : {"DC_Family", "PC_Family", "EC_Family", "EC_LoadClassification"}) {
        Popup* popup = GetCustomPopupWidget(m_widgets, name);
        if (!popup) continue;
        if (TXString(name) == TXString("EC_LoadClassification")) popup->MarkForRefill();
        TXString selection;
        (void)popup->FillChoices(widgets, selection);
    }
    // Loads every row's value from the equipment before the visibility rules below run.
    m_widgets.UpdateWidgets(m_object, widgets);

    const bool record = IsRecordFormat();
    const Parameters parameters(m_object);
    // A record format never shows the unassigned connector warning.
    const bool unassigned = !record && ReadUnassignedConnectorCount(m_object) != 0;
    // Connector rows need both a parametric object and the second attach flag.
    const bool sections = IsParametricObject(m_object) && m_sections;

    Enable(widgets, "UID", false);
    // The same condition that declared the Type rows in DefineWidgets, so CustomType is only
    // toggled where it exists.
    if ((m_discipline == Discipline::kPiping || m_discipline == Discipline::kDucting) && m_typeRows == 0) {
        const auto type = parameters.Get(SharedParam::kType).ToInteger();
        // CustomType shows for Type 4 on pane kind 0, or for Type 10 on a piping pane.
        Show(widgets, "CustomType",
             (m_paneKind == 0 && type == 4) || (m_discipline == Discipline::kPiping && type == 10));
    }
    Show(widgets, "Attach Tag", !record);
    Show(widgets, "Warning_UnassignedConnectors", unassigned);
    for (const char* name : {"DividerConnectors", "ButtonManageConnectors", "__ReloadConnectors"})
        Show(widgets, name, sections);
    UpdateConnectorGroups(widgets, sections);
    if (m_paneKind == 0 && m_discipline == Discipline::kDucting) {
        // Offset and length matter only while at least one arrow checkbox is set.
        bool arrows = false;
        for (const char* arrow : {"Arrow_Left", "Arrow_Top", "Arrow_Bottom", "Arrow_Right"})
            arrows = arrows || parameters.GetFieldBool(arrow);
        Show(widgets, "Arrow_Offset", arrows);
        Show(widgets, "Arrow_Length", arrows);
    }
    // The modify button shows only when the symbol name resolves to a symbol definition.
    Show(widgets, "ButtonModifySymbol", FindSymbolDefinition(parameters.Get(SharedParam::kSymbol)) != nullptr);
}

void CProviderShapePane_MEPEquipment::UpdateConnectorGroups(IWidgetsProvider* widgets, bool sections) const {
    for (size_t g = 0; g < kGroups.size(); ++g) {
        const char* p = kGroups[g].prefix;
        // A group counts as present when its kind has any connector; its counter row shows even
        // when the other connector rows are hidden.
        const bool shown = ListSize(g) > 0;
        const MEPConnectorData* current = GetCurrentConnectorData(kGroups[g].discipline);
        // A negative system index means the current connector belongs to no system, and the system
        // rows then stay hidden.
        const bool inSystem = current && current->SystemIndex >= 0;
        const bool sectionShown = sections && shown;
        for (const char* row : {"ButtonToggleConnectors", "Description", "Family", "AttachTag"})
            Show(widgets, Name(p, row), sectionShown);
        for (const char* row : {"FamilyTypeName", "SystemName", "ButtonEditSystem", "ButtonRemoveFromSystem"})
            Show(widgets, Name(p, row), sectionShown && inSystem);
        Show(widgets, Name(p, "NumConnector"), shown);
        // The family can be changed only while the connector is outside any system.
        Enable(widgets, Name(p, "Family"), !inSystem);
        // The counter and the two system texts are always read-only.
        for (const char* row : {"NumConnector", "FamilyTypeName", "SystemName"}) Enable(widgets, Name(p, row), false);
        if (g == kElectrical) {
            // Phases 2 and 3 are editable only when the current connector's balance is 0, the
            // "Unbalanced" choice; with no electrical connectors both are disabled.
            const bool unbalanced = !m_electrical.empty() && CurrentOf(m_electrical, m_index[g])->LoadBalance == 0;
            for (const char* row : {"ApparentLoad_Balance", "ALoadPhase1", "ALoadPhase2", "ALoadPhase3"})
                Show(widgets, Name(p, row), sectionShown);
            Enable(widgets, "EC_ALoadPhase2", unbalanced);
            Enable(widgets, "EC_ALoadPhase3", unbalanced);
            continue;
        }
        // Each cast takes the flow fields from the group's own connector type; null when the list
        // is empty.
        const FlowConnectorFields* flow = g == kDuct
                                              ? static_cast<const FlowConnectorFields*>(CurrentOf(m_duct, m_index[g]))
                                              : static_cast<const FlowConnectorFields*>(CurrentOf(m_pipe, m_index[g]));
        // Value 1 is the "Preset" choice, so only a preset flow can be typed in; without a
        // connector the value 3 is used, which keeps Flow disabled.
        const bool preset = (flow ? flow->FlowConfiguration : 3) == 1;
        const bool outOfBounds = flow && !CheckFlowBounds(flow->MinFlow, flow->MaxFlow, flow->Flow);
        for (const char* row : {"FlowConfiguration", "FlowDirection", "Flow"})
            Show(widgets, Name(p, row), sectionShown);
        // The bounds warning follows the group's presence and the flow check, not the sections
        // flag.
        Show(widgets, Name(p, "Warning_FlowBoundaryMismatch"), shown && outOfBounds);
        Enable(widgets, Name(p, "Flow"), preset);
    }
    // The pipe divider needs duct and pipe connectors; the electrical divider needs electrical
    // connectors and any duct or pipe connector above.
    Show(widgets, "PC_Divider", sections && !m_duct.empty() && !m_pipe.empty());
    Show(widgets, "EC_Divider", sections && !m_electrical.empty() && (!m_pipe.empty() || !m_duct.empty()));
}

// Every path returns false.
bool CProviderShapePane_MEPEquipment::UpdateWidgetStates(IWidgetsProvider* widgets) {
    if (!m_object) return false;
    const bool editingStyle = IsInsidePluginStyleDefinition(m_object);
    // The select button's state depends on whether the object has a plugin style and whether a
    // style definition is being edited.
    if (IsDeclared("ButtonSelectSymbol"))
        EnableWidgetByStyle(m_object, widgets, HasPluginStyle(m_object), editingStyle, "Symbol",
                            m_widgets.GetHostWidget(widgets, "ButtonSelectSymbol").GetWidgetID());
    // The hiding below happens only inside a style definition.
    if (!editingStyle) return false;
    for (const char* name :
         {"UID", "Warning_UnassignedConnectors", "DividerConnectors", "ButtonManageConnectors", "__ReloadConnectors"})
        Show(widgets, name, false);
    // Hides every declared row whose name starts with a group prefix, whichever groups were
    // declared.
    for (const TXString& name : m_declared) {
        const std::string& text = name.str();
        if (text.starts_with("DC_") || text.starts_with("PC_") || text.starts_with("EC_")) Show(widgets, name, false);
    }
    return false;
}

void CProviderShapePane_MEPEquipment::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate,
                                                    bool& accepted) {
    // The event counts as accepted even when no object is attached.
    accepted = true;
    if (!m_object) return;
    // The widget list sees every event first; the buttons below add their own work after it.
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (m_widgets.IsWidget(event.widgetID, "ButtonSelectSymbol")) {
        ChooseSymbol(event, recalculate);
    } else if (m_widgets.IsWidget(event.widgetID, "ButtonModifySymbol")) {
        // Editing the symbol definition asks for no recalculation of the equipment.
        recalculate = false;
        if (const RVHandle definition = FindSymbolDefinition(Parameters(m_object).Get(SharedParam::kSymbol))) {
            // Undo records the definition before its flag is cleared.
            UndoScope().RecordBeforeModify(definition);
            ClearSymbolDefinitionFlag(definition);
        }
    } else if (const int32_t g = GroupOf(event.widgetID, "ButtonToggleConnectors"); g >= 0) {
        // Moving through the connectors changes only the pane, so nothing is recalculated.
        Step(static_cast<size_t>(g), event);
        recalculate = false;
    } else if (m_widgets.IsWidget(event.widgetID, "ButtonManageConnectors")) {
        // Managing connectors opens the object's contents for editing, and only for a parametric
        // object.
        if (IsParametricObject(m_object)) gSDK->RequestObjectEdit(m_object, RVEditRequest::kContents);
    } else if (const int32_t e = GroupOf(event.widgetID, "ButtonEditSystem"); e >= 0) {
        recalculate = false;
        EditSystem(static_cast<size_t>(e));
    } else if (const int32_t r = GroupOf(event.widgetID, "ButtonRemoveFromSystem"); r >= 0) {
        RemoveFromSystem(static_cast<size_t>(r), recalculate);
    }
}

// The walk writes only equipment of the pane's own type: the selection may
// hold other objects whose "Symbol" means something else.
void CProviderShapePane_MEPEquipment::ChooseSymbol(const WidgetEventMessage& event, bool& recalculate) const {
    // Nothing is recalculated unless a symbol is chosen.
    recalculate = false;
    const TXString current = Parameters(m_object).Get(SharedParam::kSymbol);
    RVFC::RVUI::CChooseResourceDialog dialog({}, current, {}, {}, RVFolderSelector::kResources,
                                             TXString("Norvaskel/") + m_symbolFolder);
    // Only a dialog result of 1 goes on; any other result leaves every object as it was.
    if (dialog.RunDialog({}) != 1) return;
    const TXString chosen = dialog.GetSelectedResourceName();
    const bool record = IsRecordFormat();
    const UndoScope recording;
    // Visits each object the event reaches, starting from the attached one.
    ForEachObjectOfEvent(m_object, event, [&](RVHandle object) {
        // For a record format every visited object is written, whatever its type.
        if (record) {
            recording.RecordBeforeModify(object);
            // A record that refuses keeps its symbol, which the pane shows.
            RVFC::IgnoreWriteFailure(Parameters(object).Set(SharedParam::kSymbol, chosen));
            return;
        }
        // Placed objects must be parametric and of this pane's format name.
        if (!IsParametricObject(object) || RVFC::RVObjects::RVParametricObj(object).GetFormatName() != m_objectName)
            return;
        recording.RecordBeforeModify(object);
        RVMEPEquipmentObj equipment(object);
        // One that refuses keeps its symbol, which the pane shows; one without
        // the flag keeps the connectors it has.
        if (!equipment.Set(SharedParam::kSymbol, chosen)) return;
        // The reload flag is set, and the object reset, only after the new symbol has been
        // written.
        RVFC::IgnoreWriteFailure(equipment.Set(SharedParam::kReloadConnectors, true));
        gSDK->ResetObject(object);
    });
    // Recalculation follows any accepted choice, even when no object took the symbol.
    recalculate = true;
}

void CProviderShapePane_MEPEquipment::Step(size_t group, const WidgetEventMessage& event) {
    // Copies the group's list into plain connector data for the stepper.
    const std::vector<MEPConnectorData> list = group == kDuct   ? ToMEPConnectorDataList(m_duct)
                                               : group == kPipe ? ToMEPConnectorDataList(m_pipe)
                                                                : ToMEPConnectorDataList(m_electrical);
    // With no connectors or no stepper on the event, the index stays as it was.
    if (list.empty() || !event.stepper) return;
    uint64_t& index = m_index[group];
    // Wraps the index before stepping, e.g. 7 on 3 connectors becomes 1, so stepping starts from a
    // real position.
    index %= list.size();
    // When the step does not move, no point is marked.
    if (!StepThroughPositions(event, list.size(), index)) return;
    // The listed positions are world points, which already stand on their
    // layer's elevation.
    event.stepper->MarkPoint(list[index].Position);
}

void CProviderShapePane_MEPEquipment::EditSystem(size_t group) const {
    // Without the system support interface the button does nothing.
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPSystemSupport> systems(RerureVidez::Objects::IMEPSystemSupport::kID);
    if (!systems) return;
    const Discipline discipline = kGroups[group].discipline;
    const RVHandle connector = CurrentConnector(group);
    if (!connector) return;
    MEPSystemRecord system;
    // Gives up silently when the connector's system index names no system of the discipline.
    if (!FindSystemById(discipline, GetConnectorSystemIndex(connector), system)) return;
    // The same discipline code picks the system to make active and then the tool to activate.
    int32_t code = ToCode(discipline);
    systems->SetActiveSystem(code, system);
    systems->ActivateSystemTool(code);
}

// Like the connector's own pane, the circuit of the system an electrical
// connector leaves is refreshed, so it keeps no stale load.
void CProviderShapePane_MEPEquipment::RemoveFromSystem(size_t group, bool& recalculate) const {
    // Set first, so the equipment is recalculated even when nothing below changes.
    recalculate = true;
    const RVHandle connector = CurrentConnector(group);
    if (!connector) return;
    const UndoScope recording;
    // Undo records the equipment, the object the connector belongs to.
    recording.RecordBeforeModify(m_object);
    std::unique_ptr<RVMEPConnectorObj> wrapper = CreateMEPConnectorObj(connector);
    if (!wrapper) return;
    std::vector<ElectricalConnectorData> left;
    // The electrical data is taken before leaving, while it still names the system being left.
    if (group == kElectrical) left.push_back(RVElectricalConnectorObj(connector).GetData());
    // A connector that stays in its system changes no circuit.
    if (!wrapper->LeaveSystem()) return;
    // A circuit refuses only without the refresh flag, and is redrawn all the same.
    if (!left.empty()) RVFC::IgnoreWriteFailure(UpdateCircuitsOfConnectors(left));
}

bool CProviderShapePane_MEPEquipment::OnWidgetChange(const WidgetChangeMessage& change) {
    // Changes to the reload checkbox go to no handler and return false.
    if (m_widgets.IsWidget(change.widgetID, "__ReloadConnectors")) return false;
    // Rows bound to a parameter of the current connector move it there.
    static constexpr std::array<std::pair<size_t, const char*>, 12> kRedirected{{
        {kDuct, "DC_Family"},
        {kDuct, "DC_Flow"},
        {kDuct, "DC_AttachTag"},
        {kPipe, "PC_Family"},
        {kPipe, "PC_Flow"},
        {kPipe, "PC_AttachTag"},
        {kElectrical, "EC_Family"},
        {kElectrical, "EC_ALoadPhase1"},
        {kElectrical, "EC_ALoadPhase2"},
        {kElectrical, "EC_ALoadPhase3"},
        {kElectrical, "EC_LoadClassification"},
        {kElectrical, "EC_AttachTag"},
    }};
    bool redirected = false;
    for (const auto& [group, name] : kRedirected) {
        if (!m_widgets.IsWidget(change.widgetID, name)) continue;
        redirected = true;
        // A copy aimed at the current connector; the parameter record is cleared so the value goes
        // to the connector object.
        WidgetChangeMessage toConnector = change;
        toConnector.object = CurrentConnector(group);
        toConnector.parameterRecord = nullptr;
        // With no current connector the change is dropped rather than written to the equipment.
        if (toConnector.object) (void)m_widgets.OnWidgetChange(toConnector);
        // A row name matches at most one entry, so the search stops there.
        break;
    }
    if (!redirected) (void)m_widgets.OnWidgetChange(change);

    for (size_t g = 0; g < kGroups.size(); ++g) {
        // Counter text is written only when loading a value into a row, and only with an accessor
        // to write it.
        if (!change.objectToWidget || !change.access) break;
        if (!m_widgets.IsWidget(change.widgetID, Name(kGroups[g].prefix, "NumConnector"))) continue;
        const size_t size = ListSize(g);
        // Shows position plus one over the count, e.g. index 4 on 3 connectors gives "2/3"; an
        // empty group gives "0/0".
        const TXString text = TXString::FromInteger(size == 0 ? 0 : static_cast<int64_t>(Position(g)) + 1) + "/" +
                              TXString::FromInteger(static_cast<int64_t>(size));
        change.access->SetText(change.value, text);
    }
    for (size_t g = 0; g < kGroups.size(); ++g)
        if (ListSize(g) > 0) MoveConnectorRows(change, g);
    return true;
}

void CProviderShapePane_MEPEquipment::MoveConnectorRows(const WidgetChangeMessage& change, size_t group) const {
    if (!change.access) return;
    const Group& kind = kGroups[group];
    const RVHandle connector = CurrentConnector(group);
    // A group with no current connector leaves its rows untouched.
    if (!connector) return;
    Parameters parameters(connector);
    const auto is = [&](const char* suffix) { return m_widgets.IsWidget(change.widgetID, Name(kind.prefix, suffix)); };
    // A row that shows one parameter of the connector as text; a value the
    // connector refuses leaves the row showing what it holds.
    const auto textRow = [&](const char* parameter) {
        // Loading always shows the connector's value; writing shows it again only when the
        // connector refuses the text.
        if (change.objectToWidget || !parameters.SetFieldText(parameter, change.access->GetText(change.value)))
            change.access->SetText(change.value, parameters.GetFieldText(parameter));
    };
    if (is("Description")) {
        textRow("Description");
    } else if (is("FamilyTypeName") || is("SystemName")) {
        // The system texts are read-only, so a write to them is ignored.
        if (!change.objectToWidget) return;
        TXString familyType;
        TXString system;
        SystemTexts(kind.discipline, connector, familyType, system);
        // Both texts come from one lookup; the row's name picks which one it shows.
        change.access->SetText(change.value, is("SystemName") ? system : familyType);
    } else if (group != kElectrical && is("FlowConfiguration")) {
        textRow("FlowConfiguration");
    } else if (group != kElectrical && is("FlowDirection")) {
        textRow("FlowDirection");
        // Loading a value notifies nothing.
        if (change.objectToWidget) return;
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPPlaceholderSupport> placeholders(
            RerureVidez::Objects::IMEPPlaceholderSupport::kID);
        // A written flow direction is reported as a change of the connector, when placeholder
        // support is available.
        if (placeholders) placeholders->NotifyObjectChanged(connector);
    } else if (group == kElectrical && is("ApparentLoad_Balance")) {
        textRow("ApparentLoad_Balance");
    }
}

}  // namespace Norvaskel
