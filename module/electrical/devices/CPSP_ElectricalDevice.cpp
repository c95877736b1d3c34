/*
 * Runs the Object Info pane of electrical devices. DefineWidgets declares the rows of kRows that
 * the device type shows. AttachObject loads the device's connectors and, on the first attach,
 * makes the primary connector current. UpdateWidgets refills the custom popups, pushes the values
 * and then sets visibility and enabled flags. OnWidgetChange sends connector rows to the current
 * connector, and OnWidgetEvent dispatches the buttons. The methods share m_object, m_connectors,
 * m_currentConnector (always read modulo the connector count), m_detail and the symbol resource
 * list, which is set up once per pane.
 */
#include "electrical/devices/CPSP_ElectricalDevice.h"

#include <array>
#include <memory>

#include "Filing.h"
#include "HostStringTables.h"
#include "annotation/tags/CShapePaneWidgetAttachTag.h"
#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ManageOA.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVDeviceObj.h"
#include "objects/PaneParameters.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKParametricObjects.h"
#include "sdk/SDKResourceLists.h"
#include "settings/ElectricalNames.h"
#include "settings/MEPSystems.h"
#include "systems/IElectricalSystemSupport.h"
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

// Appended to "Norvaskel" and followed by the device type's subfolder to form the resource folder
// of the symbol chooser.
constexpr const char* kSymbolLibrary = "/Electrical - Symbols/Devices";

// Loads the text of `key` from the localized table `table`.
TXString Text(const char* table, const char* key) { return TXString::LoadLocalized(table, key); }
using DialogTexts::Global;

// A widget that edits the device parameter of that name.
Widget Param(const char* name) { return std::make_unique<CShapePaneWidgetParam>(name); }
// A host widget of the given type that is bound to no parameter; its value comes from the pane's
// own code.
Widget Raw(int32_t type, const TXString& caption) { return std::make_unique<CShapePaneWidgetRaw>(type, caption); }
Widget Button(const TXString& caption) { return Raw(RVWidgetType::kPushButton, caption); }
Widget Separator(const TXString& caption) { return Raw(RVWidgetType::kSeparator, caption); }
Widget Field(const char* key) { return Raw(RVWidgetType::kText, Global(key)); }
Widget PhaseLoad(const char* parameter, const char* key) {
    // A unit widget for one phase load, in the electrical discipline.
    return std::make_unique<CShapePaneWidgetUnit>(5, parameter, Global(key), Discipline::kElectrical);
}

// Which device types show a row.
enum class Devices { kAll, kNotPanels, kPanels, kPowerPanels, kSwitch, kGeneric };

// One pane row: the widget name used for lookups, the indent level, the device filter and a
// factory. The factory is called in DefineWidgets, so each declaration gets new widgets.
struct Row {
    const char* name;
    int16_t indent;
    Devices devices;
    Widget (*make)();
};

