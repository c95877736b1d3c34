#pragma once
// What the host shows over the connector handles of equipment and devices:
// the connector's label as help text and the control-point image of its
// kind and state. The handles change nothing.
//
// Equipment has one control point per connector, published by the equipment's
// regeneration.
#include "IProviderCursorHandles.h"
#include "RVCOM.h"

namespace Norvaskel {

class MEPEquipment_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    int32_t GetHandleMode(const RVHandleContext& context) override;
    TXString GetHandleHelpText(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragStart(const RVHandleContext& context) override;
    bool OnHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragEnd(const RVHandleContext& context) override;
    bool IsHandleFeedbackShown() override { return true; }

private:
    // The object of the last handle whose cursor was asked for; a later
    // question checks that it is still an object of the document.
    RVHandle m_remembered = nullptr;
};

}  // namespace Norvaskel
