#pragma once
// A pane's named widgets as the widget class the caller expects; null when
// there is no widget of that name or it is of another class.
#include "ui/widgets/CShapePaneWidgetContainer.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetCustomPopup;
class CShapePaneWidgetParam;
class CShapePaneWidgetRaw;

CShapePaneWidgetCustomPopup* GetCustomPopupWidget(const CShapePaneWidgetContainer& container, const TXString& name);
CShapePaneWidgetParam* GetParamWidget(const CShapePaneWidgetContainer& container, const TXString& name);
// Tag-label check boxes are raw widgets too.
CShapePaneWidgetRaw* GetRawWidget(const CShapePaneWidgetContainer& container, const TXString& name);

}  // namespace RVFC::PluginSupport
