#pragma once
// A pane's named widgets as the widget class the caller expects; null when
// there is no widget of that name or it is of another class.
#include "ui/widgets/CShapePaneWidgetContainer.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetParam;
class CShapePaneWidgetRaw;

CShapePaneWidgetParam* GetParamWidget(const CShapePaneWidgetContainer& container, const TXString& name);
// Tag-label check boxes are raw widgets too.
CShapePaneWidgetRaw* GetRawWidget(const CShapePaneWidgetContainer& container, const TXString& name);

}  // namespace RVFC::PluginSupport
