#include "annotation/labels/CProviderShapePane_MEPSegmentLabel.h"

#include <memory>

#include "Filing.h"
#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVFieldListObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKResourceLists.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/WidgetParameters.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using Widget = std::unique_ptr<CAbstractShapePaneWidgetBase>;

constexpr const char* kObjectInfo = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kEditSymbol = "Rerurevidez/Strings/4003 Edit Symbol.rvstrings";
constexpr const char* kSymbolFolder = "Norvaskel/MEP - Symbols";
constexpr const char* kSelectSymbol = "Btn_SelectSymbol";
constexpr const char* kModifySymbol = "Btn_ModifySymbol";
constexpr const char* kScaleNames[] = {"LabelSymbolScaleX", "LabelSymbolScaleY", "LabelSymbolScaleZ"};

Widget Raw(int32_t type, const TXString& caption) { return std::make_unique<CShapePaneWidgetRaw>(type, caption); }
Widget Param(const char* name) { return std::make_unique<CShapePaneWidgetParam>(name); }

}  // namespace

bool CProviderShapePane_MEPSegmentLabel::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    const auto add = [&](int16_t indent, const char* name, Widget widget) {
        m_widgets.AddWidget(editor, indent, name, std::move(widget));
    };
    add(0, "Class", Param("Class"));
    add(0, "DimensionString", Param("DimensionString"));
    add(0, "ShowLeader", Param("ShowLeader"));
    add(0, "Separator_Overwrite", Raw(RVWidgetType::kSeparator, DialogTexts::Global("Widget_OverwriteDefaults")));
    add(1, "Prefix", Param("Prefix"));
    add(1, "Separator", Param("Separator"));
    add(1, "Suffix", Param("Suffix"));
    add(0, "Separator_Label", Raw(RVWidgetType::kSeparator, DialogTexts::Global("param_Label")));
    add(2, "LabelSymbol", Param("LabelSymbol"));
    add(2, "LabelSymbolScale", Param("LabelSymbolScale"));
    for (const char* name : kScaleNames) add(3, name, Param(name));
    add(2, kSelectSymbol, Raw(RVWidgetType::kPushButton, RVFC::LoadHostString(kObjectInfo, "328")));
    add(2, kModifySymbol, Raw(RVWidgetType::kPushButton, RVFC::LoadHostString(kEditSymbol, "15")));
    m_selectSymbol = m_modifySymbol = false;
    return true;
}

void CProviderShapePane_MEPSegmentLabel::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate,
                                                       bool& accepted) {
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (m_widgets.IsWidget(event.widgetID, kSelectSymbol)) {
        m_selectSymbol = true;
        recalculate = false;
    } else if (m_widgets.IsWidget(event.widgetID, kModifySymbol)) {
        m_modifySymbol = true;
        recalculate = false;
    }
}

void CProviderShapePane_MEPSegmentLabel::UpdateWidgets(IWidgetsProvider* widgets) {
    const RVHandle source = PaneParameterSource(m_object);
    if (!source) return;
    m_widgets.UpdateWidgets(m_object, widgets);
    const PaneParameters parameters(source);
    ShowScaleWidgets(widgets, static_cast<int32_t>(parameters.Get(SharedParam::kLabelSymbolScale).ToInteger()));
    const TXString symbol = parameters.Get(SharedParam::kLabelSymbol);
    m_widgets.GetHostWidget(widgets, kModifySymbol).SetEnabled(gSDK->FindObjectByName(symbol) != nullptr);
    if (m_selectSymbol) {
        m_selectSymbol = false;
        ChooseSymbol(symbol);
    }
    if (m_modifySymbol) {
        m_modifySymbol = false;
        ModifySymbol(symbol);
    }
}

bool CProviderShapePane_MEPSegmentLabel::UpdateWidgetStates(IWidgetsProvider* widgets) {
    const bool styled = HasPluginStyle(m_object);
    const bool editingStyle = IsInsidePluginStyleDefinition(m_object);
    EnableWidgetByStyle(m_object, widgets, styled, editingStyle, "LabelSymbol", GetWidgetID(kSelectSymbol));
    return false;
}

void CProviderShapePane_MEPSegmentLabel::ShowScaleWidgets(IWidgetsProvider* widgets, int32_t scaleMode) const {
    // 0 no scaling, 1 one factor for every axis, 2 one per axis; other values
    // leave the widgets as they are.
    if (scaleMode < 0 || scaleMode > 2) return;
    const int32_t shown = scaleMode == 0 ? 0 : (scaleMode == 1 ? 1 : 3);
    for (int32_t i = 0; i < 3; ++i) m_widgets.GetHostWidget(widgets, kScaleNames[i]).SetVisible(i < shown);
}

void CProviderShapePane_MEPSegmentLabel::ChooseSymbol(const TXString& current) const {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Select Symbol");
    step.SetCommit(false);  // kept only when another symbol is chosen
    RVFC::RVUI::CChooseResourceDialog dialog({}, current, {}, {}, RVFolderSelector::kResources, kSymbolFolder);
    if (dialog.RunDialog({}) != 1 || !IsParametricObject(m_object)) return;
    const TXString chosen = dialog.GetSelectedResourceName();
    RVFC::RVObjects::RVParametricObj label(m_object);
    if (chosen.IsEmpty() || label.Get(SharedParam::kLabelSymbol) == chosen) return;
    step.SetCommit(true);
    step.RecordBeforeModify(m_object);
    if (!label.Set(SharedParam::kLabelSymbol, chosen)) {
        step.SetCommit(false);  // the label keeps its symbol: nothing to keep
        return;
    }
    gSDK->ResetObject(m_object);
}

void CProviderShapePane_MEPSegmentLabel::ModifySymbol(const TXString& current) {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify Symbol");
    step.SetCommit(false);  // kept only when there is a definition to edit
    const RVHandle definition = gSDK->FindObjectByName(current);
    if (!definition || gSDK->GetObjectTypeCode(definition) != RVObjectType::kSymbolDefinition) return;
    step.SetCommit(true);
    step.RecordBeforeModify(definition);
    ClearSymbolDefinitionFlag(definition);
}

}  // namespace Norvaskel
