/*
 * Wraps a parametric object that follows a path held inside it. The constructor runs LoadPath
 * once. It caches the path as a 3D polygon and its plan, deriving whichever of the two the path
 * object lacks. Queries, profiles and lofts read those caches rather than the host object.
 * Profiles and lofts are built through temporary host objects that are deleted once converted, and
 * the caller gets the final handle. The slope and reverse commands write a new path through
 * RewritePath, and the caches keep the old path until LoadPath runs again.
 */
#include "model/path/RVPathObj.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/ObjectParameters.h"
#include "model/path/PathGeometry.h"
#include "model/path/SectionProfileShape.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVLayerObj;
using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVPolygon2DObj;
using RVFC::RVObjects::RVPolygon3DObj;

// Turns the radian results of AngleBetweenVectors and atan2 into the degrees TurnToDirection
// passes on; pi/2 becomes 90.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Draws one host shape per outline kind, and the rounded rectangle gets `corner` as both radii.
// kNone, and any kind not listed, gives null, which OutlinePolygon passes straight on.
RVHandle MakeOutline(HostSDK& sdk, const ProfileOutline& outline) {
    switch (outline.kind) {
        case ProfileOutlineKind::kRectangle:
            return sdk.CreateRectangle(outline.box);
        case ProfileOutlineKind::kRoundedRectangle:
            return sdk.CreateRoundedRectangle(outline.box, outline.corner, outline.corner);
        case ProfileOutlineKind::kOval:
            return sdk.CreateOval(outline.box);
        case ProfileOutlineKind::kNone:
            break;
    }
    return nullptr;
}

// The outline drawn and turned into a 2D polygon; the drawn shape goes.
RVHandle OutlinePolygon(HostSDK& sdk, const ProfileOutline& outline) {
    const RVHandle shape = MakeOutline(sdk, outline);
    if (!shape) return nullptr;
    const RVHandle polygon = sdk.ConvertToPolygon2D(shape);
    // The drawn shape is deleted even when the conversion fails, and null is then returned.
    sdk.DeleteObject(shape, 0);
    return polygon;
}

// In CreateSectionProfile, only an outer polygon of one of these types gets the inner outline as a
// hole; any other type is returned without it.
bool TakesHoles(int16_t type) {
    return type == RVObjectType::kRectangle || type == RVObjectType::kPolygon2D || type == RVObjectType::kPolyline2D;
}

// With no active layer the elevation is 0, so RewritePath lowers nothing.
double ActiveLayerElevation(HostSDK& sdk) {
    const RVHandle layer = sdk.GetActiveLayer();
    return layer ? RVLayerObj(layer).GetElevation() : 0;
}

// A section profile turned into a curve by `rotation` degrees about the
// origin; the profile itself goes.
RVHandle ProfileCurve(HostSDK& sdk, const RVPathObj& path, const SectionSize& section, double rotation) {
    // Hollow and carrier flags are off, so unless the object has its own profile group, each loft
    // section is the plain outer outline.
    RVHandle profile = path.CreateSectionProfile(section, false, false, 0, false, ComponentType::kUnknown);
    if (!profile) return nullptr;
    // The rotated profile replaces the handle, and a null result ends the curve here.
    profile = sdk.RotateObjectAboutPoint(profile, {0, 0}, rotation);
    if (!profile) return nullptr;
    sdk.SetObjectPropertyByCode(profile, RVPropertyCode::kCurvePlaneFlag, false);
    const RVHandle curve = sdk.ConvertToNurbsCurve(profile, 0);
    // The profile is deleted once converted, whether or not a curve came out.
    sdk.DeleteObject(profile, 0);
    return curve;
}

// Turns a curve's placement about the point so that its normal follows the
// direction tilted from z by `tilt` and turned in plan by `planAngle`.
void TurnToDirection(HostSDK& sdk, RVHandle curve, double tilt, double planAngle, const RVPoint3D& about) {
    RVTransformMatrix matrix;
    // The current matrix is read first so the turn is added to any earlier move rather than
    // replacing it, as with the end curve that CreateLoftBody first moves to its point.
    sdk.GetObjectMatrix(curve, matrix);
    matrix.RotateAboutPoint(0, tilt, planAngle, about);
    sdk.SetObjectMatrix(curve, matrix);
    // Regenerated so the host redraws the curve with its new matrix.
    sdk.RegenerateObject(curve);
}

// Swapped only where the two sizes can differ; a round section keeps its sizes. The whole Width
// and Height are swapped, then both inner sizes are cleared for every shape. A 200 wide, 100 high
// rectangle with inner sizes becomes 100 wide and 200 high, with both inner sizes 0.
void SwapWidthAndHeight(SectionSize& section) {
    if (section.Shape == SectionShape::kRectangular || section.Shape == SectionShape::kOval)
        std::swap(section.Width, section.Height);
    section.Width.Inner = 0;
    section.Height.Inner = 0;
}

}  // namespace

// The path is read here once; later changes to the path object are not seen until LoadPath runs
// again.
RVPathObj::RVPathObj(RVHandle object) : RVParametricObj(object) { LoadPath(); }

