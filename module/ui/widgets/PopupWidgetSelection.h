#pragma once
#include "IWidgetsProvider.h"

namespace RVFC::PluginSupport {

// The chosen entry of a popup widget counted from 0 (for a widget bound to a
// parameter, that parameter's index); -1 with no provider or no such widget.
int32_t GetPopupWidgetSelection(IWidgetsProvider* widgets, int32_t widgetID);

}  // namespace RVFC::PluginSupport
