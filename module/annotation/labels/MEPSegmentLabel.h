#pragma once
#include "IProviderShapePane.h"
#include "annotation/labels/CProviderSelectSimilar_MEPSegmentLabel.h"
#include "annotation/labels/CProviderShapePane_MEPSegmentLabel.h"
#include "core/kinds/Annotation.h"
#include "shared/ParametricKind.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

// The label's parameters as its plug-in style sees them: the look from the
// style, its object, UID and version its own.
StyleParameterList GetMEPLabelStyleParameters();

// The label's recalculation: it rebuilds its contents from its labelled object.
class MEPSegmentLabel_EventSink : public StyledKind_EventSink<Kinds::MEPLabel, GetMEPLabelStyleParameters> {
public:
    using StyledKind_EventSink::StyledKind_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
};

// The declaration tables of "NK_MEPLabel".
const RVParametricTables& MEPSegmentLabelTables();

using MEPSegmentLabel =
    ParametricKind<Kinds::MEPLabel, MEPSegmentLabelTables, MEPSegmentLabel_EventSink,
                   Offer<IProviderShapePane::kID, CProviderShapePane_MEPSegmentLabel>,
                   Offer<CProviderSelectSimilar_MEPSegmentLabel::kID, CProviderSelectSimilar_MEPSegmentLabel>>;

}  // namespace Norvaskel
