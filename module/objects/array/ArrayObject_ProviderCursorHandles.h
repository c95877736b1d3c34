#pragma once
// The cursor handles of an array object: control points 0 to 7 are the box
// corners (drag to resize the box), control point 8 + m stands on the m-th
// iteration position (a click switches that position off, or on again).
//
// The host's order of calls is the platform's (IProviderCursorHandles.h):
// every move of the cursor reaches OnHandleDragEnd, which draws the new box;
// the release reaches OnHandleDrag, which writes it. A click on a position
// acts in OnHandleDragStart, in an undo step of its own with the
// recalculation it asks for.
//
// The drag is taken in the array's own axes: the cursor's displacement is
// turned into the array's frame before it changes Length, Width and Height,
// and a move of the array's origin is turned back into the drawing's, so a
// rotated array is resized along its own sides.
#include <optional>

#include "IProviderCursorHandles.h"
#include "RVCOM.h"
#include "RVGeometry.h"
#include "core/host/HostPreferenceGuard.h"

namespace Norvaskel {

// Whether a corner handle (0 to 7) may be dragged in view `view` (1 to 8
// standard views, anything else not); `byDistance` arrays have no corner
// handles, and the top corners need a height.
bool CanDragArrayCorner(int32_t corner, int16_t view, double height, bool byDistance);

// A resize of the box from corner `corner`, `delta` the cursor's
// displacement in the array's frame with the view's rules applied: the new
// size and the move of the origin (in the array's frame).
struct ArrayResize {
    double length = 0;
    double width = 0;
    double height = 0;
    RVVector3D move;
    bool moves = false;
};
ArrayResize ResizeArrayBox(int32_t corner, const RVVector3D& delta, double length, double width, double height);

class ArrayObject_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    int32_t GetHandleMode(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragStart(const RVHandleContext& context) override;
    bool OnHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragEnd(const RVHandleContext& context) override;

private:
    // The resize the cursor gives now; nullopt for a handle that is no corner
    // or without a control point.
    std::optional<ArrayResize> CurrentResize(const RVHandleContext& context, RVVector3D& cursorMove) const;

    HostPreferenceGuard m_preferences;
};

}  // namespace Norvaskel