// The pane's widgets, top to bottom.
constexpr std::array<Row, 51> kRows{{
    {"UID", 0, Devices::kAll, [] { return Param("UID"); }},
    {"Warning_UnassignedConnectors", 0, Devices::kAll,
     []() -> Widget { return std::make_unique<CShapePaneWidgetWarning>(Global("Alert_UnassignedConnectors")); }},
    {"DividerSettings", 0, Devices::kAll, [] { return Separator(RVFC::LoadHostString(RVHostStrings::kMisc, "49")); }},
    {"Class", 1, Devices::kAll, [] { return Param("Class"); }},
    {"Name", 1, Devices::kNotPanels, [] { return Param("Name"); }},
    {"Description", 1, Devices::kNotPanels, [] { return Param("Description"); }},
    {"Type", 1, Devices::kSwitch, [] { return Param("Type"); }},
    {"CustomType", 2, Devices::kSwitch, [] { return Param("CustomType"); }},
    {"CustomType", 1, Devices::kGeneric, [] { return Param("CustomType"); }},
    {"ReferenceLevel", 1, Devices::kAll,
     []() -> Widget { return std::make_unique<Popup>("ReferenceLevel", TXString(), Popup::kReferenceLevels, false); }},
    {"SwitchID", 1, Devices::kSwitch, [] { return Param("SwitchID"); }},
    {"PanelID", 1, Devices::kPanels, [] { return Param("PanelID"); }},
    {"PanelName", 1, Devices::kPanels, [] { return Param("PanelName"); }},
    {"Description", 1, Devices::kPanels, [] { return Param("Description"); }},
    {"DistributionSystem", 1, Devices::kPowerPanels,
     []() -> Widget {
         // Only power panels show this row, and UpdateWidgets refills it only for them.
         return std::make_unique<Popup>("DistributionSystem", TXString(), Popup::kDistributionSystems, false);
     }},
    {"LimitCircuits", 1, Devices::kPanels,
     []() -> Widget { return std::make_unique<CShapePaneWidgetParam>(RVWidgetType::kCheckBox, "LimitCircuits", ""); }},
    {"MaxCircuits", 2, Devices::kPanels, [] { return Param("MaxCircuits"); }},
    {"NumCircuits", 1, Devices::kPanels, [] { return Raw(RVWidgetType::kNumber, Global("param_NumCircuits")); }},
    {"Attach Tag", 1, Devices::kAll,
     []() -> Widget { return std::make_unique<CShapePaneWidgetAttachTag>(Global("param_AttachTag")); }},
    {"ButtonManageOperatingAreas", 1, Devices::kAll,
     [] { return Button(Text("MEPSettings", "OperatingArea_Manage")); }},
    {"ShowOperatingareas", 1, Devices::kAll, [] { return Param("ShowOperatingareas"); }},
    {"DividerSymbol", 0, Devices::kAll,
     [] { return Separator(RVFC::LoadHostString(RVHostStrings::kObjectNames, "16")); }},
    {"Symbol_VAlign", 1, Devices::kAll, [] { return Param("Symbol_VAlign"); }},
    {"Length", 1, Devices::kAll, [] { return Param("Length"); }},
    {"Width", 1, Devices::kAll, [] { return Param("Width"); }},
    {"Height", 1, Devices::kAll, [] { return Param("Height"); }},
    {"Symbol", 1, Devices::kAll, [] { return Param("Symbol"); }},
    {"ButtonSelectSymbol", 2, Devices::kAll,
     [] { return Button(RVFC::LoadHostString(RVHostStrings::kObjectInfoPalette, "328")); }},
    {"ButtonModifySymbol", 2, Devices::kAll,
     [] { return Button(RVFC::LoadHostString(RVHostStrings::kEditSymbol, "15")); }},
    {"SecondarySymbol", 1, Devices::kAll, [] { return Param("SecondarySymbol"); }},
    {"ButtonSelectSymbol2D", 2, Devices::kAll,
     [] { return Button(RVFC::LoadHostString(RVHostStrings::kObjectInfoPalette, "328")); }},
    {"ButtonModifySymbol2D", 2, Devices::kAll,
     [] { return Button(RVFC::LoadHostString(RVHostStrings::kEditSymbol, "15")); }},
    {"Rotation", 2, Devices::kAll, [] { return Param("Rotation"); }},
    {"CONTROLPOINT01X", 2, Devices::kAll, [] { return Param("CONTROLPOINT01X"); }},
    {"CONTROLPOINT01Y", 2, Devices::kAll, [] { return Param("CONTROLPOINT01Y"); }},
    {"DividerConnectors", 0, Devices::kAll, [] { return Separator(Global("param_Connectors")); }},
    {"__ReloadConnectors", 1, Devices::kAll, [] { return Param("__ReloadConnectors"); }},
    {"ButtonManageConnectors", 1, Devices::kAll, [] { return Button(Global("param_Manage")); }},
    {"ButtonToggleConnectors", 1, Devices::kAll,
     [] { return Raw(RVWidgetType::kDisclosure, Text("ElectricalConnector", "localized_name")); }},
    {"NumConnector", 1, Devices::kAll,
     [] { return Raw(RVWidgetType::kText, Text("ElectricalConnector", "localized_name")); }},
    {"_Description", 2, Devices::kAll, [] { return Field("param_Description"); }},
    {"CFamily", 2, Devices::kAll,
     []() -> Widget { return std::make_unique<Popup>("__Family", Global("param_Family"), Popup::kFamilies, true); }},
    {"CFamilyTypeName", 2, Devices::kAll, [] { return Field("param_FamilyType"); }},
    {"CSystemName", 2, Devices::kAll, [] { return Field("param_System"); }},
    {"ButtonCEditSystem", 3, Devices::kAll, [] { return Button(Text("MEPSystem", "EditSystem")); }},
    {"ButtonCRemoveFromSystem", 3, Devices::kAll, [] { return Button(Text("MEPSystem", "RemoveFromSystem")); }},
    {"ApparentLoad_Balance", 2, Devices::kAll,
     [] { return Raw(RVWidgetType::kPopup, Global("param_ApparentLoad_Balance")); }},
    {"CALoadPhase1", 2, Devices::kAll, [] { return PhaseLoad("ApparentLoad_Phase1", "param_ApparentLoad_Phase1"); }},
    {"CALoadPhase2", 2, Devices::kAll, [] { return PhaseLoad("ApparentLoad_Phase2", "param_ApparentLoad_Phase2"); }},
    {"CALoadPhase3", 2, Devices::kAll, [] { return PhaseLoad("ApparentLoad_Phase3", "param_ApparentLoad_Phase3"); }},
    // The devices have no "__LoadCategory" of their own, so a widget of
    // theirs could not be declared for it: the row is a popup of its own,
    // whose value moves to and from the current connector.
    {"CLoadClassification", 2, Devices::kAll,
     []() -> Widget {
         // The popup reads and writes "__LoadCategory"; OnWidgetChange retargets its changes at
         // the current connector object.
         return std::make_unique<Popup>("__LoadCategory", Global("param_LoadClassification"),
                                        Popup::kLoadClassifications, true);
     }},
}};

