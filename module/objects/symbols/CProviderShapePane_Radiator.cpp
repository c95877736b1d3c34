/*
 * Builds and drives the radiator's shape pane. DefineWidgets creates every widget from kRows;
 * OnWidgetEvent only notes which of the three buttons was pressed. UpdateWidgets later acts on
 * those notes, running the chooser dialogs and writing the results into parameters through
 * BoundFields. It works on a parametric object's record or directly on a record format, resetting
 * the object only in the first case. UpdateWidgetStates enables the device and label-symbol
 * buttons by plug-in style and hides some widgets while a style definition is being edited.
 */
#include "objects/symbols/CProviderShapePane_Radiator.h"

#include "HostStringTables.h"
#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/host/UndoScope.h"
#include "core/records/RadiatorData.h"
#include "dialogs/radiators/CMyDialog.h"
#include "rvfc/PluginSupport/CWidgetsEditProvider.h"
#include "rvfc/RVFieldListObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/widgets/PopupWidgetSelection.h"

namespace Norvaskel {
namespace {

using Editor = RVFC::PluginSupport::CWidgetsEditProvider;
using Pane = CProviderShapePane_Radiator;

// One line of the pane: a parameter's widget, or a separator or a push button
// with a caption.
struct WidgetRow {
    // Rows with a parameter become parameter widgets. Rows without one use type for the widget
    // kind and table and key for the localized caption. Indent runs from 0 to 3.
    int32_t id;
    const char* parameter;  // null for the pane's own widgets
    int32_t type;           // of the pane's own widgets
    const char* table;      // caption
    const char* key;
    int16_t indent;
    bool enabled;
    bool visible;
};

constexpr int32_t kSeparator = RVWidgetType::kSeparator;
constexpr int32_t kButton = RVWidgetType::kPushButton;

// Widgets are added in this order. kRadius and kVersion start hidden, while UID, the three space
// fields and the label symbol name start disabled.
constexpr WidgetRow kRows[] = {
    {Pane::kUID, "UID", 0, nullptr, nullptr, 0, false, true},
    {Pane::kClass, "Class", 0, nullptr, nullptr, 0, true, true},
    {Pane::kProductSeparator, nullptr, kSeparator, RVHostStrings::kAppTools, "240", 0, true, true},
    {Pane::kType, "Type", 0, nullptr, nullptr, 1, true, true},
    {Pane::kBrand, "Brand", 0, nullptr, nullptr, 1, true, true},
    {Pane::kModel, "Model", 0, nullptr, nullptr, 1, true, true},
    {Pane::kSubModel, "SubModel", 0, nullptr, nullptr, 1, true, true},
    {Pane::kSelectDevice, nullptr, kButton, "Radiator", "param34", 2, true, true},
    {Pane::kModelSeparator, nullptr, kSeparator, "Radiator", "param31", 1, true, true},
    {Pane::kNumber, "Number", 0, nullptr, nullptr, 2, true, true},
    {Pane::kShape, "ModelShape", 0, nullptr, nullptr, 2, true, true},
    {Pane::kRadius, "RectangleRadius", 0, nullptr, nullptr, 3, true, false},
    {Pane::kRequiredPower, "ThermalPower_Request", 0, nullptr, nullptr, 2, true, true},
    {Pane::kModelPower, "ModelThermalPower", 0, nullptr, nullptr, 2, true, true},
    {Pane::kBalance, "ThermalPower_Balance", 0, nullptr, nullptr, 2, true, true},
    {Pane::kLength, "ModelLength", 0, nullptr, nullptr, 2, true, true},
    {Pane::kWidth, "ModelWidth", 0, nullptr, nullptr, 2, true, true},
    {Pane::kHeight, "ModelHeight", 0, nullptr, nullptr, 2, true, true},
    {Pane::kThermostat, "Thermostat_Position", 0, nullptr, nullptr, 2, true, true},
    {Pane::kPositionSeparator, nullptr, kSeparator, "Radiator", "param32", 0, true, true},
    {Pane::kRelativePosition, "RelativePosition", 0, nullptr, nullptr, 1, true, true},
    {Pane::kOffsetX, "ControlPoint01X", 0, nullptr, nullptr, 1, true, true},
    {Pane::kOffsetY, "ControlPoint01Y", 0, nullptr, nullptr, 1, true, true},
    {Pane::kOffsetZ, "ControlPoint01Z", 0, nullptr, nullptr, 1, true, true},
    {Pane::kSpaceSeparator, nullptr, kSeparator, "Global", "param_Space", 1, true, true},
    {Pane::kBuilding, "InSpace_Building", 0, nullptr, nullptr, 2, false, true},
    {Pane::kRoomName, "InSpace_RoomName", 0, nullptr, nullptr, 2, false, true},
    {Pane::kRoomNumber, "InSpace_RoomNumber", 0, nullptr, nullptr, 2, false, true},
    {Pane::kLabelSeparator, nullptr, kSeparator, "Global", "param_Label", 0, true, true},
    {Pane::kLabelSymbol, "Label_SymbolName", 0, nullptr, nullptr, 1, false, true},
    {Pane::kApproachAngle, "Label_ApproachAngle", 0, nullptr, nullptr, 1, true, true},
    {Pane::kShoulderAngle, "Label_ShoulderAngle", 0, nullptr, nullptr, 1, true, true},
    {Pane::kOrientation, "Label_Orientation", 0, nullptr, nullptr, 1, true, true},
    {Pane::kSelectSymbol, nullptr, kButton, RVHostStrings::kObjectInfoPalette, "328", 1, true, true},
    {Pane::kModifySymbol, nullptr, kButton, RVHostStrings::kEditSymbol, "15", 1, true, true},
    {Pane::kVersion, "__Version", 0, nullptr, nullptr, 1, true, false},
};

class Fields final : public RVFC::RVObjects::RVFieldListObj {
public:
    explicit Fields(RVHandle parameters) : RVFieldListObj(parameters) {}
};

// The parameter a widget is bound to, read and written by its index; a
// widget the host does not know gives no parameter and nothing is touched.
class BoundFields {
public:
    BoundFields(IWidgetsProvider* widgets, RVHandle parameters) : m_widgets(widgets), m_fields(parameters) {}

