#pragma once
// One custom field of the symbol object's pane: a field of the document's
// "SymbolObject_Fields" format, shown by the widget its type calls for.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

struct SymbolObjectFieldWidget {
    int32_t widgetId = -1;
    int32_t widgetType = -1;  // -1: no widget shows a field of this type
    int32_t fieldType = -1;
    TXString fieldName;
    uint8_t numberStyle = 0;
};

// The host widget type that shows a field of that record field type and
// number style (a number field shown as an angle, area or volume); -1 for a
// type no widget shows.
int32_t WidgetTypeForField(int32_t fieldType, uint8_t numberStyle);

}  // namespace Norvaskel
