#pragma once
// The events of "NK_Radiator": each recalculation draws the radiator anew
// through its wrapper; the style events take the fixed answers.
#include <cstdint>

#include "core/kinds/Symbols.h"
#include "objects/symbols/RadiatorParameters.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

class CRadiatorObj_EventSink : public StyledObject_EventSink {
public:
    using StyledObject_EventSink::StyledObject_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override { return Kinds::Radiator::Tool::kName; }

protected:
    StyleParameterList StyleParameters() const override { return GetRadiatorStyleParameters(); }
};

}  // namespace Norvaskel
