/*
 * Draws straight segments. A plain segment draws its plan path and end marks, sweeps its body and
 * layers along a path polygon, then deletes that polygon. A ladder cable carrier sweeps two
 * rectangular rails along the path instead. It also sweeps one round rung across the run's start
 * and places copies at a fixed spacing. Its BodyHeights repeats the same rail boxes and rung
 * placement, so the reported heights match what is drawn.
 */
#include "model/components/RVMEPSegmentObj.h"

#include <cmath>

#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/geometry/ParametricContents.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentDrawing.h"
#include "rvfc/RVGroupObj.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;

// Angle within which CheckVerticalDirection's result makes the rungs lie across the x axis.
constexpr double kRungToleranceDegrees = 1.0;
// Rungs stand at half the outer width apart, but never closer than this: a width of 300 gives 200,
// and a width of 600 gives 300.
constexpr double kMinimumRungSpacing = 200.0;
// Line style given to the ladder's path polygon.
constexpr int16_t kPlainLineStyle = 0;

double Length(const RVVector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The turn by -degrees about the unit axis through the origin, as the rows
// of a placement without offset.
RVTransformMatrix TurnAboutAxis(const RVVector3D& axis, double degrees) {
    // Half the angle in radians: the quaternion (cos, sin times axis) of the half angle gives
    // these rows. The axis must be a unit vector for the rows to form a pure rotation.
    const double half = degrees * std::numbers::pi / 360.0;
    const double c = std::cos(half);
    const double s = std::sin(half);
    const double x = s * axis.x;
    const double y = s * axis.y;
    const double z = s * axis.z;
    RVTransformMatrix m;
    m.row1 = {c * c + x * x - y * y - z * z, 2 * (x * y - c * z), 2 * (x * z + c * y)};
    m.row2 = {2 * (x * y + c * z), c * c - x * x + y * y - z * z, 2 * (y * z - c * x)};
    m.row3 = {2 * (x * z - c * y), 2 * (y * z + c * x), c * c - x * x - y * y + z * z};
    return m;
}

}  // namespace

int32_t RVMEPSegmentObj::Regenerate() {
    const int32_t display = m_properties.Display;
    // Plan-only display stops after the plan path, before any 3D.
    if (display != DisplayMode::kModel) DrawPlanPath(*this, m_drawClass);
    if (display == DisplayMode::kPlan) return 0;
    MarkEnds(m_handle, m_path);
    const RVHandle polygon = DrawPathPolygon(m_handle, m_path, m_drawClass);
    // Without ExtrudeContent the path polygon stays as the segment's drawing; with it, the polygon
    // is the sweep path and is deleted afterwards.
    if (!polygon || !m_settings || !m_settings->Performance_ExtrudeContent) return 0;
    (void)CreateBody3D(*this, polygon, m_drawClass);
    CreateLayerObjects(*this, polygon);
    gSDK->DeleteObject(polygon, 0);
    return 0;
}

std::optional<HeightRange> RVMEPSegmentObj::BodyHeights() const {
    return SweptBodyHeights(m_properties.ProfileRotation, [this](const OutlineHull& hull, double rotation) {
        return PolylineBodyHeights(hull, rotation, m_path.vertices);
    });
}

