/*
 * Builds and drives the Object Info pane of one connector kind from the kRows table. DefineWidgets
 * keeps the rows whose pane bits match the kind and makes a widget for each by its Kind.
 * UpdateWidgets first refreshes all widgets from the attached object, then shows, hides, enables
 * or disables rows based on parameter values read back through Parameters. OnWidgetEvent handles
 * the two buttons and the Primary check box, under an undo recording where the model changes.
 * OnWidgetChange fills the family type and system text rows from the connector's system record.
 * AttachObject must run first: with no object, updates do nothing and events stop after the
 * generic handling.
 */
#include "objects/equipment/CProviderShapePane_MEPConnector.h"

#include <memory>
#include <vector>

#include "HostStringTables.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ConnectorAssociations.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "objects/PaneParameters.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/CShapePaneWidgetUnit.h"
#include "ui/widgets/CShapePaneWidgetWarning.h"
#include "ui/widgets/WidgetLookups.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using Popup = CShapePaneWidgetCustomPopup;

// The Kind alone decides which widget class MakeWidget builds for a row.
enum class Kind { Separator, Parameter, Unit, FamilyPopup, LoadPopup, Text, Button, Warning };
// Which panes show a row: flow (duct, pipe), electrical, every pane.
enum : uint8_t { F = 1, E = 2, C = 4, ALL = F | E | C };

// One pane row. Its name is both the parameter name for Parameter and Unit rows and the widget
// name that Show, Enable and IsWidget look up.
struct Row {
    const char* name;
    Kind kind;
    int16_t indent;
    uint8_t panes;
    // Together with key, this names a localized caption. A null table means no localized caption.
    const char* table = nullptr;  // caption (table, key); a unit row's caption
    const char* key = nullptr;
    // Only Unit rows use this code, which is passed unchanged to CShapePaneWidgetUnit.
    int32_t unit = 0;
};

// The panes' rows in pane order.
constexpr Row kRows[] = {
    {"DividerSettings", Kind::Separator, 0, ALL, RVHostStrings::kMisc, "49"},
    {"Class", Kind::Parameter, 1, ALL},
    {"Description", Kind::Parameter, 1, ALL},
    {"Primary", Kind::Parameter, 1, ALL},
    {"MinFlow", Kind::Unit, 1, F, "Global", "param_MinFlow", 2},
    {"MaxFlow", Kind::Unit, 1, F, "Global", "param_MaxFlow", 2},
    {"DividerClassification", Kind::Separator, 0, ALL, "Global", "param_Classification"},
    {"__Family", Kind::FamilyPopup, 1, ALL},
    {"FamilyTypeName", Kind::Text, 1, ALL, "Global", "param_FamilyType"},
    {"SystemName", Kind::Text, 1, ALL, "Global", "param_System"},
    {"ButtonRemoveFromSystem", Kind::Button, 2, ALL, "MEPSystem", "RemoveFromSystem"},
    {"DividerMechanicalFlow", Kind::Separator, 0, F, "Global", "param_Mechanical-Flow"},
    {"FlowConfiguration", Kind::Parameter, 1, F},
    {"FlowDirection", Kind::Parameter, 1, F},
    {"LossMethod", Kind::Parameter, 1, F},
    {"PressureDrop", Kind::Unit, 2, F, nullptr, nullptr, 8},
    {"LossCoefficient", Kind::Parameter, 2, F},
    {"FlowFactor", Kind::Parameter, 1, F},
    {"Warning_FlowBoundaryMismatch", Kind::Warning, 1, F, "MEPSystem", "Alert_FlowNotWithinBoundary_Title"},
    {"Flow", Kind::Unit, 1, F, "Global", "param_Flow", 2},
    {"DividerElectrical", Kind::Separator, 0, E, "Global", "param_Electrical"},
    {"ApparentLoad_Balance", Kind::Parameter, 1, E},
    {"ApparentLoad_Phase1", Kind::Unit, 1, E, nullptr, nullptr, 5},
    {"ApparentLoad_Phase2", Kind::Unit, 1, E, nullptr, nullptr, 5},
    {"ApparentLoad_Phase3", Kind::Unit, 1, E, nullptr, nullptr, 5},
    {"RealLoad_Phase1", Kind::Unit, 1, E, nullptr, nullptr, 6},
    {"RealLoad_Phase2", Kind::Unit, 1, E, nullptr, nullptr, 6},
    {"RealLoad_Phase3", Kind::Unit, 1, E, nullptr, nullptr, 6},
    {"__LoadCategory", Kind::LoadPopup, 1, E},
    {"NumPoles", Kind::Parameter, 1, E},
    {"PowerFactor", Kind::Parameter, 1, E},
    {"Voltage", Kind::Unit, 1, E, nullptr, nullptr, 7},
    {"PowerFactorState", Kind::Parameter, 1, E},
    {"DividerDimensions", Kind::Separator, 0, ALL},
    {"Shape", Kind::Parameter, 1, ALL},
    {"Width", Kind::Parameter, 1, ALL},
    {"Height", Kind::Parameter, 1, ALL},
    {"Radius", Kind::Parameter, 1, ALL},
    {"ConnectorHeight", Kind::Parameter, 1, ALL},
    {"ButtonManageAssociations", Kind::Button, 1, ALL, "MEPConnector", "ManageAssociations"},
};