int32_t RVPathObj::Update(bool regenerate) {
    if (!regenerate) return -2;
    // Each pass draws new polygons from the caches, so clearing what was drawn first keeps one
    // copy rather than piling up copies.
    DeleteParametricContents(m_handle, false, false);
    return Regenerate();
}

int32_t RVPathObj::Regenerate() {
    if (!m_handle) return -2;
    const RVPolygon3DObj polygon3D(m_path3D);
    const RVPolygon2DObj polygon2D(m_path2D);
    // A polygon the host did not create has no handle and is skipped; one already inside the
    // object is not added again.
    for (const RVObject* drawn : {static_cast<const RVObject*>(&polygon3D), static_cast<const RVObject*>(&polygon2D)})
        if (drawn->GetHandle() && drawn->GetParent() != m_handle) AddObject(drawn->GetHandle());
    return -2;
}

void RVPathObj::LoadPath() {
    HostSDK* sdk = gSDK;
    m_pathHandle = GetPathHandle();
    if (!m_pathHandle) return;
    // Each known kind fills one cache from the object and derives the other. A 2D path is levelled
    // into 3D. A 3D polygon or a curve is projected into plan, and the curve is first flattened
    // into vertices by ConvertNurbsCurveToPolygon3D.
    switch (sdk->GetObjectTypeCode(m_pathHandle)) {
        case RVObjectType::kPolygon2D:
        case RVObjectType::kPolyline2D:
            m_path2D = RVPolygon2DObj(m_pathHandle).GetPolygon();
            m_path3D = LevelOf(m_path2D);
            break;
        case RVObjectType::kPolygon3D:
            m_path3D = RVPolygon3DObj(m_pathHandle).GetPolygon();
            m_path2D = PlanOf(m_path3D);
            break;
        case RVObjectType::kCurve:
            m_path3D = ConvertNurbsCurveToPolygon3D(m_pathHandle);
            m_path2D = PlanOf(m_path3D);
            break;
        default:
            break;
    }
}

void RVPathObj::GetPath3D(RVPolygon3D& out, bool world) const {
    out = m_path3D;
    if (!world) return;
    // The cache itself stays in object coordinates; only the copy handed out is mapped.
    const RVTransformMatrix matrix = GetTransformMatrix();
    for (RVPoint3D& p : out.vertices) p = matrix.TransformPoint(p);
}

// Taken from the plan cache, so for a 3D path it is the direction of the path's projection.
RVVector2D RVPathObj::GetEndDirection(bool atStart) const { return EndDirection(m_path2D, atStart); }

RVHandle RVPathObj::CreateSectionProfile(const SectionSize& section, bool hollow, bool cableCarrier,
                                         int32_t cableCarrierType, bool hasCover, ComponentType componentType) const {
    HostSDK* sdk = gSDK;
    // The object's own profile group wins over every argument: the first member of a real type is
    // copied and returned. A group with no such member falls through to the planned outlines.
    if (const RVHandle custom = GetProfileGroup()) {
        for (RVHandle member = sdk->GetFirstMemberObject(custom); member; member = sdk->GetNextObject(member)) {
            const int16_t type = sdk->GetObjectTypeCode(member);
            if (type != RVObjectType::kNone && type != RVObjectType::kHostInternal) return sdk->DuplicateObject(member);
        }
    }
    const SectionProfileShape shape =
        PlanSectionProfile(section, hollow, cableCarrier, cableCarrierType, hasCover, componentType);
    // Without an outer outline nothing is drawn, not even the inner one.
    const RVHandle outer = OutlinePolygon(*sdk, shape.outer);
    // With no inner outline, the outer polygon is the whole profile.
    if (!outer || shape.inner.kind == ProfileOutlineKind::kNone) return outer;
    if (!TakesHoles(sdk->GetObjectTypeCode(outer))) return outer;
    // The inner polygon's vertices become a hole in the outer, and the inner itself is deleted; if
    // the inner cannot be made, the outer is returned whole.
    if (const RVHandle inner = OutlinePolygon(*sdk, shape.inner)) {
        RVPolygon2DObj(outer).AddHole(RVPolygon2DObj(inner).GetVertices());
        sdk->DeleteObject(inner, 0);
    }
    return outer;
}

