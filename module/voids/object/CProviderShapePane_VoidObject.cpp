/*
 * Runs the shape pane of voids. A fixed table of rows becomes parameter fields, push buttons and
 * separators. Each update hides or locks them by the void's status, shape and custom flags. Widget
 * events run the buttons and react to status and custom-settings changes. AttachObject and
 * DetachObject set the object and history flag that the other methods read. With no object
 * attached, UpdateWidgets does nothing and OnWidgetEvent only forwards the event.
 */
#include "voids/object/CProviderShapePane_VoidObject.h"

#include <memory>
#include <optional>

#include "core/host/Selection.h"
#include "core/records/SharedParams.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVFieldListObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidHistoryViewer.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidSettings.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;

enum class Kind { Parameter, Button, Divider };

// name is both the widget name looked up later and, for parameters, the parameter shown. indent
// nests the row. key is the caption key for buttons and dividers; parameters leave it null.
struct Row {
    const char* name;
    Kind kind;
    int16_t indent;
    const char* key = nullptr;  // caption in table "Global"
};

// Table order is pane order; indents place the dimension rows under the dimensions divider and the
// net and gross sizes under their own dividers.
constexpr Row kRows[] = {
    {"ID", Kind::Parameter, 0},
    {"Class", Kind::Parameter, 0},
    {"Discipline", Kind::Parameter, 0},
    {"Status", Kind::Parameter, 0},
    {"Button_ViewHistory", Kind::Button, 0, "param_History"},
    {"Button_SelectHost", Kind::Button, 0, "param_SelectHost"},
    {"Button_SelectSource", Kind::Button, 0, "param_SelectSource"},
    {"Divider_Dimensions", Kind::Divider, 0, "param_Dimensions"},
    {"CustomSettings", Kind::Parameter, 1},
    {"Button_CustomSettings", Kind::Button, 2, "param_Settings"},
    {"CustomDimensions", Kind::Parameter, 1},
    {"Shape", Kind::Parameter, 1},
    {"Divider_Net", Kind::Divider, 1, "param_Net"},
    {"NetWidth", Kind::Parameter, 2},
    {"NetHeight", Kind::Parameter, 2},
    {"Divider_Gross", Kind::Divider, 1, "param_Gross"},
    {"GrossWidth", Kind::Parameter, 2},
    {"GrossHeight", Kind::Parameter, 2},
};

std::unique_ptr<CAbstractShapePaneWidgetBase> MakeWidget(const Row& row) {
    switch (row.kind) {
        case Kind::Parameter:
            return std::make_unique<CShapePaneWidgetParam>(row.name);
        case Kind::Button:
            return std::make_unique<CShapePaneWidgetRaw>(RVWidgetType::kPushButton,
                                                         TXString::LoadLocalized("Global", row.key));
        case Kind::Divider:
            return std::make_unique<CShapePaneWidgetRaw>(RVWidgetType::kSeparator,
                                                         TXString::LoadLocalized("Global", row.key));
    }
    // Reached only for a Kind value outside the three enumerators.
    return nullptr;
}

// The void's parameters, or the type's default record.
RVHandle ParameterSource(RVHandle object) {
    if (!object) return nullptr;
    // A placed void reads its parametric record; an object of record-format type is itself the
    // type's default record, and anything else gives null.
    if (const RVHandle record = gSDK->GetParametricRecord(object)) return record;
    return gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat ? object : nullptr;
}

class Parameters final : public RVFC::RVObjects::RVFieldListObj {
public:
    // Reading through ParameterSource lets the same code serve a placed void and the type's
    // format.
    explicit Parameters(RVHandle object) : RVFieldListObj(ParameterSource(object)) {}
};

void SelectOnly(RVHandle object) {
    if (!object) return;
    // Deselecting first leaves the target as the only selected object.
    DeselectAll();
    gSDK->SetObjectSelected(object, 1);
}

}  // namespace

bool CProviderShapePane_VoidObject::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    // Each row is registered under its name, so FindWidget, GetHostWidget and IsWidget can find it
    // by that name.
    for (const Row& row : kRows) m_widgets.AddWidget(editor, row.indent, row.name, MakeWidget(row));
    return true;
}