// A name that appears twice in kRows never reaches one device twice. "CustomType" is filtered by
// two type equalities, and "Description" by kNotPanels and kPanels, which are each other's
// negation.
bool Shows(Devices devices, ElectricalDeviceType type) {
    switch (devices) {
        case Devices::kAll:
            return true;
        case Devices::kNotPanels:
            return !IsPanelType(type);
        case Devices::kPanels:
            return IsPanelType(type);
        case Devices::kPowerPanels:
            return IsPowerPanelType(type);
        case Devices::kSwitch:
            return type == ElectricalDeviceType::kSwitch;
        case Devices::kGeneric:
            return type == ElectricalDeviceType::kGeneric;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// The rows of the connector block a change moves to the current connector.
constexpr std::array<const char*, 6> kConnectorBound{"CALoadPhase1", "CALoadPhase2", "CALoadPhase3",
                                                     "CFamily",      "CSystemName",  "CLoadClassification"};

// The rows a plug-in style definition hides.
constexpr std::array<const char*, 16> kConnectorBlock{"DividerConnectors",
                                                      "__ReloadConnectors",
                                                      "ButtonManageConnectors",
                                                      "NumConnector",
                                                      "ButtonToggleConnectors",
                                                      "_Description",
                                                      "CFamily",
                                                      "CFamilyTypeName",
                                                      "CSystemName",
                                                      "ButtonCEditSystem",
                                                      "ButtonCRemoveFromSystem",
                                                      "ApparentLoad_Balance",
                                                      "CALoadPhase1",
                                                      "CALoadPhase2",
                                                      "CALoadPhase3",
                                                      "CLoadClassification"};

// A null handle is answered without asking the host.
bool IsRecordFormat(RVHandle object) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat;
}

using Parameters = PaneParameters;

// Whether the document holds a symbol definition of the name the device's
// parameter gives.
RVHandle NamedSymbol(RVHandle device, const char* parameter) {
    // Returns the definition handle, not a flag. An empty name is answered with null without a
    // lookup, and an object of that name that is not a symbol definition also gives null.
    const TXString name = Parameters(device).GetOptionalFieldText(parameter);
    if (name.IsEmpty()) return nullptr;
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

}  // namespace

// m_content may be empty when the host lacks the service; DefineWidgets checks it before use.
CPSP_ElectricalDevice::CPSP_ElectricalDevice() : m_content(IResourceContent::kID) {}

const ElectricalConnectorData* CPSP_ElectricalDevice::GetCurrentConnector() const {
    // The modulo keeps an old index valid after the list shrinks: index 3 with 2 connectors gives
    // connector 1. An empty list gives null.
    return m_connectors.empty() ? nullptr : &m_connectors[m_currentConnector % m_connectors.size()];
}

// The defaults record of a device type is its record format, not a placed object.
bool CPSP_ElectricalDevice::IsDefaultsRecord() const { return IsRecordFormat(m_object); }
bool CPSP_ElectricalDevice::IsPanel() const { return IsPanelType(m_deviceType); }
bool CPSP_ElectricalDevice::IsPowerPanel() const { return IsPowerPanelType(m_deviceType); }

bool CPSP_ElectricalDevice::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    // Only the rows the device type shows are declared, so later lookups by name can miss and are
    // guarded by FindWidget.
    for (const Row& row : kRows)
        if (Shows(row.devices, m_deviceType)) m_widgets.AddWidget(editor, row.indent, row.name, row.make());

    // "1" means balanced, which matches SetFlags treating any nonzero LoadBalance as balanced.
    if (IWidgetDataPopup* popup = m_widgets.GetHostWidget(widgets, "ApparentLoad_Balance").GetPopupData()) {
        popup->ClearChoices();
        popup->AddChoice("0", Global("choice_Unbalanced"));
        popup->AddChoice("1", Global("choice_Balanced"));
    }
    m_detail = true;
    // Each declaration starts again at the first connector.
    m_currentConnector = 0;
    // Declared again (another pane was shown between), the list keeps its one
    // folder.
    if (m_content && !m_contentSetUp) {
        m_contentSetUp = true;
        // The chooser lists symbol definitions from one resource folder per device type.
        m_content->SetResourceType(RVResourceType::kSymbolDefinition);
        m_content->AddFolder(RVFolderSelector::kResources,
                             TXString("Norvaskel") + kSymbolLibrary + GetDeviceSymbolSubfolder(m_deviceType));
    }
    return true;
}

