#include "ui/widgets/WidgetLookups.h"

#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"

namespace RVFC::PluginSupport {

CShapePaneWidgetCustomPopup* GetCustomPopupWidget(const CShapePaneWidgetContainer& container, const TXString& name) {
    return dynamic_cast<CShapePaneWidgetCustomPopup*>(container.FindWidget(name));
}

CShapePaneWidgetParam* GetParamWidget(const CShapePaneWidgetContainer& container, const TXString& name) {
    return dynamic_cast<CShapePaneWidgetParam*>(container.FindWidget(name));
}

CShapePaneWidgetRaw* GetRawWidget(const CShapePaneWidgetContainer& container, const TXString& name) {
    return dynamic_cast<CShapePaneWidgetRaw*>(container.FindWidget(name));
}

}  // namespace RVFC::PluginSupport
