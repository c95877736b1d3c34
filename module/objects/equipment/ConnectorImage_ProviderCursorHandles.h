#pragma once
// What the host shows over a handle that stands on a connector, for the
// connectors themselves and for the equipment and devices that hold them:
// the control-point image of the connector's kind, assigned to a system or
// not, on handles that are clicked rather than dragged. Each provider says
// which connector a handle stands on, and adds its own help text and drag
// answers.
#include <cstdint>

#include "IProviderCursorHandles.h"
#include "RVCOM.h"

namespace Norvaskel {

class ConnectorImage_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    int32_t GetHandleMode(const RVHandleContext& /*context*/) override { return 1; }
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;

protected:
    // The connector the handle `index` of `object` stands on; null for none.
    virtual RVHandle ConnectorAt(RVHandle object, int32_t index) const = 0;

    // The object of the last handle whose cursor was asked for; a later
    // question checks that it is still an object of the document.
    RVHandle m_remembered = nullptr;
};

}  // namespace Norvaskel