void CPSP_ElectricalDevice::AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) {
    // Set only when no object was attached. Later attaches keep the connector the user stepped to;
    // after DetachObject the next attach is a first one again.
    const bool first = m_object == nullptr;
    m_object = object;
    m_attachFlags = flags;
    // Emptied on every attach, so no connector of the previous object stays.
    m_connectors.clear();
    // With this flag at zero no connectors are loaded and the connector block stays hidden.
    if (flags[1] == 0) {
        m_detail = false;
        return;
    }
    if (IsParametricObject(object)) {
        // An empty system record is passed, so the connectors are gathered with no system chosen.
        RVDeviceObj(object).GetElectricalConnectorData(m_connectors, MEPSystemRecord());
        // The first primary connector wins. With none primary, the index stays where it was, which
        // is 0 after DefineWidgets or DetachObject.
        if (!m_connectors.empty() && first)
            for (size_t i = 0; i < m_connectors.size(); ++i)
                if (m_connectors[i].Primary) {
                    m_currentConnector = i;
                    break;
                }
    }
    m_detail = true;
}

void CPSP_ElectricalDevice::DetachObject() {
    m_object = nullptr;
    // The next attach then picks the primary connector again.
    m_currentConnector = 0;
}

void CPSP_ElectricalDevice::UpdateWidgets(IWidgetsProvider* widgets) {
    // Without an attached object there is nothing to show.
    if (!m_object) return;
    TXString none;
    if (IsPowerPanel())
        if (Popup* popup = GetCustomPopupWidget(m_widgets, "DistributionSystem")) {
            // Refilled on every update with an empty current value, and only for power panels.
            popup->MarkForRefill();
            (void)popup->FillChoices(widgets, none);
        }
    Popup* classification = GetCustomPopupWidget(m_widgets, "CLoadClassification");
    Popup* level = GetCustomPopupWidget(m_widgets, "ReferenceLevel");
    // Marked before filling so these two lists are rebuilt on every update.
    if (classification) classification->MarkForRefill();
    if (level) level->MarkForRefill();
    // The family list is built once per pane: it is marked only when made.
    if (Popup* family = GetCustomPopupWidget(m_widgets, "CFamily")) (void)family->FillChoices(widgets, none);
    // The level popup is filled with the stored reference level so the current choice can be
    // shown.
    TXString shownLevel = Parameters(m_object).GetOptional(SharedParam::kReferenceLevel);
    if (level) (void)level->FillChoices(widgets, shownLevel);
    none.Clear();
    if (classification) (void)classification->FillChoices(widgets, none);
    // Values are pushed before the flags are set, so SetFlags sees the updated rows.
    m_widgets.UpdateWidgets(m_object, widgets);
    SetFlags(widgets);
}