// These rows are hidden together when the electrical family popup is not 0. The divider is in the
// list, so the whole section disappears.
constexpr const char* kElectricalGroup[] = {
    "DividerElectrical",   "ApparentLoad_Balance",
    "ApparentLoad_Phase1", "ApparentLoad_Phase2",
    "ApparentLoad_Phase3", "RealLoad_Phase1",
    "RealLoad_Phase2",     "RealLoad_Phase3",
    "__LoadCategory",      "NumPoles",
    "PowerFactor",         "Voltage",
    "PowerFactorState",
};

// Cable carrier, and any kind not listed, maps to C, so those panes show only the ALL rows.
uint8_t PaneBit(ConnectorKind kind) {
    switch (kind) {
        case ConnectorKind::kDuct:
        case ConnectorKind::kPipe:
            return F;
        case ConnectorKind::kElectrical:
            return E;
        default:
            return C;
    }
}

TXString Caption(const Row& row) {
    // A row without a table gets an empty caption, except a separator, which reads "Dimensions".
    // In kRows only DividerDimensions is such a separator.
    if (!row.table) return row.kind == Kind::Separator ? TXString("Dimensions") : TXString();
    return TXString::LoadLocalized(row.table, row.key);
}

std::unique_ptr<CAbstractShapePaneWidgetBase> MakeWidget(const Row& row, Discipline discipline) {
    switch (row.kind) {
        case Kind::Separator:
            return std::make_unique<CShapePaneWidgetRaw>(RVWidgetType::kSeparator, Caption(row));
        case Kind::Parameter:
            return std::make_unique<CShapePaneWidgetParam>(row.name);
        case Kind::Unit:
            // Unit rows with no table, such as PressureDrop or the phase loads, get an empty
            // caption here.
            return std::make_unique<CShapePaneWidgetUnit>(row.unit, row.name, Caption(row), discipline);
        case Kind::FamilyPopup:
            // The family popup is tied to the pane's discipline; the load category popup is not.
            return std::make_unique<Popup>("__Family", TXString(), discipline, Popup::kFamilies, false);
        case Kind::LoadPopup:
            return std::make_unique<Popup>("__LoadCategory", TXString(), Popup::kLoadClassifications, false);
        case Kind::Text:
            return std::make_unique<CShapePaneWidgetRaw>(RVWidgetType::kText, Caption(row));
        case Kind::Button:
            return std::make_unique<CShapePaneWidgetRaw>(RVWidgetType::kPushButton, Caption(row));
        case Kind::Warning:
            return std::make_unique<CShapePaneWidgetWarning>(Caption(row));
    }
    // This is reached only for a value outside Kind.
    return nullptr;
}