    // The widget's popup selection is taken as the field index and kept only if it lies within
    // 0..GetFieldCount()-1. For example, a selection of 12 with 10 fields gives -1.
    int32_t Index(int32_t widget) const {
        const int32_t index = RVFC::PluginSupport::GetPopupWidgetSelection(m_widgets, widget);
        return index >= 0 && index < m_fields.GetFieldCount() ? index : -1;
    }
    // No index reads as empty text here and as 0.0 in Real.
    TXString Text(int32_t widget) const {
        const int32_t index = Index(widget);
        return index < 0 ? TXString() : m_fields.GetFieldText(index);
    }
    double Real(int32_t widget) const {
        const int32_t index = Index(widget);
        return index < 0 ? 0.0 : m_fields.GetFieldReal(index);
    }
    // The index is inside the list, so only a stale object refuses a value,
    // and it has nothing left to show.
    void SetText(int32_t widget, const TXString& value) {
        if (const int32_t index = Index(widget); index >= 0)
            RVFC::IgnoreWriteFailure(m_fields.SetFieldText(index, value));
    }
    void SetReal(int32_t widget, double value) {
        if (const int32_t index = Index(widget); index >= 0)
            RVFC::IgnoreWriteFailure(m_fields.SetFieldReal(index, value));
    }

private:
    IWidgetsProvider* m_widgets;
    Fields m_fields;
};

// A null provider or an unknown id changes nothing; SetVisible below follows the same rule.
void SetEnabled(IWidgetsProvider* widgets, int32_t id, bool enabled) {
    if (IWidgetRecord* widget = widgets ? widgets->GetWidgetByID(id) : nullptr) widget->SetEnabled(enabled);
}

void SetVisible(IWidgetsProvider* widgets, int32_t id, bool visible) {
    if (IWidgetRecord* widget = widgets ? widgets->GetWidgetByID(id) : nullptr) widget->SetVisible(visible);
}

}  // namespace

bool CProviderShapePane_Radiator::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    const Editor editor(widgets, objectTypeCode, -1);
    for (const WidgetRow& row : kRows) {
        const Editor::CWidget widget =
            row.parameter ? editor.AddParamWidget(row.id, row.parameter)
                          : editor.AddWidget(row.id, row.type, TXString::LoadLocalized(row.table, row.key));
        widget.SetIndentLevel(row.indent);
        widget.SetEnabled(row.enabled);
        widget.SetVisible(row.visible);
    }
    // The three button requests start cleared, so only presses after definition are acted on.
    m_selectDevice = m_selectSymbol = m_modifySymbol = false;
    return true;
}

// Every event is accepted. A press on one of the three buttons only raises its flag and turns off
// recalculation; other widgets leave recalculate as it came in.
void CProviderShapePane_Radiator::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    accepted = true;
    bool* request = event.widgetID == kSelectDevice   ? &m_selectDevice
                    : event.widgetID == kSelectSymbol ? &m_selectSymbol
                    : event.widgetID == kModifySymbol ? &m_modifySymbol
                                                      : nullptr;
    if (!request) return;
    *request = true;
    recalculate = false;
}

void CProviderShapePane_Radiator::UpdateWidgets(IWidgetsProvider* widgets) {
    // Without an object, or for object types other than parametric and record format, nothing is
    // updated.
    if (!m_object) return;
    const int16_t type = gSDK->GetObjectTypeCode(m_object);
    if (type == RVObjectType::kParametric)
        Update(widgets, gSDK->GetParametricRecord(m_object), true);
    else if (type == RVObjectType::kRecordFormat)
        Update(widgets, m_object, false);
}