void CPSP_ElectricalDevice::Show(IWidgetsProvider* widgets, const char* name, bool visible) const {
    // A row not declared for this device type is skipped, so names of other types' rows do no
    // harm.
    if (m_widgets.FindWidget(name)) m_widgets.GetHostWidget(widgets, name).SetVisible(visible);
}

void CPSP_ElectricalDevice::Enable(IWidgetsProvider* widgets, const char* name, bool enabled) const {
    if (m_widgets.FindWidget(name)) m_widgets.GetHostWidget(widgets, name).SetEnabled(enabled);
}

// The shown and enabled flags, in an order where a later row wins.
void CPSP_ElectricalDevice::SetFlags(IWidgetsProvider* widgets) const {
    const bool defaults = IsDefaultsRecord();
    const bool placed = IsParametricObject(m_object);
    const Parameters device(m_object);
    const ElectricalConnectorData* current = GetCurrentConnector();
    // A SystemIndex of -1 marks a connector that belongs to no system.
    const bool inCircuit = current && current->SystemIndex != -1;
    // Only connectors of family 0 show the load rows.
    const bool power = current && current->Family == 0;
    const bool balanced = current && current->LoadBalance != 0;
    const bool primary = current && current->Primary;
    // The connector block needs a placed object and an attach that loaded connectors.
    const bool block = placed && m_detail;
    // The per-connector rows also need a current connector; with an empty list they stay hidden.
    const bool connectors = block && current;

    Show(widgets, "Attach Tag", !defaults);
    Show(widgets, "Warning_UnassignedConnectors",
         !defaults && placed && RVDeviceObj(m_object).GetUnassignedConnectorCount() != 0);
    Show(widgets, "ButtonManageOperatingAreas", !defaults && m_detail);
    if (m_deviceType == ElectricalDeviceType::kSwitch) {
        // The custom type row shows only for the type code 9.
        Show(widgets, "CustomType", device.GetOptional(SharedParam::kType).ToInteger() == 9);
        Show(widgets, "SwitchID", placed);
    }
    if (IsPanel()) {
        for (const char* name : {"PanelID", "NumCircuits"}) {
            Show(widgets, name, placed);
            Enable(widgets, name, false);
        }
        // The maximum follows the limit checkbox's stored value.
        Show(widgets, "MaxCircuits", device.GetOptional(PanelParam::kLimitCircuits));
    }
    Show(widgets, "ButtonToggleConnectors", connectors);
    Show(widgets, "NumConnector", connectors);
    // The "n/count" text is display only.
    Enable(widgets, "NumConnector", false);
    Show(widgets, "DividerConnectors", block);
    Show(widgets, "__ReloadConnectors", block);
    Show(widgets, "_Description", connectors);
    Show(widgets, "CFamily", connectors);
    for (const char* name : {"CFamilyTypeName", "CSystemName", "ButtonCEditSystem", "ButtonCRemoveFromSystem"})
        Show(widgets, name, connectors && inCircuit);
    for (const char* name :
         {"ApparentLoad_Balance", "CALoadPhase1", "CALoadPhase2", "CALoadPhase3", "CLoadClassification"})
        Show(widgets, name, connectors && power);
    const bool symbol = NamedSymbol(m_object, "Symbol") != nullptr;
    const bool secondSymbol = NamedSymbol(m_object, "SecondarySymbol") != nullptr;
    Show(widgets, "ButtonModifySymbol", symbol);
    // The size rows show only while no main symbol definition is found.
    for (const char* name : {"Length", "Width", "Height"}) Show(widgets, name, !symbol);
    for (const char* name : {"ButtonModifySymbol2D", "CONTROLPOINT01X", "CONTROLPOINT01Y"})
        Show(widgets, name, secondSymbol);
    // A connector in a system keeps its family.
    Enable(widgets, "CFamily", !inCircuit);
    Enable(widgets, "CFamilyTypeName", false);
    Enable(widgets, "CSystemName", false);
    // Balanced loads disable phases 2 and 3; phase 1 stays editable.
    Enable(widgets, "CALoadPhase2", !balanced);
    Enable(widgets, "CALoadPhase3", !balanced);
    Enable(widgets, "UID", false);
    // A power panel's own load is what its circuits add up to.
    if (IsPowerPanel())
        for (const char* name : {"CALoadPhase1", "CALoadPhase2", "CALoadPhase3"}) Enable(widgets, name, !primary);
}

