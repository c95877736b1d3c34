/*
 * Creates walls from a two-point geometry, reads back their geometry and foot elevation, and
 * inserts a copy of an object into a wall at a distance along its line. A new wall goes into the
 * CurrentDocument's creation container and takes that container's elevation as its foot. Insertion
 * duplicates the object through HostSDK, moves the copy into the wall, sets its origin, and asks
 * ParametricHost to recalculate it when it is parametric.
 */
#include <cmath>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "ParametricHost.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// Shortest wall accepted, and the slack allowed past each end of an insertion offset.
constexpr double kMicron = 1e-3;

double LengthOf(const RVPoint2D& start, const RVPoint2D& end) { return std::hypot(end.x - start.x, end.y - start.y); }

bool Finite(const RVPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

RVHandle WallsService::CreateWall(const RVWallGeometry& geometry) {
    // The negated comparisons also reject NaN, since every comparison with NaN is false: a NaN
    // length fails >= kMicron.
    if (!Finite(geometry.start) || !Finite(geometry.end) || !(LengthOf(geometry.start, geometry.end) >= kMicron) ||
        !(geometry.thickness > 0) || !(geometry.height > 0) || !std::isfinite(geometry.thickness) ||
        !std::isfinite(geometry.height))
        return nullptr;
    Document& doc = m_current.Get();
    const ObjectId container = m_current.CreationContainer();
    const ObjectId made = doc.Create(RVObjectType::kWall, container);
    WallData& wall = *doc.Edit(made)->As<WallData>();
    wall.start = geometry.start;
    wall.end = geometry.end;
    wall.thickness = geometry.thickness;
    wall.height = geometry.height;
    // The foot is copied once, at creation, from the container's elevation.
    wall.foot = ElevationOfContainer(doc, container);
    return doc.ToHandle(made);
}

bool WallsService::GetWallGeometry(RVHandle object, RVWallGeometry& geometry) {
    const WallData* wall = m_current.ResolveAs<WallData>(object);
    if (!wall) return false;
    geometry = {wall->start, wall->end, wall->thickness, wall->height};
    return true;
}

double WallsService::GetWallFoot(RVHandle object) {
    const WallData* wall = m_current.ResolveAs<WallData>(object);
    return wall ? wall->foot : 0;
}

int16_t WallsService::InsertObjectInWall(RVHandle object, double offset, int16_t, const RVWallInsertionInfo& info) {
    Document& doc = m_current.Get();
    const ObjectId wallId = m_current.Resolve(object);
    const ObjectData* wallData = doc.Get(wallId);
    const WallData* wall = wallData ? wallData->As<WallData>() : nullptr;
    if (!wall) return RVWallInsertion::kNoWall;
    const ObjectId inserted = m_current.Resolve(info.object);
    const ObjectData* source = doc.Get(inserted);
    // Walls, records and the document's tops are never inserted.
    if (!source || source->type == RVObjectType::kWall || source->As<RecordData>() || inserted == doc.Root() ||
        inserted == doc.ResourceList())
        return RVWallInsertion::kNoObject;
    const double length = LengthOf(wall->start, wall->end);
    // An offset may run kMicron past either end: on a wall of length 5, offsets from -0.001 to
    // 5.001 pass.
    if (!std::isfinite(offset) || offset < -kMicron || offset > length + kMicron || !std::isfinite(info.elevation))
        return RVWallInsertion::kOffsetOutside;

    // Unit direction of the wall: from (0,0) to (3,4) the length is 5 and the direction (0.6,
    // 0.8), so offset 2.5 puts the origin at (1.5, 2).
    const RVPoint2D along{(wall->end.x - wall->start.x) / length, (wall->end.y - wall->start.y) / length};
    // The inserted object's height is measured from the wall's foot, not from zero.
    const RVPoint3D at{wall->start.x + along.x * offset, wall->start.y + along.y * offset, wall->foot + info.elevation};
    const ObjectId copy = m_current.Resolve(m_sdk.DuplicateObject(info.object));
    // A copy that cannot be moved into the wall is removed, so no stray duplicate stays in the
    // document.
    if (!copy || !doc.Move(copy, wallId)) {
        if (copy) doc.Remove(copy);
        return RVWallInsertion::kNoObject;
    }
    // The copy keeps its turn; its origin goes to the point on the line.
    doc.Edit(copy)->matrix.offset = at;
    // The host recalculates what it inserted, in its new place.
    if (doc.Get(copy)->As<ParametricData>()) m_parametrics.Request(copy);
    return RVWallInsertion::kInserted;
}

}  // namespace StandIn