int32_t RVCableCarrierSegmentObj::Regenerate() {
    // Only the ladder type is drawn differently; every other carrier draws as a plain segment.
    if (m_cableCarrier.Type != CableCarrierType::kLadder) return RVMEPSegmentObj::Regenerate();
    const int32_t display = m_properties.Display;
    if (display != DisplayMode::kModel) DrawPlanPath(*this, m_drawClass);
    if (display == DisplayMode::kPlan) return 0;
    const RVHandle polygon = DrawPathPolygon(m_handle, m_path, m_drawClass);
    RVObjectAttr(polygon).SetLineStyle(kPlainLineStyle, true);
    MarkEnds(m_handle, m_path);
    if (m_settings && m_settings->Performance_ExtrudeContent) {
        // With ExtrudeContent the rails and rungs replace the path polygon; without it the polygon
        // stays.
        DrawRails(m_path);
        DrawRungs(m_path);
        if (polygon) gSDK->DeleteObject(polygon, 0);
    }
    const auto& v = m_path.vertices;
    // The result is -2 for a path without exactly two vertices or shorter than kDrawTolerance,
    // even after drawing.
    if (v.size() != 2) return -2;
    const RVVector3D run{v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
    return Length(run) < kDrawTolerance ? -2 : 0;
}

std::optional<HeightRange> RVCableCarrierSegmentObj::BodyHeights() const {
    if (m_cableCarrier.Type != CableCarrierType::kLadder) return RVMEPSegmentObj::BodyHeights();
    const auto& v = m_path.vertices;
    // No heights in plan display or without ExtrudeContent, matching where Regenerate draws no
    // rails or rungs.
    if (v.size() < 2 || m_properties.Display == DisplayMode::kPlan) return std::nullopt;
    if (!m_settings || !m_settings->Performance_ExtrudeContent) return std::nullopt;
    const SectionSize& s = m_properties.StartSection;
    const double wo = s.Width.Outer;
    const double wi = s.Width.Inner;
    const double ho = s.Height.Outer;
    const double hi = s.Height.Inner;
    // Without rails the path stays drawn, which only its bounds tell.
    if (wi <= 0 || hi <= 0) return std::nullopt;
    // Starts with the height span of the first and last vertices.
    HeightRange range{std::min(v.front().z, v.back().z), std::max(v.front().z, v.back().z)};
    const double rotation = m_properties.ProfileRotation;
    for (const RVRect2D& rail :
         {RVRect2D{ho / 2, wi / 2, -hi / 2, wo / 2}, RVRect2D{ho / 2, -wo / 2, -hi / 2, -wi / 2}}) {
        const std::optional<HeightRange> heights =
            PolylineBodyHeights({ProfileOutlineKind::kRectangle, rail}, rotation, v);
        if (!heights) return std::nullopt;
        range.Include(*heights);
    }
    // The rungs stand along the straight line from the first vertex to the
    // last, as DrawRungs places them.
    const RVPoint3D start = v.front();
    const RVPoint3D end = v.back();
    const RVVector3D run{end.x - start.x, end.y - start.y, end.z - start.z};
    const double length = Length(run);
    if (length < kDrawTolerance) return range;
    const RVVector3D unit{run.x / length, run.y / length, run.z / length};
    RVVector3D across = run;
    bool up = false;
    bool down = false;
    // For a run the check reports, the rungs lie across the x axis instead.
    if (CheckVerticalDirection(across, up, down, kRungToleranceDegrees)) across = {1, 0, 0};
    RVPolygon3D rung{{OffsetPointPerpendicular(start, across, wi / 2), OffsetPointSideways(start, across, wi / 2)},
                     false};
    if (rotation != 0) {
        const RVTransformMatrix turn = TurnAboutAxis(unit, rotation);
        for (RVPoint3D& p : rung.vertices) p = turn.TransformPoint(p);
    }
    // The rung's round profile has a radius of a quarter of the inner height: an inner height of
    // 80 gives 20.
    const double r = hi / 4;
    const ProfileOutline round{ProfileOutlineKind::kOval, {r, -r, -r, r}};
    const double spacing = std::max(wo / 2, kMinimumRungSpacing);
    // The small epsilon lets an exact multiple count. A run 1000 long with spacing 200 gives 5
    // rungs, at 200 to 1000; none stands at the start.
    const auto count = static_cast<int64_t>(std::floor(length / spacing + 1e-9));
    // The copies rise evenly along the run: the first and the last reach
    // highest and lowest.
    for (const int64_t i : {int64_t{1}, count}) {
        // A count of 0 measures no rung, and a count of 1 measures the same rung twice.
        if (i < 1) continue;
        const double d = spacing * static_cast<double>(i);
        std::vector<RVPoint3D> moved = rung.vertices;
        for (RVPoint3D& p : moved) p = {p.x + unit.x * d, p.y + unit.y * d, p.z + unit.z * d};
        const std::optional<HeightRange> heights = PolylineBodyHeights(round, 0, moved);
        if (!heights) return std::nullopt;
        range.Include(*heights);
    }
    return range;
}

void RVCableCarrierSegmentObj::DrawRails(const RVPolygon3D& path) const {
    const SectionSize& s = m_properties.StartSection;
    const double wo = s.Width.Outer;
    const double wi = s.Width.Inner;
    const double ho = s.Height.Outer;
    const double hi = s.Height.Inner;
    // The path is drawn again to serve as the sweep path for both rails.
    const RVHandle railPath = DrawPathPolygon(m_handle, path, m_drawClass);
    if (wi <= 0 || hi <= 0) return;  // no rails; the path stays as the drawing
    // Boxes are top, left, bottom, right.
    RVHandle right = gSDK->CreateRectangle({ho / 2, wi / 2, -hi / 2, wo / 2});
    RVHandle left = gSDK->CreateRectangle({ho / 2, -wo / 2, -hi / 2, -wi / 2});
    const double rotation = m_properties.ProfileRotation;
    // Each box is drawn in the profile plane about the origin and turned there by the profile
    // rotation before the sweep.
    if (right) right = gSDK->RotateObjectAboutPoint(right, {0, 0}, rotation);
    if (left) left = gSDK->RotateObjectAboutPoint(left, {0, 0}, rotation);
    if (right) {
        for (RVHandle rail : {right, left}) {
            if (!rail) continue;
            gSDK->SetObjectClassId(rail, m_drawClass);
            (void)GroupHostOperationResult(m_handle, railPath, rail);
            gSDK->DeleteObject(rail, 0);
        }
    }
    // The sweep path is removed once the rails have been swept.
    gSDK->DeleteObject(railPath, 1);
}

void RVCableCarrierSegmentObj::DrawRungs(const RVPolygon3D& path) const {
    const auto& v = path.vertices;
    if (v.size() < 2) return;
    const SectionSize& s = m_properties.StartSection;
    const RVPoint3D start = v.front();
    const RVPoint3D end = v.back();
    const RVVector3D run{end.x - start.x, end.y - start.y, end.z - start.z};
    const double length = Length(run);
    if (length < kDrawTolerance) return;  // no direction to place rungs along
    const RVVector3D unit{run.x / length, run.y / length, run.z / length};
    RVVector3D across = run;
    bool up = false;
    bool down = false;
    // Rung ends lie at half the inner width on either side of the run's start.
    if (CheckVerticalDirection(across, up, down, kRungToleranceDegrees)) across = {1, 0, 0};
    const RVPoint3D a = OffsetPointPerpendicular(start, across, s.Width.Inner / 2);
    const RVPoint3D b = OffsetPointSideways(start, across, s.Width.Inner / 2);

    // The profile stays centred on the origin: the sweep sets it across the
    // rung line's start itself.
    const double r = s.Height.Inner / 4;
    const RVHandle profile = gSDK->CreateOval({r, -r, -r, r});
    RVPolygon3D rung{{a, b}, false};
    // The rung line is turned by the profile rotation about the run's direction, like the rail
    // boxes.
    if (m_properties.ProfileRotation != 0) {
        const RVTransformMatrix turn = TurnAboutAxis(unit, m_properties.ProfileRotation);
        for (RVPoint3D& p : rung.vertices) p = turn.TransformPoint(p);
    }
    const RVPolygon3DObj line(rung);
    // One rung is built inside a group and serves only as the template for the copies.
    const RVHandle group = gSDK->CreateEmptyGroup();
    KeepInside(m_handle, group);
    if (profile) {
        gSDK->SetObjectClassId(profile, m_drawClass);
        (void)GroupHostOperationResult(group, line.GetHandle(), profile);
    }
    line.DeleteObject(true);
    if (profile) gSDK->DeleteObject(profile, 1);

    // Same spacing as BodyHeights uses, so both agree on where rungs stand.
    const double spacing = std::max(s.Width.Outer / 2, kMinimumRungSpacing);
    // Counted, not summed, so a long run cannot drift past its end.
    const auto count = static_cast<int64_t>(std::floor(length / spacing + 1e-9));
    for (int64_t i = 1; i <= count; ++i) {
        const double d = spacing * static_cast<double>(i);
        const RVHandle copy = gSDK->DuplicateObject(group);
        if (!copy) continue;
        KeepInside(m_handle, copy);
        // Each copy moves i spacings along the run from the start.
        gSDK->MoveObject3D(copy, unit.x * d, unit.y * d, unit.z * d, false);
    }
    // The template at the start is removed, so only the moved copies remain.
    gSDK->DeleteObject(group, 1);
}

}  // namespace RVFC::RVObjects
