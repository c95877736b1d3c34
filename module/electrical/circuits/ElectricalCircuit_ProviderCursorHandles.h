#pragma once
// The tag handles of a circuit object: handle n is the circuit tag of member
// n of the circuit's system (the drawing puts the object's control point n
// there). Dragging a handle moves that member connector's tag by the drag's
// vector; the release is applied within the host's undo step of the drag, and
// the connector is recorded in it.
//
// The host's order of calls is the platform's (IProviderCursorHandles.h):
// every move of the cursor reaches OnHandleDragEnd, which draws the line from
// where the drag began; the release reaches OnHandleDrag, which moves the tag.
#include <optional>

#include "IProviderCursorHandles.h"
#include "RVCOM.h"
#include "RVGeometry.h"

namespace Norvaskel {

class ElectricalCircuit_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    TXString GetHandleHelpText(const RVHandleContext& context) override;
    TXString GetHandleMessage(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragStart(const RVHandleContext& context) override;
    // The release: moves the tag and has the circuit redrawn.
    bool OnHandleDrag(const RVHandleContext& context) override;
    // A move of the cursor: draws the feedback.
    bool OnHandleDragEnd(const RVHandleContext& context) override;
    void OnHandleDraw(const RVHandleContext& context) override;

    // Adds the vector to the tag position of member `index` of the circuit
    // object's system, keeping its alignment codes; false, nothing changed,
    // when the object, its system or that member is missing, or when the
    // member does not take the new place.
    static bool MoveCircuitTag(RVHandle circuit, int32_t index, const RVVector2D& vector);

private:
    // Where the cursor was when the handle was pressed.
    std::optional<RVPoint2D> m_dragStart;
};

}  // namespace Norvaskel