void CProviderShapePane_Radiator::Update(IWidgetsProvider* widgets, RVHandle parameters, bool parametric) {
    BoundFields fields(widgets, parameters);
    SetEnabled(widgets, kUID, false);
    SetEnabled(widgets, kBalance, false);
    const TXString labelSymbol = fields.Text(kLabelSymbol);
    // Modify symbol is enabled only when the label symbol name is non-empty and names an existing
    // object.
    SetEnabled(widgets, kModifySymbol, !labelSymbol.IsEmpty() && gSDK->FindObjectByName(labelSymbol) != nullptr);

    // The flag is cleared first so the request runs once, whatever the dialog returns. The object
    // is recorded before the dialog opens, and only a result of 1 writes the chosen name.
    if (m_selectSymbol) {
        m_selectSymbol = false;
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Select symbol");
        step.RecordBeforeModify(m_object);
        RVFC::RVUI::CChooseResourceDialog dialog({}, labelSymbol, {}, {}, 0, {});
        if (dialog.RunDialog({}) == 1) {
            fields.SetText(kLabelSymbol, dialog.GetSelectedResourceName());
            // A record format holds defaults only, so there is no object to reset.
            if (parametric) gSDK->ResetObject(m_object);
        }
    }
    // Acts on the named label symbol only if it exists and is a symbol definition, recording it
    // before ClearSymbolDefinitionFlag changes it.
    if (m_modifySymbol) {
        m_modifySymbol = false;
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify symbol");
        const RVHandle definition = gSDK->FindObjectByName(fields.Text(kLabelSymbol));
        if (definition && gSDK->GetObjectTypeCode(definition) == RVObjectType::kSymbolDefinition) {
            step.RecordBeforeModify(definition);
            ClearSymbolDefinitionFlag(definition);
        }
    }
    // The radius shows only for a non-zero shape: shape text "0" hides it and "1" shows it.
    SetVisible(widgets, kRadius, fields.Text(kShape).ToInteger() != 0);

    // The dialog opens prefilled with the current values. A result other than 1 leaves every field
    // as it was, and the undo step is begun only after acceptance.
    if (m_selectDevice) {
        m_selectDevice = false;
        RadiatorData data;
        data.type = fields.Text(kType);
        data.brand = fields.Text(kBrand);
        data.model = fields.Text(kModel);
        data.subModel = fields.Text(kSubModel);
        data.modelPower = fields.Real(kModelPower);
        data.requiredPower = fields.Real(kRequiredPower);
        data.powerBalance = fields.Real(kBalance);
        data.length = fields.Real(kLength);
        data.width = fields.Real(kWidth);
        data.height = fields.Real(kHeight);
        CMyDialog dialog;
        dialog.SetRadiatorData(data);
        if (dialog.RunDialog({}) != 1) return;
        const RadiatorData chosen = dialog.GetRadiatorData();
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Select device");
        step.RecordBeforeModify(m_object);
        fields.SetText(kType, chosen.type);
        fields.SetText(kBrand, chosen.brand);
        fields.SetText(kModel, chosen.model);
        fields.SetText(kSubModel, chosen.subModel);
        fields.SetReal(kModelPower, chosen.modelPower);
        fields.SetReal(kRequiredPower, chosen.requiredPower);
        // The balance of the chosen product, also for the type's defaults,
        // which no regeneration recomputes.
        fields.SetReal(kBalance, chosen.modelPower - chosen.requiredPower);
        fields.SetReal(kLength, chosen.length);
        fields.SetReal(kWidth, chosen.width);
        fields.SetReal(kHeight, chosen.height);
        if (parametric) gSDK->ResetObject(m_object);
    }
}

// Always answers false. The device button is enabled by style with no parameter name, and the
// select-symbol button is tied to Label_SymbolName. Inside a style definition, the UID, the space
// section and the modify button are hidden.
bool CProviderShapePane_Radiator::UpdateWidgetStates(IWidgetsProvider* widgets) {
    if (!m_object) return false;
    const bool styled = HasPluginStyle(m_object);
    const bool editing = IsInsidePluginStyleDefinition(m_object);
    EnableWidgetByStyle(m_object, widgets, styled, editing, {}, kSelectDevice);
    EnableWidgetByStyle(m_object, widgets, styled, editing, "Label_SymbolName", kSelectSymbol);
    if (editing)
        for (int32_t id : {kUID, kSpaceSeparator, kBuilding, kRoomName, kRoomNumber, kModifySymbol})
            SetVisible(widgets, id, false);
    return false;
}

}  // namespace Norvaskel
