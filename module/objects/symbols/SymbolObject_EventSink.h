#pragma once
// The events of "NK_SymbolObject": its recalculation through the wrapper (a
// replica copies its master's contents), the label that keeps its place in
// the drawing when the object turns, a fresh number for a copy, and the
// replica layers taken over from a style.
#include <cstdint>

#include "core/kinds/Symbols.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

class SymbolObject_EventSink : public StyledObject_EventSink {
public:
    using StyledObject_EventSink::StyledObject_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    TXString GetToolUniversalName() override { return Kinds::SymbolObject::Tool::kName; }
    // A styled object takes the style's layer list with its referenced objects.
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;

protected:
    StyleParameterList StyleParameters() const override { return GetSymbolObjectStyleParameters(); }
};

}  // namespace Norvaskel
