/*
 * Helpers that let a plug-in object family follow plug-in styles: they register each parameter's
 * style mode on a definition, ask the host whether an object carries a style or sits in a symbol
 * definition, and enable or grey out a dialog widget from those answers. The five result functions
 * ignore their argument and return fixed codes.
 */
#include "core/host/PluginStyles.h"

#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKStyles.h"

namespace Norvaskel {

int32_t RegisterStyleParameters(RVHandle definition, const StyleParameterList& parameters) {
    HostSDK* sdk = gSDK;
    // The host's answer for each entry is never checked, so the result is 0 whatever the host
    // refuses.
    for (const StyleParameter& parameter : parameters)
        sdk->SetParameterStyleMode(definition, parameter.name, parameter.mode);
    return 0;
}

bool HasPluginStyle(RVHandle object) {
    HostSDK* sdk = gSDK;
    int32_t style = 0;
    // A null object gives false before the host is asked, and a style code of 0 counts as no
    // style.
    return object && sdk->GetObjectStyle(object, style) && style != 0;
}

bool IsInsidePluginStyleDefinition(RVHandle object) {
    HostSDK* sdk = gSDK;
    if (!object) return false;
    const RVHandle parent = RVFC::RVObjects::RVObject(object).GetParent();
    int32_t style = 0;
    return parent && sdk->GetObjectTypeCode(parent) == RVObjectType::kSymbolDefinition &&
           sdk->GetObjectStyle(object, style);
}

void EnableWidgetByStyle(RVHandle object, IWidgetsProvider* provider, const bool& hasStyle, const bool& editingStyle,
                         const TXString& parameter, const int32_t& widgetID) {
    bool enabled = !hasStyle || editingStyle;
    if (!parameter.IsEmpty()) {
        const int16_t mode = gSDK->GetParameterStyleMode(object, parameter);
        enabled = !hasStyle || mode != RVParameterStyleMode::kFromStyle || editingStyle;
    }
    if (!provider) return;
    if (IWidgetRecord* widget = provider->GetWidgetByID(widgetID)) widget->SetEnabled(enabled);
}

int32_t CreatePluginStyleResult(intptr_t) { return 0; }
int32_t EditPluginStyleResult(intptr_t) { return -10; }
int32_t UpdatePluginStyleObjectResult(intptr_t) { return 8; }
int32_t InitStyleParametersResult(intptr_t) { return 8; }
int32_t StyleMessage64Result(intptr_t) { return 8; }

}  // namespace Norvaskel
