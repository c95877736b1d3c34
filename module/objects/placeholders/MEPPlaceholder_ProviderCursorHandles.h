#pragma once
// The cursor handles of the placeholders: handles 0 and 1, on the path's
// ends, are dragged (the end moves, the run records its touches again);
// handles 2 to 5 are the four control points, which continue the run with
// the discipline's placeholder tool. Each handle is the object's control
// point of the same number (RVMEPPlaceholderObj::UpdateControlPoints).
#include <cstdint>

#include "IProviderCursorHandles.h"
#include "RVCOM.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {

class MEPPlaceholder_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    int32_t GetHandleMode(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragStart(const RVHandleContext& context) override;
    bool OnHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragEnd(const RVHandleContext& context) override;

    // Handles 2 to 5 are control points 0 to 3.
    static bool IsControlPointHandle(int32_t index) { return index > 1; }
    // The end the control point of the handle stands at is joined to anything.
    static bool IsControlPointJoined(RVHandle object, int32_t index);

private:
    // Held for the provider's life, so a pending start point lives until the
    // tool takes it.
    RVFC::RVCOMPtr<RerureVidez::Objects::IMEPPlaceholderSupport> m_support{
        RerureVidez::Objects::IMEPPlaceholderSupport::kID};
    RVHandle m_object = nullptr;  // the object last asked about; never used after its question
};

}  // namespace Norvaskel