RVHandle RVPathObj::CreateLoftBody(SectionSize start, SectionSize end, double rotation,
                                   const RVPoint3D& endPoint) const {
    HostSDK* sdk = gSDK;
    // Only the first segment steers the loft, so at least two vertices are needed; the rest of the
    // path is ignored.
    if (m_path3D.vertices.size() < 2) return nullptr;
    const RVPoint3D& p0 = m_path3D.vertices[0];
    const RVPoint3D& p1 = m_path3D.vertices[1];
    const RVVector3D direction{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    // Tilt is the angle from the z axis and planAngle the plan bearing, both in degrees. A segment
    // along (1, 1, 0) gives tilt 90 and planAngle 45; one along (0, 0, 5) gives tilt 0 and
    // planAngle 0.
    const double tilt = AngleBetweenVectors(direction, {0, 0, 1}) * kDegreesPerRadian;
    const double planAngle = std::atan2(direction.y, direction.x) * kDegreesPerRadian;
    if (!std::isfinite(tilt)) return nullptr;  // a path without a first segment has no direction

    SwapWidthAndHeight(start);
    SwapWidthAndHeight(end);
    const RVHandle startCurve = ProfileCurve(*sdk, *this, start, rotation);
    const RVHandle endCurve = ProfileCurve(*sdk, *this, end, rotation);
    const RVPoint3D endAt = endPoint == RVPoint3D{} ? p1 : endPoint;
    // Profiles are centred on the origin, so the end curve is first moved to endAt and then turned
    // about that same point, which keeps its centre there.
    if (endCurve) sdk->MoveObject3D(endCurve, endAt.x, endAt.y, endAt.z, false);
    if (startCurve) TurnToDirection(*sdk, startCurve, tilt, planAngle, p0);
    if (endCurve) TurnToDirection(*sdk, endCurve, tilt, planAngle, endAt);

    // The group exists only to feed both curves to CreateSolidFromObject and is deleted once the
    // solid is made; a missing curve is simply left out of it.
    const RVHandle group = sdk->CreateEmptyGroup();
    for (RVHandle curve : {startCurve, endCurve})
        if (curve) sdk->AddObjectToContainer(curve, group);
    sdk->RegenerateObject(group);
    const RVHandle solid = sdk->CreateSolidFromObject(group, 1, 1, 0);
    sdk->DeleteObject(group, 0);
    return solid;
}

void RVPathObj::ApplySlope(double slope) const {
    // A non-finite slope writes nothing. The new path is always written as a curve, and the caches
    // keep the old path.
    if (m_path3D.vertices.size() < 2 || !std::isfinite(slope)) return;
    RewritePath(m_handle, SlopedPath(m_path3D, slope), true);
}

void RVPathObj::DivideSlope() const {
    if (m_path3D.vertices.size() < 2) return;
    // EvenSlope takes both caches, and the result is written as a curve like ApplySlope's.
    RewritePath(m_handle, SlopedPath(m_path3D, EvenSlope(m_path3D, m_path2D)), true);
}

RVPolygon3D ConvertNurbsCurveToPolygon3D(RVHandle curve) {
    HostSDK* sdk = gSDK;
    std::vector<std::vector<RVPoint3D>> pieces;
    // A null curve gives no pieces, so PathFromCurvePieces gets an empty list. A piece the host
    // cannot read is skipped, and its vertices are missing from the path.
    const int32_t count = curve ? sdk->GetNurbsPieceCount(curve) : 0;
    for (int32_t i = 0; i < count; ++i) {
        RVNurbsPiece piece;
        if (sdk->GetNurbsPiece(curve, static_cast<int16_t>(i), piece)) pieces.push_back(std::move(piece.vertices));
    }
    return PathFromCurvePieces(pieces);
}

void RewritePath(RVHandle object, const RVPolygon3D& vertices, bool asCurve) {
    HostSDK* sdk = gSDK;
    // Only parametric objects get a new path; anything else is left as it is.
    if (!IsParametricObject(object)) return;
    const RVParametricObj target(object);
    const RVPolygon3DObj polygon(vertices);
    if (!polygon) return;
    // A new 3D polygon stands on the active layer's elevation; a path is in
    // the object's own coordinates.
    if (sdk->GetActiveLayer()) polygon.MoveBy(0, 0, -ActiveLayerElevation(*sdk));
    RVHandle path = polygon.GetHandle();
    if (asCurve) {
        // The 3D polygon is deleted once converted. If the conversion fails, the path is null and
        // the object keeps its old path. Without `asCurve`, the polygon itself becomes the path.
        path = sdk->ConvertToNurbsCurve(polygon.GetHandle(), 0);
        polygon.DeleteObject(false);
    }
    if (path) target.SetPathObject(path);
}

void ReversePathDirection(RVHandle object) {
    HostSDK* sdk = gSDK;
    if (!IsParametricObject(object)) return;
    const RVPathObj target(object);
    const RVHandle path = target.GetPathObject();
    const int16_t type = path ? sdk->GetObjectTypeCode(path) : RVObjectType::kNone;
    // A 2D path is reversed in place on the same path object and set again so the object takes it
    // up. A curve is flattened, reversed and written back as a new curve through RewritePath,
    // replacing the old one.
    if (type == RVObjectType::kPolygon2D || type == RVObjectType::kPolyline2D) {
        const RVPolygon2DObj polygon(path);
        RVPolyline2D outline = polygon.GetVertices();
        std::reverse(outline.vertices.begin(), outline.vertices.end());
        polygon.SetVertices(outline);
        target.SetPathObject(path);
    } else if (type == RVObjectType::kCurve) {
        RVPolygon3D reversed = ConvertNurbsCurveToPolygon3D(path);
        std::reverse(reversed.vertices.begin(), reversed.vertices.end());
        RewritePath(object, reversed, true);
    }
    // Every parametric object that gets this far is reset, whether or not its path was reversed.
    target.ResetObject();
}

}  // namespace Norvaskel