bool CPSP_ElectricalDevice::UpdateWidgetStates(IWidgetsProvider* widgets) {
    if (!m_object) return false;
    // Both style tests are taken once for the three buttons below.
    const bool hasStyle = HasPluginStyle(m_object);
    const bool editingStyle = IsInsidePluginStyleDefinition(m_object);
    // Each button is enabled by the style state of the parameter it edits.
    const std::array<std::pair<const char*, const char*>, 3> byStyle{
        {{"ButtonSelectSymbol", "Symbol"},
         {"ButtonSelectSymbol2D", "SecondarySymbol"},
         {"ButtonManageOperatingAreas", "__ManageOperatingAreas"}}};
    for (const auto& [button, parameter] : byStyle)
        if (m_widgets.FindWidget(button))
            EnableWidgetByStyle(m_object, widgets, hasStyle, editingStyle, parameter,
                                m_widgets.GetHostWidget(widgets, button).GetWidgetID());
    // Outside a style definition, the rows keep the visibility that SetFlags gave them.
    if (!editingStyle) return false;
    // Rows tied to a placed object's identity are hidden while the style is edited.
    for (const char* name : {"UID", "Warning_UnassignedConnectors", "PanelID", "NumCircuits", "SwitchID"})
        Show(widgets, name, false);
    for (const char* name : kConnectorBlock) Show(widgets, name, false);
    // Always false, in both branches.
    return false;
}

bool CPSP_ElectricalDevice::OnWidgetChange(const WidgetChangeMessage& change) {
    // Changes of this row are not handled by the pane.
    if (m_widgets.IsWidget(change.widgetID, "__ReloadConnectors")) return false;
    bool connectorBound = false;
    // The OR keeps the first match once found.
    for (const char* name : kConnectorBound)
        connectorBound = connectorBound || m_widgets.IsWidget(change.widgetID, name);
    if (connectorBound) {
        // No connector, no value moves.
        if (const ElectricalConnectorData* current = GetCurrentConnector()) {
            // The copy is sent to the current connector's object instead of the device, with no
            // parameter record.
            WidgetChangeMessage toConnector = change;
            toConnector.object = current->Object;
            toConnector.parameterRecord = nullptr;
            (void)m_widgets.OnWidgetChange(toConnector);
        }
    } else {
        (void)m_widgets.OnWidgetChange(change);
    }
    // Without an access object, no text row can be read or written.
    if (change.access) {
        MoveConnectorRows(change);
        ShowCircuitCount(change);
    }
    // Every change except the reload row reports true, even when no connector took it.
    return true;
}

void CPSP_ElectricalDevice::MoveConnectorRows(const WidgetChangeMessage& change) const {
    const ElectricalConnectorData* current = GetCurrentConnector();
    if (!current) return;
    const auto is = [&](const char* name) { return m_widgets.IsWidget(change.widgetID, name); };
    // Shows the 1-based position of the current connector. With index 4 and 3 connectors, 4 % 3 +
    // 1 gives "2/3".
    if (is("NumConnector")) {
        if (!change.objectToWidget) return;
        const uint64_t count = m_connectors.size();
        change.access->SetText(change.value,
                               TXString::FromInteger(static_cast<int64_t>(m_currentConnector % count + 1)) + "/" +
                                   TXString::FromInteger(static_cast<int64_t>(count)));
        return;
    }
    // The text rows below read and write the current connector, not the device.
    RVFC::RVObjects::RVParametricObj connector(current->Object);
    // A row that shows one parameter of the connector as text, and writes it
    // back when `editable`.
    const auto textRow = [&](const RVFC::RVParam<TXString>& parameter, bool editable) {
        if (change.objectToWidget)
            change.access->SetText(change.value, connector.Get(parameter));
        else if (editable)
            // A connector without the parameter has nothing to show it in.
            RVFC::IgnoreWriteFailure(connector.Set(parameter, change.access->GetText(change.value)));
    };
    // Description and load balance are written back; family type and system name are display only.
    if (is("_Description"))
        textRow(SharedParam::kDescription, true);
    else if (is("CFamilyTypeName"))
        textRow(SharedParam::kFamilyType, false);
    else if (is("CSystemName"))
        textRow(SharedParam::kSystem, false);
    else if (is("ApparentLoad_Balance"))
        textRow(ConnectorParam::kApparentLoadBalance, true);
}

