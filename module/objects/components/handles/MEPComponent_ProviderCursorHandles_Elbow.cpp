/*
 * Works the two kinds of elbow handle: turning the second leg about the corner, and converting the
 * elbow into a junction. OnHandleDragStart chooses by control point. Point 2 starts a turn: it
 * stores the elbow in m_elbow and shows a one-field angle bar. Points 0 and 1 convert the elbow at
 * once. During a turn, OnHandleDragEnd draws the preview on each cursor move. On release,
 * OnHandleDrag rewrites the path and clears m_elbow, after which both do nothing. The geometry
 * expects a path of exactly three vertices: first end, corner, second end.
 */
#include "objects/components/handles/MEPComponent_ProviderCursorHandles_Elbow.h"

#include <cmath>
#include <vector>

#include "core/host/HostPreferenceGuard.h"
#include "core/host/NumericHelpers.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/components/RVMEPElbowObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/path/RVPathObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVMEPElbowObj;
using RVFC::RVObjects::RVMEPJunctionObj;

constexpr int32_t kRotateHandle = 2;
constexpr double kRightAngle = 90.0;
// Degrees: accepts the rounding of a right angle built from coordinates,
// refuses an elbow a tenth of a degree off.
constexpr double kRightAngleTolerance = 1e-6;
// A new second end closer than this to the first end, or a zero turning direction, leaves the
// elbow unchanged.
constexpr double kNoChange = 0.1;
// Per-axis tolerance used when matching unit vectors in the junction conversion.
constexpr double kSameDirection = 0.01;
const TXString kAngleField = "A:";

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Length(const RVVector3D& v) { return std::hypot(v.x, v.y, v.z); }
// A zero vector stays zero, so a cursor on the corner gives no direction instead of a division by
// zero.
RVVector3D Unit(const RVVector3D& v) {
    const double length = Length(v);
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : RVVector3D{};
}
RVPoint3D Along(const RVPoint3D& from, const RVVector3D& direction, double length) {
    return {from.x + direction.x * length, from.y + direction.y * length, from.z + direction.z * length};
}
bool Near(const RVVector3D& a, const RVVector3D& b, double tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance && std::abs(a.z - b.z) < tolerance;
}

RVPolygon3D PathOf(RVHandle elbow) {
    RVPolygon3D path;
    RVMEPElbowObj(elbow).GetPath3D(path, false);
    return path;
}

}  // namespace

RVPoint3D MEPComponent_ProviderCursorHandles_Elbow::CursorInLayer() {
    HostSDK* sdk = gSDK;
    RVPoint3D cursor;
    sdk->GetToolCursorPoint3D(cursor);
    // Without an active layer, the cursor is returned as the host gives it.
    if (const RVHandle layer = sdk->GetActiveLayer()) cursor.z -= sdk->GetLayerElevation(layer);
    return cursor;
}

TXString MEPComponent_ProviderCursorHandles_Elbow::GetHandleHelpText(const RVHandleContext& context) {
    return TXString::LoadLocalized("MEPSettings", context.index == kRotateHandle ? "RotateLeg" : "AddLeg");
}

TXString MEPComponent_ProviderCursorHandles_Elbow::GetHandleCursor(const RVHandleContext& context,
                                                                   RVCursorHotSpot& hotSpot) {
    if (context.index == kRotateHandle) {
        hotSpot = {10, 13};
        return "Norvaskel/Images/Controlpoints/Rotate.png";
    }
    hotSpot = {4, 4};
    return "Norvaskel/Images/Controlpoints/ControlPoint_PlusSign.png";
}

bool MEPComponent_ProviderCursorHandles_Elbow::CanStartHandleDrag(const RVHandleContext& context) {
    // Only control points 0 and 1, which convert the elbow, are restricted: they start only on an
    // elbow within 1e-6 degrees of 90.
    if (context.index > 1 || !context.object) return true;
    return std::abs(RVMEPElbowObj(context.object).GetAngle() - kRightAngle) < kRightAngleTolerance;
}

bool MEPComponent_ProviderCursorHandles_Elbow::OnHandleDragStart(const RVHandleContext& context) {
    if (context.index < 0 || !context.object) return true;
    if (context.index == kRotateHandle) {
        StartTurn(context.object);
        return true;
    }
    ConvertIntoJunction(context.object, context.index);
    // False after the conversion, so no drag follows the press.
    return false;
}

void MEPComponent_ProviderCursorHandles_Elbow::StartTurn(RVHandle elbow) {
    m_elbow = elbow;
    m_dataBar.RemoveAllFields();
    m_dataBar.AddField(kAngleField, {}, true, false);
    m_dataBar.Create();
    m_dataBar.SetFields();
    m_dataBar.Show();
}