// Pop-up parameters hold their choice as text. Popup reads it back as a number, so "2" gives 2.
class Parameters final : public PaneParameters {
public:
    using PaneParameters::PaneParameters;
    // A pop-up parameter's chosen value, the text of an integer.
    int32_t Popup(const RVFC::RVParam<TXString>& param) const { return static_cast<int32_t>(Get(param).ToInteger()); }
};

}  // namespace

// The discipline is derived once from the kind and used for widgets, system lookups and family
// types.
CProviderShapePane_MEPConnector::CProviderShapePane_MEPConnector(ConnectorKind kind)
    : m_kind(kind), m_discipline(DisciplineOf(kind)) {}

bool CProviderShapePane_MEPConnector::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    const uint8_t bit = PaneBit(m_kind);
    for (const Row& row : kRows)
        if (row.panes & bit) m_widgets.AddWidget(editor, row.indent, row.name, MakeWidget(row, m_discipline));
    return true;
}

void CProviderShapePane_MEPConnector::AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) {
    m_object = object;
    // The handle is kept for UpdateWidgets and the event handlers, which do nothing model-related
    // without it.
    m_context = flags;
}

void CProviderShapePane_MEPConnector::Show(IWidgetsProvider* widgets, const char* name, bool visible) const {
    // Names not defined on this pane, such as electrical rows on a duct pane, are skipped. This
    // lets UpdateWidgets pass any row name.
    if (m_widgets.FindWidget(name)) m_widgets.GetHostWidget(widgets, name).SetVisible(visible);
}

void CProviderShapePane_MEPConnector::Enable(IWidgetsProvider* widgets, const char* name, bool enabled) const {
    if (m_widgets.FindWidget(name)) m_widgets.GetHostWidget(widgets, name).SetEnabled(enabled);
}

void CProviderShapePane_MEPConnector::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    TXString selection;
    if (Popup* family = GetCustomPopupWidget(m_widgets, "__Family")) (void)family->FillChoices(widgets, selection);
    if (Popup* load = GetCustomPopupWidget(m_widgets, "__LoadCategory")) {
        // Marked for refill so its choices are rebuilt on every update, not only on the first
        // fill.
        load->MarkForRefill();
        (void)load->FillChoices(widgets, selection);
    }
    // The generic update runs before the visibility rules, so the rules below read and override
    // freshly loaded values.
    m_widgets.UpdateWidgets(m_object, widgets);
    const Parameters parameters(m_object);

    // Shape 0 is round: Radius shows, while Width and Height hide.
    const bool round = parameters.Popup(SharedParam::kShape) == 0;
    Show(widgets, "Width", !round);
    Show(widgets, "Height", !round);
    Show(widgets, "Radius", round);

    // A system index of -1 means no system. In that case the family may be chosen, and the system
    // rows hide.
    const bool inSystem = parameters.Get(ConnectorParam::kSystemIndex) != -1;
    Enable(widgets, "__Family", !inSystem);
    for (const char* name : {"FamilyTypeName", "SystemName", "ButtonRemoveFromSystem"}) Show(widgets, name, inSystem);
    // Associations link the connectors of one object: a connector alone has none to link.
    Show(widgets, "ButtonManageAssociations", HoldingEquipment(m_object) != nullptr);

    // Duct and pipe panes return at the end of this block, so the two disabling calls at the
    // bottom run only on other panes.
    if (m_kind == ConnectorKind::kDuct || m_kind == ConnectorKind::kPipe) {
        const int32_t configuration = parameters.Popup(ConnectorParam::kFlowConfiguration);
        // Configuration 2 shows FlowFactor; configuration 1 makes Flow editable.
        Show(widgets, "FlowFactor", configuration == 2);
        Enable(widgets, "Flow", configuration == 1);
        const int32_t loss = parameters.Popup(ConnectorParam::kLossMethod);
        Show(widgets, "LossCoefficient", loss == 1);
        Show(widgets, "PressureDrop", loss == 2);
        const bool within =
            CheckFlowBounds(parameters.Get(ConnectorParam::kMinFlow), parameters.Get(ConnectorParam::kMaxFlow),
                            parameters.Get(SharedParam::kFlow));
        // The warning row appears only when CheckFlowBounds rejects the flow against the minimum
        // and maximum.
        Show(widgets, "Warning_FlowBoundaryMismatch", !within);
        return;
    }
    if (m_kind == ConnectorKind::kElectrical) {
        // Balance 0 makes phases 2 and 3 editable; any other value locks them.
        const bool unbalanced = parameters.Popup(ConnectorParam::kApparentLoadBalance) == 0;
        Enable(widgets, "ApparentLoad_Phase2", unbalanced);
        Enable(widgets, "ApparentLoad_Phase3", unbalanced);
        const bool power = parameters.Popup(ConnectorParam::kFamily) == 0;
        for (const char* name : kElectricalGroup) Show(widgets, name, power);
        // These values are shown but always read-only.
        for (const char* name : {"PowerFactorState", "RealLoad_Phase1", "RealLoad_Phase2", "RealLoad_Phase3"})
            Enable(widgets, name, false);
    }
    Enable(widgets, "FamilyTypeName", false);
    Enable(widgets, "SystemName", false);
}