void CPSP_ElectricalDevice::ShowCircuitCount(const WidgetChangeMessage& change) const {
    // Answers only when a panel's circuit count row is read.
    if (!IsPanel() || !change.objectToWidget || !m_widgets.IsWidget(change.widgetID, "NumCircuits")) return;
    int64_t count = 0;
    // Without the electrical system support, the count shows 0.
    const RVFC::RVCOMPtr<RerureVidez::Objects::IElectricalSystemSupport> support(
        RerureVidez::Objects::IElectricalSystemSupport::kID);
    if (support) {
        std::vector<MEPSystemRecord> circuits;
        // The circuits are looked up by the panel ID stored on the device.
        const int32_t panel = Parameters(m_object).GetOptional(PanelParam::kPanelID);
        support->GetPanelCircuits(circuits, panel);
        count = static_cast<int64_t>(circuits.size());
    }
    change.access->SetText(change.value, TXString::FromInteger(count));
}

void CPSP_ElectricalDevice::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    // Accepted even when no object is attached and nothing is done.
    accepted = true;
    if (!m_object) return;
    // The generic widgets handle the event first; the buttons below then adjust `recalculate`.
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    const auto is = [&](const char* name) { return m_widgets.IsWidget(event.widgetID, name); };
    if (is("ButtonManageOperatingAreas")) {
        ManageOperatingAreas(recalculate);
    } else if (is("ButtonSelectSymbol")) {
        ChooseSymbol(event, false, recalculate);
    } else if (is("ButtonModifySymbol")) {
        // Opening a symbol definition changes no parameter, so no recalculation is asked for.
        recalculate = false;
        ModifySymbol("Symbol");
    } else if (is("ButtonSelectSymbol2D")) {
        ChooseSymbol(event, true, recalculate);
    } else if (is("ButtonModifySymbol2D")) {
        recalculate = false;
        ModifySymbol("SecondarySymbol");
    } else if (is("ButtonToggleConnectors")) {
        // Stepping only moves the shown connector.
        recalculate = false;
        Step(event);
    } else if (is("ButtonManageConnectors")) {
        // `recalculate` keeps whatever the generic handling set.
        if (IsParametricObject(m_object)) gSDK->RequestParametricReset(m_object, RVResetRequest::k4);
    } else if (is("ButtonCEditSystem")) {
        recalculate = false;
        EditSystem();
    } else if (is("ButtonCRemoveFromSystem")) {
        recalculate = true;
        RemoveFromSystem();
    }
}

void CPSP_ElectricalDevice::ManageOperatingAreas(bool& recalculate) const {
    recalculate = false;
    RVFC::RVUI::CMEPSettingsDialog_ManageOA dialog(m_object);
    // Only a dialog result of 1 asks for a recalculation.
    recalculate = dialog.RunDialog({}) == 1;
}