bool MEPComponent_ProviderCursorHandles_Elbow::OnHandleDragEnd(const RVHandleContext&) {
    if (!m_elbow) return true;
    const RVPolygon3D path = PathOf(m_elbow);
    if (path.vertices.size() != 3) return true;
    HostSDK* sdk = gSDK;
    HostPreferenceGuard guard;
    guard.SetTwoBytePreferences(3, 2, 2, 11, 11);
    RVTransformMatrix matrix;
    sdk->GetObjectMatrix(m_elbow, matrix);
    const RVPoint3D w0 = matrix.TransformPoint(path.vertices[0]);
    const RVPoint3D w1 = matrix.TransformPoint(path.vertices[1]);
    // The turned leg takes the first leg's length, not its own, and the preview square round the
    // corner uses that length as its half-side.
    const double leg = Length(Minus(path.vertices[1], path.vertices[0]));
    const RVVector3D d = Unit(Minus(CursorInLayer(), w1));
    const RVPoint3D end = Along(w1, d, leg);
    DrawPreviewSquare(w1, leg);
    sdk->DrawPreviewLine3D(w0, w1);
    sdk->DrawPreviewLine3D(w1, end);
    DrawPreviewSquare(end, GetMarkerHalfSize());
    // The angle is measured between the first leg pointing back from the corner and the new
    // direction. A first leg from (0,0,0) to (100,0,0) with the cursor at (100,80,0) gives 90
    // degrees and an end at (100,100,0). A cursor on the corner gives a zero direction, and a
    // non-finite angle leaves the field empty.
    const double angle = AngleBetweenVectorsDegrees(Unit(Minus(w0, w1)), d);
    m_dataBar.SetFieldValue(0, std::isfinite(angle) ? TXString::FromReal(angle, 2) : TXString());
    guard.RestoreTwoBytePreferences();
    return true;
}

bool MEPComponent_ProviderCursorHandles_Elbow::OnHandleDrag(const RVHandleContext&) {
    if (!m_elbow) return true;
    // Not begun here: the scope records into the undo event the host opened for the drag.
    const UndoScope recording;
    const RVPolygon3D path = PathOf(m_elbow);
    if (path.vertices.size() != 3) {
        m_dataBar.Remove();
        return true;
    }
    const RVPoint3D& p0 = path.vertices[0];
    const RVPoint3D& p1 = path.vertices[1];
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(m_elbow, matrix);
    // The cursor goes into the elbow's own coordinates so the new end can be written straight into
    // its path.
    const RVPoint3D c = matrix.InverseTransformPoint(CursorInLayer());
    const RVVector3D f = Unit(Minus(c, p1));
    const RVPoint3D n = Along(p1, f, Length(Minus(p1, p0)));
    // Skips a leg folded back onto the first end and a cursor on the corner; the data bar is
    // removed either way.
    if (Length(Minus(n, p0)) < kNoChange || Length(f) < kNoChange) {
        m_dataBar.Remove();
        return true;
    }
    (void)recording.RecordBeforeModify(m_elbow);
    // The new path in the elbow's own coordinates: the rewrite keeps it on
    // the layer where it was.
    RewritePath(m_elbow, {{p0, p1, n}, false}, true);
    RVMEPElbowObj(m_elbow).ResetObject();
    // Clearing the elbow ends the turn, so later drag calls return at once.
    m_elbow = nullptr;
    m_dataBar.Remove();
    return true;
}

void MEPComponent_ProviderCursorHandles_Elbow::ConvertIntoJunction(RVHandle object, int32_t index) {
    m_elbow = nullptr;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Convert into junction");
    (void)step.RecordBeforeModify(object);
    RVMEPElbowObj elbow(object);
    elbow.SetSelected(false);
    RVPolygon3D path;
    elbow.GetPath3D(path, false);
    RVPoint3D q;
    // Without a three-vertex path or a readable control point, the elbow is reselected and left
    // unchanged.
    if (path.vertices.size() != 3 || !gSDK->GetControlPoint(object, index, q)) {
        elbow.SetSelected(true);
        return;
    }
    const RVPoint3D& p0 = path.vertices[0];
    const RVPoint3D& p1 = path.vertices[1];
    const RVVector3D g = Minus(p1, p0);
    const RVVector3D l = Unit(g);
    const RVVector3D m = Unit(Minus(path.vertices[2], p1));
    // Direction from the first end to the pressed control point, used below to choose the legs.
    const RVVector3D c = Unit(Minus(q, p0));
    // The main run: the first leg continued straight through the corner by
    // its own length.
    RewritePath(object, {{p0, Along(p1, g, 1)}, false}, true);
    const MEPComponentProperties& properties = elbow.Properties();
    // An elbow that cannot become a junction is given back as it was.
    if (!elbow.SetComponentType(ComponentType::kJunction)) {
        step.SetCommit(false);
        elbow.SetSelected(true);
        m_dataBar.Remove();
        return;
    }

    RVMEPJunctionObj junction(object);
    std::vector<JunctionLeg> legs;
    (void)junction.ReadLegs(legs);
    // The horizontal perpendicular of the first leg, with its z dropped.
    const RVVector3D n = Unit({-l.y, l.x, 0});
    JunctionLeg leg;
    leg.Width = properties.Width;
    leg.Height = properties.Height;
    leg.Shape = properties.StartSection.Shape;
    leg.Length = -1;
    // A press straight ahead of the first leg adds one leg, on the side the old second leg went. A
    // first leg from (0,0,0) to (100,0,0) with a second leg to (100,50,0) gives n = m = (0,1,0).
    // The junction then keeps a branch toward +y while its main run reaches (200,0,0). Any other
    // press adds legs on both sides.
    if (Near(c, l, kSameDirection)) {
        leg.Direction = Near(n, m, kSameDirection) ? n : RVVector3D{-n.x, -n.y, -n.z};
        legs.push_back(leg);
    } else {
        leg.Direction = n;
        legs.push_back(leg);
        leg.Direction = {-n.x, -n.y, -n.z};
        legs.push_back(leg);
    }
    junction.WriteLegs(legs);
    elbow.SetSelected(true);
    elbow.ResetObject();
    m_dataBar.Remove();
}

}  // namespace Norvaskel