void CProviderShapePane_MEPConnector::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate,
                                                    bool& accepted) {
    // The event is always reported as accepted, even before the generic handling and any early
    // return.
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (!m_object) return;
    if (m_widgets.IsWidget(event.widgetID, "ButtonRemoveFromSystem")) {
        // A recalculation is requested before any check, so it is asked for even when no connector
        // object can be made.
        recalculate = true;
        std::unique_ptr<RVMEPConnectorObj> connector = CreateMEPConnectorObj(m_object);
        if (!connector) return;
        const UndoScope recording;
        recording.RecordBeforeModify(m_object);
        // The copy still names the system left, whose circuit is redrawn.
        std::vector<ElectricalConnectorData> left;
        // The electrical data is copied before LeaveSystem, while it still names the system, so
        // that system's circuits can be found afterwards.
        if (m_kind == ConnectorKind::kElectrical) left.push_back(RVElectricalConnectorObj(m_object).GetData());
        // A connector that stays in its system changes no circuit.
        if (!connector->LeaveSystem()) return;
        // A circuit refuses only without the refresh flag, and is redrawn all the same.
        if (!left.empty()) RVFC::IgnoreWriteFailure(UpdateCircuitsOfConnectors(left));
        return;
    }
    if (m_widgets.IsWidget(event.widgetID, "ButtonManageAssociations")) {
        RVFC::RVUI::RunConnectorAssociationsDialog(HoldingEquipment(m_object));
        return;
    }
    if (!m_widgets.IsWidget(event.widgetID, "Primary") || !event.access) return;
    // Only the Primary box, with value access, on a parametric object reaches the primary check;
    // other widgets stop here.
    if (gSDK->GetObjectTypeCode(m_object) != RVObjectType::kParametric) return;
    // The box's new state decides, whether or not the host stored it yet.
    // A sibling is cleared only after its flag read set, so it refuses only a
    // write the host turns down; the user is told of the duplicate either way.
    if (event.access->GetBoolean(event.value)) RVFC::IgnoreWriteFailure(ClearOtherPrimaryConnectors(m_object));
}

bool CProviderShapePane_MEPConnector::OnWidgetChange(const WidgetChangeMessage& change) {
    const bool handled = m_widgets.OnWidgetChange(change);
    // Only object-to-widget changes with value access are filled; other changes keep the generic
    // result.
    if (!change.objectToWidget || !change.access) return handled;
    const bool familyType = m_widgets.IsWidget(change.widgetID, "FamilyTypeName");
    if (!familyType && !m_widgets.IsWidget(change.widgetID, "SystemName")) return handled;
    MEPSystemRecord system;
    // If no system matches the index, the host's text stays as it was.
    if (!FindSystemById(m_discipline, Parameters(change.object).Get(ConnectorParam::kSystemIndex), system))
        return handled;
    // The family type row shows the type name from the system's family and family type; the system
    // row shows the system's name.
    change.access->SetText(
        change.value, familyType ? FindFamilyType(m_discipline, system.Family, system.FamilyType).Name : system.Name);
    return handled;
}

}  // namespace Norvaskel
