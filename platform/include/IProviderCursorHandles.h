#pragma once
// The provider that answers for the cursor handles (custom control points) of
// a parametric object type. The host asks it, with the handle under the
// cursor, what to show and what a press, a drag and a release do:
//   resting on a handle: GetHandleCursor, GetHandleHelpText, GetHandleMessage, GetHandleMode;
//   press: CanStartHandleDrag (false: nothing happens), then OnHandleDragStart
//          (false: the handle acted on the click and the gesture ends);
//   every cursor move while dragging: OnHandleDragEnd (draw the feedback);
//   release: OnHandleDrag (apply the change, inside the host's undo event),
//          then OnHandleDragFinished (take the feedback down).
// Every operation has the host's neutral answer unless a provider overrides it.
#include <cstdint>

#include "IEventSink.h"
#include "RVGUID.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// The handle a question is about: the object, and its control point
// (negative when the cursor is on none).
struct RVHandleContext {
    RVHandle object = nullptr;
    int32_t index = -1;
};

// The hot spot of a cursor image, in the host's order: y first.
struct RVCursorHotSpot {
    int16_t y = 0;
    int16_t x = 0;
};

namespace RerureVidez::Extension {

class IProviderCursorHandles : public IEventSink {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{88311AB9-9F69-4093-9AB1-6D9F00DAD543}");

    virtual int32_t GetHandleMode(const RVHandleContext& /*context*/) { return 0; }
    virtual TXString GetHandleHelpText(const RVHandleContext& /*context*/) { return {}; }
    virtual TXString GetHandleMessage(const RVHandleContext& /*context*/) { return {}; }
    // The cursor image's path; empty for the host's own cursor.
    virtual TXString GetHandleCursor(const RVHandleContext& /*context*/, RVCursorHotSpot& /*hotSpot*/) { return {}; }
    virtual bool CanStartHandleDrag(const RVHandleContext& /*context*/) { return false; }
    virtual bool OnHandleDragStart(const RVHandleContext& /*context*/) { return false; }
    virtual bool OnHandleDrag(const RVHandleContext& /*context*/) { return false; }
    virtual bool OnHandleDragEnd(const RVHandleContext& /*context*/) { return false; }
    virtual void OnHandleDraw(const RVHandleContext& /*context*/) {}
    virtual void OnHandleDragFinished(const RVHandleContext& /*context*/) {}
    virtual bool IsHandleFeedbackShown() { return false; }
    virtual void OnHandleIdle() {}
};

}  // namespace RerureVidez::Extension
