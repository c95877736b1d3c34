#pragma once
// The event sink of the circuit object ("NK_ElectricalCircuit"). A
// recalculation redraws the circuit from its system; the object itself stays
// where it was made, so a move in the plan or a rotation is undone at once.
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class ElectricalCircuit_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    // No tool makes circuit objects.
    TXString GetToolUniversalName() override { return {}; }
};

// The part of a reported transform that a circuit object gives back: its
// rotation always, and its translation too unless the transform moved the
// object as a whole (RVStateChangeFlag::kWholeMove); then the height of the
// move is never given back, and a move with a height of 0.0001 or more is kept
// whole.
RVTransformMatrix CircuitTransformToUndo(const RVObjectStateEvent& event);
// The matrix equals the identity within 0.0001, element by element.
bool IsIdentityTransform(const RVTransformMatrix& matrix);
// The inverse of a placement; the identity for one that cannot be inverted.
RVTransformMatrix InverseTransform(const RVTransformMatrix& matrix);

}  // namespace Norvaskel