// Writes the chosen symbol to the shown device and to every further device of
// the pane's type the edit is for; the selection may hold other objects
// whose "Symbol" means something else.
void CPSP_ElectricalDevice::ChooseSymbol(const WidgetEventMessage& event, bool secondary, bool& recalculate) const {
    recalculate = false;
    RVFC::RVUI::CChooseResourceDialog dialog(m_content.get(), {});
    // A cancelled dialog or an empty choice leaves every device as it was and `recalculate` false.
    if (dialog.RunDialog({}) != 1) return;
    const TXString chosen = dialog.GetSelectedResourceName();
    if (chosen.IsEmpty()) return;
    const TXString typeName = GetElectricalDeviceObjectName(m_deviceType);
    const bool defaults = IsDefaultsRecord();
    // Only a main symbol looks for a companion: choosing "Outlet" with "Outlet_2D" in the document
    // also sets the secondary symbol to "Outlet_2D".
    const RVHandle twoD = secondary ? nullptr : gSDK->FindObjectByName(chosen + "_2D");
    const bool hasTwoD = twoD && gSDK->GetObjectTypeCode(twoD) == RVObjectType::kSymbolDefinition;
    // One recording scope covers every object of the event.
    const UndoScope recording;
    ForEachObjectOfEvent(m_object, event, [&](RVHandle object) {
        const bool placed = IsParametricObject(object);
        // The defaults record takes every object of the event. Otherwise only placed objects whose
        // format name matches the device type's, ignoring case, are written.
        if (!defaults && !(placed && RVFC::RVObjects::RVParametricObj(object).GetFormatName().EqualNoCase(typeName)))
            return;
        recording.RecordBeforeModify(object);
        Parameters parameters(object);
        // If the main symbol is refused, the short circuit skips the companion symbol.
        const bool written = secondary
                                 ? parameters.Set(SharedParam::kSecondarySymbol, chosen)
                                 : parameters.Set(SharedParam::kSymbol, chosen) &&
                                       (!hasTwoD || parameters.Set(SharedParam::kSecondarySymbol, chosen + "_2D"));
        // A device that refuses keeps its symbols and is not recalculated.
        if (!placed || !written) return;
        // A new main symbol brings its connectors; a second symbol none. A
        // device without the flag keeps the connectors it has.
        RVFC::IgnoreWriteFailure(parameters.Set(SharedParam::kReloadConnectors, !secondary));
        // Reset so that the placed device is rebuilt from its new symbol.
        gSDK->ResetObject(object);
    });
    // Set even when no object was written.
    recalculate = true;
}

void CPSP_ElectricalDevice::ModifySymbol(const char* parameter) const {
    const RVHandle definition = NamedSymbol(m_object, parameter);
    // A name without a symbol definition opens nothing.
    if (!definition) return;
    // Recorded before the flag is cleared, so undo restores it.
    UndoScope().RecordBeforeModify(definition);
    ClearSymbolDefinitionFlag(definition);
}

void CPSP_ElectricalDevice::Step(const WidgetEventMessage& event) {
    // Without connectors or a stepper there is nothing to step.
    if (m_connectors.empty() || !event.stepper) return;
    // Brought into range before stepping, since the stored index may exceed a shrunken list.
    m_currentConnector %= m_connectors.size();
    // The connector's position is marked only when the step reports a move.
    if (StepThroughPositions(event, m_connectors.size(), m_currentConnector))
        event.stepper->MarkPoint(m_connectors[m_currentConnector].Position);
}

void CPSP_ElectricalDevice::EditSystem() const {
    const ElectricalConnectorData* current = GetCurrentConnector();
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPSystemSupport> support(RerureVidez::Objects::IMEPSystemSupport::kID);
    MEPSystemRecord system;
    // The connector, the support service and its system are all needed.
    if (!current || !support || !FindSystemById(Discipline::kElectrical, current->SystemIndex, system)) return;
    int32_t discipline = ToCode(Discipline::kElectrical);
    // The system is made active before the tool is started.
    support->SetActiveSystem(discipline, system);
    support->ActivateSystemTool(discipline);
}

// The list handed on still names the circuit the connector left, so that
// circuit is found and redrawn without it.
void CPSP_ElectricalDevice::RemoveFromSystem() const {
    const ElectricalConnectorData* current = GetCurrentConnector();
    // A record without a connector object has nothing to remove.
    if (!current || !current->Object) return;
    // Copied before the connector leaves, so it keeps the system data.
    const std::vector<ElectricalConnectorData> left{*current};
    // Recorded before the connector is changed, so undo restores its membership.
    UndoScope().RecordBeforeModify(current->Object);
    // A connector that stays in its system changes no circuit.
    if (!RVElectricalConnectorObj(current->Object).LeaveSystem()) return;
    // A circuit refuses only without the refresh flag, and is redrawn all the same.
    RVFC::IgnoreWriteFailure(UpdateCircuitsOfConnectors(left));
}

}  // namespace Norvaskel
