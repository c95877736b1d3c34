#pragma once
// The cursor handles of junctions: each control point stands where a leg
// ends or where one can be added; pressing it removes or adds the leg in its
// direction, one undo step "Modify junction leg".
#include "IProviderCursorHandles.h"

namespace Norvaskel {

class MEPComponent_ProviderCursorHandles_Junction {
public:
    virtual int32_t GetHandleMode(const RVHandleContext&) { return 1; }
    virtual TXString GetHandleHelpText(const RVHandleContext& context);
    virtual TXString GetHandleMessage(const RVHandleContext&) { return {}; }
    virtual TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot);
    virtual bool CanStartHandleDrag(const RVHandleContext& context) { return context.index >= 0; }
    // A press toggles the leg; no drag follows.
    virtual bool OnHandleDragStart(const RVHandleContext& context);
    virtual bool OnHandleDrag(const RVHandleContext&) {
        m_object = nullptr;
        return true;
    }
    virtual bool OnHandleDragEnd(const RVHandleContext&) { return true; }
    virtual void OnHandleDraw(const RVHandleContext&) {}
    virtual void OnHandleDragFinished(const RVHandleContext&) { m_object = nullptr; }
    virtual bool IsHandleFeedbackShown() { return false; }

private:
    RVHandle m_object = nullptr;  // of the last cursor request
};

// Whether the junction has a leg in the direction of its control point.
bool JunctionHasLegAtHandle(RVHandle junction, int32_t index);

}  // namespace Norvaskel
