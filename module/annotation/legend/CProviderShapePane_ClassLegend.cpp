/*
 * Builds and runs the class legend's Object Info pane. DefineWidgets lays out the parameter
 * widgets and the class button. OnWidgetEvent turns a press of the button, or an edit of margin,
 * row height or bar length, into a request flag, and captures the typed value at once.
 * UpdateWidgets then carries out pending requests in order: the control-point move first, then the
 * class dialog. UpdateWidgetStates sets the button from the "__ManageClasses" style mode.
 */
#include "annotation/legend/CProviderShapePane_ClassLegend.h"

#include <cmath>
#include <memory>

#include "annotation/legend/CClassLegendDialog.h"
#include "annotation/legend/RVClassLegendObj.h"
#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/host/UndoScope.h"
#include "model/annotation/ClassLegendParams.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVFieldListObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/WidgetParameters.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;

constexpr const char* kClassButton = "Btn_Classes";

}  // namespace

bool CProviderShapePane_ClassLegend::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    for (const char* name : {"Class", "BarLength", "BarHeight", "RowHeight", "Margin", "ShowFrame", "UseDescription",
                             "Filter", "TextPosition"})
        m_widgets.AddWidget(editor, 0, name, std::make_unique<CShapePaneWidgetParam>(name));
    // The button is added after the nine parameter widgets, with its label taken from the host's
    // string table.
    m_widgets.AddWidget(editor, 0, kClassButton,
                        std::make_unique<CShapePaneWidgetRaw>(
                            RVWidgetType::kPushButton,
                            RVFC::LoadHostString("Rerurevidez/Strings/700 ObjInfo Palette.rvstrings", "240")));
    // A new layout starts with no pending request, so no move or dialog left over from an earlier
    // object runs.
    m_classRequest = m_marginRequest = m_rowHeightRequest = m_barLengthRequest = false;
    return true;
}

void CProviderShapePane_ClassLegend::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    accepted = true;
    // The shared widget handling runs first for every event, so parameter edits are applied and
    // recalculate is set before the checks below.
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    bool* request = nullptr;
    double* value = nullptr;
    const char* name = nullptr;
    // The button raises its request without capturing a value.
    if (m_widgets.IsWidget(event.widgetID, kClassButton)) request = &m_classRequest;
    if (m_widgets.IsWidget(event.widgetID, "Margin")) {
        request = &m_marginRequest;
        value = &m_margin;
        name = "Margin";
    }
    if (m_widgets.IsWidget(event.widgetID, "RowHeight")) {
        request = &m_rowHeightRequest;
        value = &m_rowHeight;
        name = "RowHeight";
    }
    if (m_widgets.IsWidget(event.widgetID, "BarLength")) {
        request = &m_barLengthRequest;
        value = &m_barLength;
        name = "BarLength";
    }
    // Any other widget is left as the shared handling set it, its recalculation flag included.
    if (!request) return;
    if (value) {
        const RVHandle source = PaneParameterSource(m_object);
        // Without a parameter source no request is raised, and the edit is left to the shared
        // handling.
        if (!source) return;
        *value = PaneParameters(source).GetFieldReal(name);
    }
    *request = true;
    // Recalculation is left to MoveControlPoints, which resets the object once the points have
    // moved.
    recalculate = false;
}

void CProviderShapePane_ClassLegend::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!PaneParameterSource(m_object)) return;
    m_widgets.UpdateWidgets(m_object, widgets);
    // Runs on every update, but returns at once unless an edit raised a request.
    MoveControlPoints();
    if (!m_classRequest) return;
    // The flag is cleared before the dialog opens, so the next update does not open it again.
    m_classRequest = false;
    // The class list lives on placed legends only.
    if (IsParametricObject(m_object)) ChooseClasses();
}

// Within the host's step of the edit; the legend is then recalculated and
// derives the three values again from the moved points.
void CProviderShapePane_ClassLegend::MoveControlPoints() const {
    if (!m_marginRequest && !m_barLengthRequest && !m_rowHeightRequest) return;
    PaneParameters p(PaneParameterSource(m_object));
    double x1 = p.Get(ClassLegendParam::kControlPoint01X);
    double y1 = p.Get(ClassLegendParam::kControlPoint01Y);
    double x2 = p.Get(ClassLegendParam::kControlPoint02X);
    double y2 = p.Get(ClassLegendParam::kControlPoint02Y);
    // The flags are cleared from this const method so that each request is carried out only once.
    auto* self = const_cast<CProviderShapePane_ClassLegend*>(this);
    // Margin is the distance of point 1 from the insertion point, and both points shift by the
    // difference, which keeps the bar length. For example, with x1 -50, x2 -250 and 80 typed, d is
    // 30, so x1 becomes -80 and x2 becomes -280.
    if (m_marginRequest) {
        const double d = m_margin - std::abs(x1);
        x1 -= d;
        x2 -= d;
        self->m_marginRequest = false;
    }
    // Runs after the margin move, so it measures from the new x1, and only point 2 moves. For
    // example, with x1 -80, x2 -280 (length 200) and 300 typed, x2 becomes -380.
    if (m_barLengthRequest) {
        x2 -= m_barLength - std::abs(x1 - x2);
        self->m_barLengthRequest = false;
    }
    // Row height is -y1, and both points keep one height, so both shift. For example, with y1 -200
    // and 150 typed, d is -50, so y1 and y2 become -150.
    if (m_rowHeightRequest) {
        const double d = m_rowHeight - std::abs(y1);
        y1 -= d;
        y2 -= d;
        self->m_rowHeightRequest = false;
    }
    // The undo record is taken before the first Set touches the object.
    UndoScope().RecordBeforeModify(m_object);
    // Recalculated only when the points moved; else the legend keeps its values.
    const bool moved = p.Set(ClassLegendParam::kControlPoint01X, x1) && p.Set(ClassLegendParam::kControlPoint01Y, y1) &&
                       p.Set(ClassLegendParam::kControlPoint02X, x2) && p.Set(ClassLegendParam::kControlPoint02Y, y2);
    if (moved && IsParametricObject(m_object)) gSDK->ResetObject(m_object);
}

void CProviderShapePane_ClassLegend::ChooseClasses() const {
    // The step is opened and the object recorded before the dialog runs, so a written list can be
    // undone as one command named "Classes".
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Classes");
    step.SetCommit(false);  // kept only when OK changes the list
    step.RecordBeforeModify(m_object);
    CClassLegendDialog dialog;
    // The stored list, not the drawn one: a legend with nothing stored opens
    // with no class chosen.
    dialog.SetChosenClasses(RVClassLegendObj(m_object).ReadClassList());
    // A result of 1 is the dialog's OK; a cancel, or an object that is no longer parametric after
    // the dialog, returns with the step uncommitted.
    if (dialog.RunDialog({}) != 1 || !IsParametricObject(m_object)) return;
    step.SetCommit(true);
    WriteClassLegendClasses(m_object, dialog.GetChosenClasses());
    // The reset makes the legend redraw with the new list.
    gSDK->ResetObject(m_object);
}

bool CProviderShapePane_ClassLegend::UpdateWidgetStates(IWidgetsProvider* widgets) {
    // Passes whether the legend has a plug-in style and whether it sits inside a style definition,
    // so the class button is set against "__ManageClasses". The method returns false in every
    // case.
    EnableWidgetByStyle(m_object, widgets, HasPluginStyle(m_object), IsInsidePluginStyleDefinition(m_object),
                        "__ManageClasses", GetWidgetID(kClassButton));
    return false;
}

}  // namespace Norvaskel
