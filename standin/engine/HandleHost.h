#pragma once
// The cursor handles of parametric objects as the user meets them: resting
// the cursor on a control point, pressing it, dragging and releasing. The
// host asks the provider of the object's type in the host's order (see
// IProviderCursorHandles.h); a release is one undo step of the host's, into
// which the module records what it changes.
//
// The provider is IProviderCursorHandles, offered by the object type's
// extension. Hover asks cursor, help text, message and mode in that order;
// Press asks CanStartHandleDrag and OnHandleDragStart (false ends the gesture:
// a click handle acted); DragTo/DragBy move the host tool's cursor
// (GetToolCursorPoint3D/2D) and send OnHandleDragEnd; Release opens the host's
// step "Edit Handle", sends OnHandleDrag and OnHandleDragFinished, runs the
// recalculations it asked for, and closes the step.
#include <cstdint>
#include <optional>
#include <vector>

#include "IProviderCursorHandles.h"
#include "ObjectData.h"
#include "RVGeometry.h"
#include "TXString.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

// What the user sees with the cursor on a handle.
struct HandleView {
    TXString cursor;  // image path; empty for the host's own cursor
    RVCursorHotSpot hotSpot;
    TXString helpText;
    TXString message;
    int32_t mode = 0;
};

class HandleHost {
public:
    HandleHost(CurrentDocument& current, ParametricHost& parametrics)
        : m_current(current), m_parametrics(parametrics) {}

    // The object's control points where the user sees them (in the drawing's
    // coordinates); empty for an object without any.
    std::vector<RVPoint3D> ControlPoints(ObjectId object) const;
    // Rests the cursor on control point `index` (negative: on none) of the
    // object; nothing when its type offers no cursor-handle provider.
    std::optional<HandleView> Hover(ObjectId object, int32_t index);
    // Presses the handle, the cursor on the control point (or on the object's
    // origin for a negative index). True when a drag follows; false when the
    // press was refused, or the handle acted on the click.
    bool Press(ObjectId object, int32_t index);
    // Moves the pressed handle's cursor; false when no drag runs.
    bool DragTo(const RVPoint3D& cursor);
    bool DragBy(const RVVector3D& vector);
    // Releases the pressed handle: the change is applied in one undo step.
    bool Release();
    bool Dragging() const { return m_provider != nullptr; }
    // What the provider drew for the last move.
    const std::vector<RVLine3D>& Preview() const;

private:
    RerureVidez::Extension::IProviderCursorHandles* ProviderOf(ObjectId object);
    RVHandleContext Context() const;

    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    // The drag in progress.
    RerureVidez::Extension::IProviderCursorHandles* m_provider = nullptr;
    ObjectId m_object = 0;
    int32_t m_index = -1;
    RVPoint3D m_cursor;
};

}  // namespace StandIn
