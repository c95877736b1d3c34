/*
 * Builds the array's Object Info pane and keeps it in step with the object. DefineWidgets lists
 * the widgets in the order shown. UpdateWidgets refills the level pop-up and shows or hides rows
 * for the current object. OnWidgetEvent passes each event to the shared widget list before acting
 * on the three buttons. A record-format object counts as a defaults pane, which hides the buttons
 * and the elevation switch and skips the button actions.
 */
#include "objects/array/CProviderShapePane_ArrayObject.h"

#include <memory>

#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "model/array/ArrayParams.h"
#include "objects/PaneParameters.h"
#include "objects/array/RVArrayObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/WidgetLookups.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using Widget = std::unique_ptr<CAbstractShapePaneWidgetBase>;

// These buttons are not parameters, so UpdateWidgets and OnWidgetEvent find them by these widget
// names.
constexpr const char* kResetObjectSettings = "Button_ResetObjectSettings";
constexpr const char* kResetExceptions = "Button_ResetExceptions";
constexpr const char* kManageDefault = "Button_ManageDefault";

namespace Param = ArrayObjectParam;
using SharedParam::kReferenceLevel;

template <typename T>
Widget ParamWidget(const RVFC::RVParam<T>& param) {
    return std::make_unique<CShapePaneWidgetParam>(param.name);
}
Widget Raw(int32_t type, const TXString& caption) { return std::make_unique<CShapePaneWidgetRaw>(type, caption); }
using DialogTexts::Global;

bool IsRecordFormat(RVHandle object) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat;
}

}  // namespace

bool CProviderShapePane_ArrayObject::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    const auto add = [&](int16_t indent, const char* name, Widget widget) {
        m_widgets.AddWidget(editor, indent, name, std::move(widget));
    };
    const auto addParam = [&](int16_t indent, const auto& param) { add(indent, param.name, ParamWidget(param)); };
    addParam(0, SharedParam::kClass);
    // The reference level uses a custom pop-up, not a parameter widget, because its choices are
    // the document's custom levels, filled in UpdateWidgets.
    add(0, kReferenceLevel.name,
        std::make_unique<CShapePaneWidgetCustomPopup>(kReferenceLevel.name, TXString(),
                                                      CShapePaneWidgetCustomPopup::kReferenceLevels, false));
    addParam(0, Param::kBoundary);
    addParam(0, Param::kConfiguration);
    addParam(0, Param::kControlObjectElevation);
    constexpr const char* kDividers[3] = {"Divider_X", "Divider_Y", "Divider_Z"};
    constexpr const char* kAxisNames[3] = {"X", "Y", "Z"};
    for (size_t axis = 0; axis < 3; ++axis) {
        add(0, kDividers[axis], Raw(RVWidgetType::kSeparator, kAxisNames[axis]));
        addParam(1, Param::kSizes[axis]);
        addParam(1, Param::kDistances[axis]);
        addParam(1, Param::kIterations[axis]);
    }
    add(0, kResetObjectSettings, Raw(RVWidgetType::kPushButton, Global("param_ResetObjectSettings")));
    add(0, kResetExceptions, Raw(RVWidgetType::kPushButton, Global("param_ResetExceptions")));
    add(0, kManageDefault, Raw(RVWidgetType::kPushButton, Global("param_Manage")));
    return true;
}

bool CProviderShapePane_ArrayObject::IsDefaultsPane() const { return IsRecordFormat(m_object); }

void CProviderShapePane_ArrayObject::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    const PaneParameters parameters(m_object);
    if (CShapePaneWidgetCustomPopup* levels = GetCustomPopupWidget(m_widgets, kReferenceLevel.name)) {
        // Marked for refill on every update, so the choices are rebuilt each time and not kept
        // from the first fill; the stored field text picks the selected entry.
        levels->MarkForRefill();
        TXString selected = parameters.GetOptionalFieldText(kReferenceLevel.name);
        (void)levels->FillChoices(widgets, selected);
    }
    m_widgets.UpdateWidgets(m_object, widgets);

    // A defaults pane has no array to read: height stays 0 and countZ stays 1, and the defaults
    // test alone hides the switch.
    const bool defaults = IsDefaultsPane();
    double height = 0;
    int64_t countZ = 1;
    if (!defaults) {
        const RVArrayObj array(m_object);
        int64_t x = 1, y = 1;
        array.GetIterationCounts(x, y, countZ);
        height = array.GetHeight();
    }
    // Configuration 1 means by distance, as in RVArrayObj::ReadParameters; any other text shows
    // the sizes instead.
    const bool byDistance = parameters.GetOptionalFieldText(Param::kConfiguration.name).ToInteger() == 1;
    const auto show = [&](const char* name, bool visible) {
        m_widgets.GetHostWidget(widgets, name).SetVisible(visible);
    };
    // Where the recalculation switches the elevation on by itself, the
    // switch is not offered.
    show(Param::kControlObjectElevation.name, !defaults && !(height != 0 && countZ != 1));
    for (size_t axis = 0; axis < 3; ++axis) {
        show(Param::kSizes[axis].name, !byDistance);
        show(Param::kDistances[axis].name, byDistance);
    }
    for (const char* button : {kResetObjectSettings, kResetExceptions, kManageDefault}) show(button, !defaults);
}

void CProviderShapePane_ArrayObject::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    // The shared widget list has already taken parameter edits; the button actions below need a
    // real parametric array, not a record format.
    if (IsDefaultsPane() || !IsParametricObject(m_object)) return;
    // Within the palette's step of the press: the array is recorded before
    // its parameter or its exceptions change.
    const UndoScope recording;
    if (m_widgets.IsWidget(event.widgetID, kManageDefault)) {
        // Manage passes the object to the host with a reset request; the array itself is not
        // changed here, so nothing is recorded.
        gSDK->RequestParametricReset(m_object, RVResetRequest::k4);
    } else if (m_widgets.IsWidget(event.widgetID, kResetObjectSettings)) {
        recording.RecordBeforeModify(m_object);
        RVArrayObj array(m_object);
        // The flag written here is what Update reads in the next recalculation: it unlinks and
        // deletes every copy, clears the flag, and the copies are made again from the members.
        array.SetResetObjectSettings();
        array.ResetObject();
    } else if (m_widgets.IsWidget(event.widgetID, kResetExceptions)) {
        recording.RecordBeforeModify(m_object);
        const RVArrayObj array(m_object);
        ClearArrayExceptions(array);
        array.ResetObject();
    }
}

}  // namespace Norvaskel
