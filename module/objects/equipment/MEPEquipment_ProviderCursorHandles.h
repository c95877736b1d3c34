#pragma once
// What the host shows over the connector handles of equipment and devices:
// the connector's label as help text and the control-point image of its
// kind and state. The handles change nothing.
//
// Equipment has one control point per connector, published by the equipment's
// regeneration.
#include "objects/equipment/ConnectorImage_ProviderCursorHandles.h"

namespace Norvaskel {

class MEPEquipment_ProviderCursorHandles : public ConnectorImage_ProviderCursorHandles {
public:
    TXString GetHandleHelpText(const RVHandleContext& context) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragStart(const RVHandleContext& context) override;
    bool OnHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragEnd(const RVHandleContext& context) override;
    bool IsHandleFeedbackShown() override { return true; }

private:
    // The connector of the handle's number, on a live equipment.
    RVHandle ConnectorAt(RVHandle object, int32_t index) const override;
};

}  // namespace Norvaskel
