#include "ui/widgets/PopupWidgetSelection.h"

namespace RVFC::PluginSupport {

int32_t GetPopupWidgetSelection(IWidgetsProvider* widgets, int32_t widgetID) {
    const IWidgetRecord* record = widgets ? widgets->GetWidgetByID(widgetID) : nullptr;
    return record ? record->GetDataIndex() - 1 : -1;
}

}  // namespace RVFC::PluginSupport
