/*
 * Handles the circuit object's host events. A recalculation sets a property on the object and has
 * RVCircuitObj update the circuit. Extended properties are declared from a fixed list. A reported
 * move or transform is reduced by CircuitTransformToUndo to the part to give back, and that part's
 * inverse is applied at once. The free helpers compare within a tolerance of 0.0001 and invert a
 * placement through the adjugate of its 3×3 part.
 */
#include "electrical/circuits/ElectricalCircuit_EventSink.h"

#include <cmath>

#include "model/circuits/RVCircuitObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

// In the order the host is told them.
constexpr ExtendedProperty kProperties[] = {
    kSetExtendedPropertiesMode,          Flag(RVExtendedProperty::k18, true), Flag(RVExtendedProperty::k45, false),
    Flag(RVExtendedProperty::k47, true), Flag(RVExtendedProperty::k9, true),  Byte(RVExtendedProperty::k81, 2),
};

// Shared by Near and by the height test in CircuitTransformToUndo.
constexpr double kTolerance = 0.0001;

// The comparison is strict, so two values exactly 0.0001 apart are not near.
bool Near(double a, double b) { return std::fabs(a - b) < kTolerance; }
bool Near(const RVVector3D& a, const RVVector3D& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

}  // namespace

// A default-constructed matrix serves as the identity reference for the three rows, and the offset
// is compared with zero.
bool IsIdentityTransform(const RVTransformMatrix& matrix) {
    const RVTransformMatrix identity;
    return Near(matrix.row1, identity.row1) && Near(matrix.row2, identity.row2) && Near(matrix.row3, identity.row3) &&
           Near(matrix.offset.x, 0) && Near(matrix.offset.y, 0) && Near(matrix.offset.z, 0);
}

RVTransformMatrix InverseTransform(const RVTransformMatrix& m) {
    // The rows are the images of the axes: p maps to x row1 + y row2 + z row3
    // + offset. The inverse's rows are the columns of the adjugate over the
    // determinant.
    const RVVector3D& a = m.row1;
    const RVVector3D& b = m.row2;
    const RVVector3D& c = m.row3;
    // Cofactor expansion along the first row.
    const double determinant =
        a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    // A near-singular matrix yields a default matrix instead of dividing by almost zero.
    if (std::fabs(determinant) < 1e-12) return {};
    const double f = 1.0 / determinant;
    RVTransformMatrix inverse;
    inverse.row1 = {f * (b.y * c.z - b.z * c.y), f * (a.z * c.y - a.y * c.z), f * (a.y * b.z - a.z * b.y)};
    inverse.row2 = {f * (b.z * c.x - b.x * c.z), f * (a.x * c.z - a.z * c.x), f * (a.z * b.x - a.x * b.z)};
    inverse.row3 = {f * (b.x * c.y - b.y * c.x), f * (a.y * c.x - a.x * c.y), f * (a.x * b.y - a.y * b.x)};
    // The new offset must carry m.offset back to the origin, so it is the negated linear inverse
    // of that offset. For a pure translation by (5, 0, 0) this gives (-5, 0, 0).
    const RVPoint3D back = inverse.TransformPoint(m.offset);
    inverse.offset = {-back.x, -back.y, -back.z};
    return inverse;
}

RVTransformMatrix CircuitTransformToUndo(const RVObjectStateEvent& event) {
    // Starts from the whole reported transform, rotation included.
    RVTransformMatrix undo = event.transform;
    // A whole move of (3, 4, 0) gives back (3, 4, 0). A whole move of (3, 4, 2) keeps its plan
    // part, so its offset becomes (0, 0, 0).
    if (event.flag == RVStateChangeFlag::kWholeMove) {
        RVPoint3D& move = undo.offset;
        if (std::fabs(move.z) >= kTolerance) move.x = move.y = 0;
        move.z = 0;
    }
    return undo;
}

int32_t ElectricalCircuit_EventSink::OnRecalculate() {
    const RVHandle object = GetObject();
    if (!object) return RVRecalculateResult::kDone;
    // Set before the update, on every recalculation that has an object.
    gSDK->SetObjectPropertyByCode(object, RVPropertyCode::k800, true);
    RVCircuitObj circuit(object);
    // The result of the circuit update is passed on as the recalculation result.
    return circuit.Update(true);
}

int32_t ElectricalCircuit_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // A host without the interface keeps its own defaults.
    DeclareExtendedProperties(objectCodeId, kProperties);
    // The answer is the same whether or not the host took the declaration.
    return RVExtendedPropertiesAnswer::kDeclared;
}

int32_t ElectricalCircuit_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    // Other state changes are not transforms, so they are left alone.
    if (event.kind != RVObjectStateKind::kMoved && event.kind != RVObjectStateKind::kTransformed) return 0;
    const RVHandle object = GetObject();
    const RVTransformMatrix undo = CircuitTransformToUndo(event);
    // With nothing to give back, no extra transform is sent to the host.
    if (!object || IsIdentityTransform(undo)) return 0;
    // Within the host's step of the move, which recorded the object.
    gSDK->TransformObject(object, InverseTransform(undo), true, false);
    return 0;
}

}  // namespace Norvaskel
