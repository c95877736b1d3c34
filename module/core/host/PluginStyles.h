#pragma once
// What the object families that take part in plug-in styles share: telling
// the host which parameters follow a style, the fixed replies to the host's
// style events, and greying out the widgets of parameters a style sets.
#include <cstdint>
#include <vector>

#include "IWidgetsProvider.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct StyleParameter {
    TXString name;
    int16_t mode = 0;  // 1: a styled object takes the value from its style
};
using StyleParameterList = std::vector<StyleParameter>;

// Hands each entry's mode to the host, in list order; 0 also when the host
// refuses an entry.
int32_t RegisterStyleParameters(RVHandle definition, const StyleParameterList& parameters);
bool HasPluginStyle(RVHandle object);
// True for the object inside a style definition the user is editing.
bool IsInsidePluginStyleDefinition(RVHandle object);
// Enables the widget unless a style sets its parameter on this object: a
// parameter in mode 1 of a styled object, or any widget of a styled object
// when no parameter is named. Everything is enabled while the style itself is
// edited. Without a provider nothing is set.
void EnableWidgetByStyle(RVHandle object, IWidgetsProvider* provider, const bool& hasStyle, const bool& editingStyle,
                         const TXString& parameter, const int32_t& widgetID);

// The replies of the style events (host messages 61, 60, 62, 63 and 64).
int32_t CreatePluginStyleResult(intptr_t argument);
int32_t EditPluginStyleResult(intptr_t argument);
int32_t UpdatePluginStyleObjectResult(intptr_t argument);
int32_t InitStyleParametersResult(intptr_t argument);
int32_t StyleMessage64Result(intptr_t argument);

}  // namespace Norvaskel
