/*
 * Drags the far end of an MEP transition in plan. OnHandleDragStart caches the transition's
 * matrix, its path in object coordinates, and the world start, end and pressed handle, and it
 * clears m_offset. OnHandleDragEnd turns the tool cursor into m_offset and draws preview lines and
 * a marker at the end's height. OnHandleDrag applies m_offset to the stored end point and moves
 * the first neighbour joined at connection point 1 by the same amount. A level or sloped run lets
 * the end move only across its run; a vertical one lets it move freely in plan.
 */
#include "objects/components/handles/MEPComponent_ProviderCursorHandles_Transition.h"

#include <cmath>

#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/host/HostPreferenceGuard.h"
#include "core/host/NumericHelpers.h"
#include "core/host/UndoScope.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPTransitionObj.h"
#include "objects/components/handles/HandleFeedback.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVMEPTransitionObj;

constexpr double kVerticalTolerance = 1.0;
constexpr double kPerpendicularReach = 100;

// A zero-length vector comes back unchanged, so a run whose start and end coincide gets a zero
// direction instead of NaNs.
RVVector3D Unit(const RVVector3D& v) {
    const double length = std::hypot(v.x, v.y, v.z);
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : v;
}

// The point of the infinite plan line through a and b nearest to p.
RVPoint2D NearestOnLine(const RVPoint2D& a, const RVPoint2D& b, const RVPoint2D& p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // A degenerate line, where a equals b or the length is NaN, yields a itself.
    if (!(squared > 0)) return a;
    // Example: a=(0,0), b=(10,0), p=(3,4) gives t=30/100=0.3 and the point (3,0).
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared;
    return {a.x + t * dx, a.y + t * dy};
}

void DrawMarker(const RVPoint2D& centre, double z) { DrawPreviewSquare({centre.x, centre.y, z}, GetMarkerHalfSize()); }

}  // namespace

// The test uses the first two path vertices in the transition's own coordinates. Both the x and
// the y gap must be under kVerticalTolerance. A path with fewer than two vertices is never
// vertical.
bool MEPComponent_ProviderCursorHandles_Transition::IsVertical() const {
    const auto& v = m_path.vertices;
    return v.size() >= 2 && std::abs(v[0].x - v[1].x) < kVerticalTolerance &&
           std::abs(v[0].y - v[1].y) < kVerticalTolerance;
}

bool MEPComponent_ProviderCursorHandles_Transition::OnHandleDragStart(const RVHandleContext& context) {
    // Without a handle index or an object, nothing is cached, but the drag still goes on.
    if (context.index < 0 || !context.object) return true;
    m_object = context.object;
    const RVMEPTransitionObj transition(context.object);
    m_matrix = transition.GetTransformMatrix();
    transition.GetPath3D(m_path, false);
    // This is cleared before the vertex check, so even a short path leaves no offset from an
    // earlier drag for OnHandleDrag to apply.
    m_offset = {};
    if (m_path.vertices.size() < 2) return true;
    m_start = m_matrix.TransformPoint(m_path.vertices.front());
    m_end = m_matrix.TransformPoint(m_path.vertices.back());
    RVPoint3D pressed;
    // The control point arrives in object coordinates and is kept in world ones, like m_start and
    // m_end.
    if (gSDK->GetControlPoint(context.object, context.index, pressed)) m_handle = m_matrix.TransformPoint(pressed);
    m_run = {m_end.x - m_start.x, m_end.y - m_start.y, m_end.z - m_start.z};
    // OnHandleDragEnd uses this direction to build the track the end may follow.
    m_runDirection = Unit(m_run);
    return true;
}

bool MEPComponent_ProviderCursorHandles_Transition::OnHandleDragEnd(const RVHandleContext&) {
    HostSDK* sdk = gSDK;
    HostPreferenceGuard guard;
    guard.SetTwoBytePreferences(3, 2, 2, 11, 11);
    RVPoint2D cursor;
    sdk->GetToolCursorPoint2D(cursor);
    const RVPoint2D handle{m_handle.x, m_handle.y};
    if (!IsVertical()) {
        // The plan line from m_end to this point is the only track allowed. Projecting the cursor
        // onto it drops any motion along the run.
        const RVPoint3D aside = OffsetPointPerpendicular(m_end, m_runDirection, kPerpendicularReach);
        const RVPoint2D r = NearestOnLine({m_end.x, m_end.y}, {aside.x, aside.y}, cursor);
        // The offset runs from the handle's plan position to the projected point, not from m_end.
        m_offset = {r.x - handle.x, r.y - handle.y};
        sdk->DrawPreviewLine3D({handle.x, handle.y, m_end.z}, {r.x, r.y, m_end.z});
        sdk->DrawPreviewLine3D(m_handle, {r.x, r.y, m_end.z});
        DrawMarker(r, m_end.z);
    } else {
        // A vertical run takes the cursor's full plan displacement from the handle.
        m_offset = {cursor.x - handle.x, cursor.y - handle.y};
        sdk->DrawPreviewLine3D(m_end, {cursor.x, cursor.y, m_end.z});
        DrawMarker(cursor, m_end.z);
    }
    return true;
}

bool MEPComponent_ProviderCursorHandles_Transition::OnHandleDrag(const RVHandleContext& context) {
    // A release where the cursor never moved the end changes nothing.
    if (!context.object || (m_offset.x == 0 && m_offset.y == 0)) return true;
    HostSDK* sdk = gSDK;
    const UndoScope recording;
    (void)recording.RecordBeforeModify(context.object);
    RVMEPTransitionObj transition(context.object);
    transition.CollectConnectionPoints();
    std::vector<RVHandle> candidates;
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    (void)IdentifyMEPComponent(context.object, discipline, type);
    for (const ComponentConnection& connection :
         transition.FindConnectedNeighbours(CollectMEPComponentHandles(candidates, discipline))) {
        // Only the neighbour joined at the transition's point 1 moves, and only the first one
        // found. It moves by the plan offset, with z left unchanged.
        if (connection.OwnPointIndex != 1) continue;
        (void)recording.RecordBeforeModify(connection.Other);
        sdk->MoveObject3D(connection.Other, m_offset.x, m_offset.y, 0, false);
        break;
    }
    // The offset is a plan move in the drawing; the end point is kept in the
    // transition's own coordinates.
    const RVTransformMatrix matrix = transition.GetTransformMatrix();
    // Example: an end at world (5,0,2) with offset (0,3) becomes (5,3,2). It then goes back
    // through the inverse matrix before it is stored.
    RVPoint3D end = matrix.TransformPoint(transition.GetEndPoint());
    end.x += m_offset.x;
    end.y += m_offset.y;
    transition.SetEndPoint(matrix.InverseTransformPoint(end));
    transition.ResetObject();
    return true;
}

}  // namespace Norvaskel