void CProviderShapePane_VoidObject::AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) {
    m_object = object;
    m_showHistory = flags[4] == 0;
}

void CProviderShapePane_VoidObject::DetachObject() {
    m_object = nullptr;
    m_showHistory = true;
}

bool CProviderShapePane_VoidObject::IsFormat() const {
    return m_object && gSDK->GetObjectTypeCode(m_object) == RVObjectType::kRecordFormat;
}

void CProviderShapePane_VoidObject::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    // The base update runs first; the calls below then override visibility and enabled state.
    m_widgets.UpdateWidgets(m_object, widgets);
    const Parameters parameters(m_object);
    const bool isFormat = IsFormat();
    // An accepted void locks editing: discipline, the custom flags, shape and net sizes become
    // disabled.
    const bool accepted = parameters.Get(VoidParam::kStatus).ToInteger() == kVoidAccepted;
    // Shape 0 is round; a round void hides both height rows.
    const bool round = parameters.Get(SharedParam::kShape).ToInteger() == 0;
    const bool customSettings = parameters.Get(VoidParam::kCustomSettings);
    const bool customDimensions = parameters.Get(VoidParam::kCustomDimensions);
    const auto set = [&](const char* name, std::optional<bool> visible, std::optional<bool> enabled) {
        // Names not registered are skipped, and nullopt leaves that state as it is.
        if (!m_widgets.FindWidget(name)) return;
        auto host = m_widgets.GetHostWidget(widgets, name);
        if (visible) host.SetVisible(*visible);
        if (enabled) host.SetEnabled(*enabled);
    };
    set("ID", !isFormat, false);
    set("Button_ViewHistory", !isFormat && m_showHistory, std::nullopt);
    set("Button_CustomSettings", !isFormat && customSettings, !isFormat && customSettings && !accepted);
    for (const char* name : {"Discipline", "CustomSettings", "CustomDimensions"}) set(name, std::nullopt, !accepted);
    set("Shape", std::nullopt, !accepted && customDimensions);
    set("NetWidth", std::nullopt, !accepted && customDimensions);
    set("NetHeight", !round, !accepted && customDimensions);
    set("GrossWidth", std::nullopt, false);
    set("GrossHeight", !round, false);
}

void CProviderShapePane_VoidObject::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    // The pane claims every event, whatever widget sent it.
    accepted = true;
    // The base handler runs even with no object or on the format; the buttons and status handling
    // below serve only a placed void.
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (!m_object || IsFormat()) return;
    const auto is = [&](const char* name) { return m_widgets.IsWidget(event.widgetID, name); };
    if (is("Button_SelectHost") || is("Button_SelectSource")) {
        const VoidProperties p = RVFC::RVObjects::RVVoidObj(m_object).GetProperties();
        // Host or source is found by its stored internal index; SelectOnly ignores a null handle,
        // so a missing object leaves the selection untouched.
        SelectOnly(gSDK->GetObjectByInternalIndex(is("Button_SelectHost") ? p.hostIndex : p.sourceIndex));
    } else if (is("Button_CustomSettings")) {
        RVFC::RVUI::CMEPSettingsDialog_ManageVoidSettings dialog(m_object);
        // Only OK (1) regenerates the void; recalculation is then turned off because the object
        // was already regenerated here.
        if (dialog.RunDialog({}) == 1) {
            gSDK->RegenerateObject(m_object);
            recalculate = false;
        }
    } else if (is("Status") && event.access) {
        // The chosen status is read from the event's text as an integer, and recalculation is
        // requested so the pane locks or unlocks fields for the new status.
        const auto status = static_cast<int32_t>(event.access->GetText(event.value).ToInteger());
        RVFC::RVObjects::RVVoidObj(m_object).SetStatus(status, true);
        recalculate = true;
    } else if (is("CustomSettings") && event.access && event.access->GetBoolean(event.value)) {
        // From now on the void keeps its own copy of the document's settings.
        SaveVoidSettings(LoadVoidSettings(nullptr), m_object);
    } else if (is("Button_ViewHistory")) {
        // Runs only for a placed void; the button is hidden on the format and when the attach flag
        // turns history off.
        ShowVoidHistory(m_object);
    }
}

}  // namespace Norvaskel
