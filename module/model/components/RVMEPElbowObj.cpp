/*
 * Builds and redraws an elbow from its three-vertex path. The constructors read the bend angle and
 * the first leg's length into m_angle and m_legLength. Regenerate draws the model body and the
 * plan arc according to the display mode, then writes both values back as parameters. The model
 * body is either swept along a NURBS curve through the three vertices or lofted through profiles
 * placed at samples of that curve. BodyHeights makes the same choice, so the heights it reports
 * follow what is drawn. SetRadius moves the connected runs first, then rewrites the path and
 * resets the object.
 */
#include "model/components/RVMEPElbowObj.h"

#include <cmath>
#include <numbers>

#include "IParametricEventSink.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/NumericHelpers.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/ComponentParams.h"
#include "model/components/ControlPoints.h"
#include "model/components/FittingNeighbours.h"
#include "model/components/RVInsulationObj.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Height difference under which the first leg counts as level for the lofted pieces; DrawPlan also
// treats a fitting-line half length below it as none. IsLevel uses kDrawTolerance instead.
constexpr double kLevelTolerance = 0.01;
// A radius this close to the legs' length changes nothing.
constexpr double kRadiusTolerance = 1e-6;

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Length(const RVVector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// A zero-length vector gives the zero vector rather than dividing by zero.
RVVector3D Unit(const RVVector3D& v) {
    const double length = Length(v);
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : RVVector3D{};
}

// Needs at least three vertices; each caller checks the count first.
bool IsLevel(const RVPolygon3D& path) {
    const auto& p = path.vertices;
    return std::abs(p[0].z - p[1].z) < kDrawTolerance && std::abs(p[1].z - p[2].z) < kDrawTolerance;
}

}  // namespace

// ReadLegs works from m_path as the base construction leaves it. With any other vertex count, the
// angle and the leg length stay 0.
RVMEPElbowObj::RVMEPElbowObj(RVHandle object) : RVMEPComponentObj(object) { ReadLegs(); }

RVMEPElbowObj::RVMEPElbowObj(RVHandle object, const std::vector<MaterialRecord>& materials)
    : RVMEPComponentObj(object, materials) {
    ReadLegs();
}

void RVMEPElbowObj::ReadLegs() {
    m_properties.ComponentType = ComponentType::kElbow;
    const auto& p = m_path.vertices;
    if (p.size() == 3) {
        // Both vectors run out from the corner, so a straight run measures 180 and a right-angle
        // bend 90. A non-finite result is stored as 0.
        m_angle = AngleBetweenVectorsDegrees(Minus(p[0], p[1]), Minus(p[2], p[1]));
        if (!std::isfinite(m_angle)) m_angle = 0;
        m_legLength = Length(Minus(p[1], p[0]));
    }
    m_properties.RoundElbow = Has(ComponentParam::kRoundElbow) && Get(ComponentParam::kRoundElbow);
    // A negative count is read as none, which draws the swept body.
    m_properties.numElbowSegments =
        std::max<int64_t>(0, Has(ComponentParam::kNumElbowSegments) ? Get(ComponentParam::kNumElbowSegments) : 0);
}

// The arc touches both legs at their ends, so R = leg × tan(angle / 2). With a leg of 1, 90
// degrees gives 1 and 120 degrees gives about 1.732. A degenerate angle (0 or less, 180 or more)
// falls back to the leg length.
double RVMEPElbowObj::GetArcRadius() const {
    if (m_angle <= 0 || m_angle >= 180) return m_legLength;
    return m_legLength * std::tan(m_angle / 2 / kDegreesPerRadian);
}

void RVMEPElbowObj::UpdateControlPoints() {
    HostSDK* sdk = gSDK;
    constexpr int32_t kHandles = 3;
    constexpr double kRightAngle = 90;
    constexpr double kAngleTolerance = 0.1;
    RVPoint3D first;
    // Points are created only when point 0 cannot be read, and nothing is placed if that creation
    // fails too.
    if (!sdk->GetControlPoint(m_handle, 0, first) && !sdk->CreateControlPoints(m_handle, kHandles)) return;
    const auto& p = m_path.vertices;
    if (p.size() != 3 || !IsLevel(m_path)) return;
    PlaceControlPoint(m_handle, 2, p[1], false);
    // Points 0 and 1 are placed only within 0.1 degree of a right angle.
    if (std::abs(m_angle - kRightAngle) >= kAngleTolerance) return;
    const RVVector3D d1 = Minus(p[1], p[0]);
    const RVVector3D d2 = Minus(p[2], p[1]);
    // Point 0 lies on the first leg continued past the corner by its own length. Point 1 lies on
    // the second leg reflected back through the corner.
    PlaceControlPoint(m_handle, 0, {p[1].x + d1.x, p[1].y + d1.y, p[1].z + d1.z}, false);
    PlaceControlPoint(m_handle, 1, {p[1].x - d2.x, p[1].y - d2.y, p[1].z - d2.z}, false);
}

int32_t RVMEPElbowObj::Regenerate() {
    int32_t result = -2;
    if (m_path.vertices.size() == 3) {
        if (m_properties.Display != DisplayMode::kPlan) DrawModel(m_path);
        if (m_properties.Display != DisplayMode::kModel) DrawPlan(m_path);
        result = 0;
    }
    if (m_handle) {
        WriteTally written;
        // Each parameter is written only when it differs, so an unchanged elbow writes nothing.
        // The radius parameter receives the leg length, not GetArcRadius.
        if (Get(ComponentParam::kAngle) != m_angle) written(Set(ComponentParam::kAngle, m_angle));
        if (Get(SharedParam::kRadius) != m_legLength) written(Set(SharedParam::kRadius, m_legLength));
        // A failed write returns kFailed even when the path check already set -2.
        if (!written.AllWritten()) return RVRecalculateResult::kFailed;
    }
    return result;
}

void RVMEPElbowObj::DrawModel(const RVPolygon3D& path) {
    MarkEnds(m_handle, path);
    const auto& p = path.vertices;
    // Only a square elbow of exactly one segment keeps the two straight legs, through a degree-1
    // curve. Any other elbow gets a degree-2 conic with the corner as its middle control vertex.
    const bool polyline = !m_properties.RoundElbow && m_properties.numElbowSegments == 1;
    const RVHandle curve = gSDK->CreateNurbsCurve(p[0], kNurbsControlVertex, polyline ? 1 : 2);
    if (!curve) return;
    KeepInside(m_handle, curve);
    gSDK->AddNurbsVertex(curve, p[1], kNurbsControlVertex);
    gSDK->AddNurbsVertex(curve, p[2], kNurbsControlVertex);
    // The weight that makes the conic the circular arc for any bend angle.
    const double weights[] = {1.0, polyline ? 1.0 : ArcMiddleWeight(p[0], p[1], p[2]), 1.0};
    for (int32_t i = 0; i < 3; ++i) gSDK->SetNurbsWeight(curve, 0, i, weights[i]);
    // Knots 0,0,0,1,1,1 clamp the single span, so the conic starts at p[0] and ends at p[2].
    if (!polyline)
        for (int32_t i = 0; i < 6; ++i) gSDK->SetNurbsKnot(curve, 0, i, i < 3 ? 0.0 : 1.0);
    gSDK->SetObjectClassId(curve, m_drawClass);
    // Without extruded content, the centre curve is left as the model drawing. Both body paths
    // below delete it.
    if (!m_settings || !m_settings->Performance_ExtrudeContent) return;
    const int64_t segments = m_properties.numElbowSegments;
    if (m_properties.RoundElbow || segments < 2)
        DrawSweptBody(curve, IsLevel(path));
    else
        DrawSegmentedBody(curve, segments);
}

double RVMEPElbowObj::SweptRotation() const {
    const auto& p = m_path.vertices;
    if (IsLevel(m_path)) return m_properties.ProfileRotation;
    return m_properties.ProfileRotation + (IsMidpointAbove(p[0], p[1], p[2]) ? 90 : 270);
}

void RVMEPElbowObj::DrawSweptBody(RVHandle curve, bool level) {
    const double rotation = m_properties.ProfileRotation;
    // CreateBody3D reads the rotation from the properties, so the swept value is set only for that
    // call. It is restored before the layers are built and before anything later reads it.
    if (!level) m_properties.ProfileRotation = SweptRotation();
    (void)CreateBody3D(*this, curve, m_drawClass);
    m_properties.ProfileRotation = rotation;
    CreateLayerObjects(*this, curve);
    gSDK->DeleteObject(curve, 0);
}

std::optional<HeightRange> RVMEPElbowObj::BodyHeights() const {
    const auto& p = m_path.vertices;
    if (p.size() != 3) return std::nullopt;
    const int64_t segments = m_properties.numElbowSegments;
    // A square elbow of two or more pieces is lofted, matching DrawModel's choice of
    // DrawSegmentedBody.
    if (!m_properties.RoundElbow && segments >= 2) {
        const auto bend = [&](const OutlineHull& hull, double rotation) {
            return SegmentedBendHeights(hull, rotation, p[0], p[1], p[2], segments);
        };
        // The body's sections are turned a right angle from the profile
        // rotation; a layer exchanges its section's width and height instead,
        // which for an outline about its centre is the same right angle.
        return SweptBodyHeights(90 - m_properties.ProfileRotation, bend,
                                [&](const OutlineHull& hull, double) { return bend(hull, 90); });
    }
    // This uses the same polyline test and SweptRotation as DrawModel and DrawSweptBody, so the
    // heights follow the straight legs or the arc as drawn.
    const bool polyline = !m_properties.RoundElbow && segments == 1;
    return SweptBodyHeights(SweptRotation(), [&](const OutlineHull& hull, double rotation) {
        return polyline ? PolylineBodyHeights(hull, rotation, p) : ArcBodyHeights(hull, rotation, p[0], p[1], p[2]);
    });
}

void RVMEPElbowObj::DrawSegmentedBody(RVHandle curve, int64_t segments) {
    const RVPolygon3DObj copy(m_path);
    KeepInside(m_handle, copy.GetHandle());
    // The layers are built along a polygon copy of the legs, in as many pieces as the body, not
    // along the curve.
    m_properties.Insulation.NumSegments = segments;
    m_properties.Lining.NumSegments = segments;
    CreateLayerObjects(*this, copy.GetHandle());
    copy.DeleteObject(true);

    std::vector<RVPoint3D> samples;
    for (double t : BentBodyParameters(segments)) {
        RVPoint3D q;
        // Samples the curve fails to evaluate are dropped, so there may be fewer profiles than
        // parameters.
        if (gSDK->EvaluateCurveAt(curve, t, q)) samples.push_back(q);
    }
    gSDK->DeleteObject(curve, 1);
    const auto& p = m_path.vertices;
    const RVVector3D u1 = Unit(Minus(p[1], p[0]));
    const RVVector3D u2 = Unit(Minus(p[2], p[1]));
    const RVPathObj shape(m_handle);
    const RVHandle group = gSDK->CreateEmptyGroup();
    for (size_t j = 0; j < samples.size(); ++j) {
        const RVHandle profile =
            shape.CreateSectionProfile(m_properties.StartSection, false, false, 0, false, ComponentType::kUnknown);
        if (!profile) continue;
        const RVHandle outline =
            BendOutline(gSDK->RotateObjectAboutPoint(profile, {0, 0}, 90 - m_properties.ProfileRotation));
        if (!outline) continue;
        // The first sample runs along the first leg and the last along the second. Each sample in
        // between uses the direction from its previous to its next sample. A single sample takes
        // the first leg.
        const RVVector3D run = j == 0 ? u1 : j + 1 == samples.size() ? u2 : Unit(Minus(samples[j + 1], samples[j - 1]));
        // The level flag judges the first leg alone.
        PlaceBendOutline(outline, samples[j], run, u1, u2, std::abs(p[0].z - p[1].z) < kLevelTolerance, m_drawClass,
                         group);
    }
    LoftBendSolid(group, m_drawClass, m_handle);
}

void RVMEPElbowObj::DrawPlan(const RVPolygon3D& path) {
    const auto& p = path.vertices;
    // The corner vertex carries GetArcRadius as its arc radius and the ends carry none, so the
    // plan shows the arc meeting both leg ends.
    const RVPolyline2D arc{{{{p[0].x, p[0].y}, 0}, {{p[1].x, p[1].y}, GetArcRadius()}, {{p[2].x, p[2].y}, 0}}, false};
    const RVPolygon2DObj outline(arc);
    KeepInside(m_handle, outline.GetHandle());
    gSDK->SetObjectClassId(outline.GetHandle(), m_drawClass);
    RVObjectAttr(outline.GetHandle()).SetFillNone(true);
    if (m_properties.ShowDirection) DrawDirectionMarker(outline.GetHandle());
    if (!m_settings) return;
    const MEPSettings& s = *m_settings;
    const RVVector3D d1 = Minus(p[1], p[0]);
    const RVVector3D d2 = Minus(p[2], p[1]);
    bool upPlaced = false;
    bool downPlaced = false;
    // A symbol is placed only when the ends differ in height. It is the rise symbol when the end
    // is above the corner and the drop symbol when it is below, and it stands at the end point
    // facing along the first leg.
    if (std::abs(p[0].z - p[2].z) >= kDrawTolerance) {
        if (p[2].z - p[1].z >= kDrawTolerance) {
            PlaceRiseDropSymbol(m_handle, s.Symbol_EllUp, {d1.x, d1.y}, {p[2].x, p[2].y}, m_properties.StartSection);
            upPlaced = true;
        } else if (p[1].z - p[2].z >= kDrawTolerance) {
            PlaceRiseDropSymbol(m_handle, s.Symbol_EllDown, {d1.x, d1.y}, {p[2].x, p[2].y}, m_properties.StartSection);
            downPlaced = true;
        }
    }
    if (!s.ShowFittingLines) return;
    double half = s.FittingLines_Length;
    const double width = m_properties.StartSection.Width.Outer;
    // By size, an outer width of 0.3 gives a half length of 0.15. A width of 0 keeps the settings'
    // length.
    if (width > 0 && s.FittingLines_BySize) half = width / 2;
    if (std::abs(half) < kLevelTolerance) return;
    const auto line = [&](const RVPoint3D& at, const RVVector3D& direction) {
        const RVPoint3D a = OffsetPointPerpendicular(at, direction, half);
        const RVPoint3D b = OffsetPointSideways(at, direction, half);
        const RVHandle drawn = gSDK->CreateLine2D({a.x, a.y}, {b.x, b.y});
        KeepInside(m_handle, drawn);
        gSDK->SetObjectClassId(drawn, m_drawClass);
    };
    // The start line is left out where the rise symbol was placed, and the end line where the drop
    // symbol was.
    if (!upPlaced) line(p[0], d1);
    if (!downPlaced) line(p[2], d2);
}

bool RVMEPElbowObj::SetRadius(double radius, const NumberQuestion& question) {
    const auto& p = m_path.vertices;
    if (p.size() != 3) return false;
    const double minimum = m_properties.StartSection.Width.Outer / 2;
    // The call returns false when ChooseElbowRadius reports true, or when the radius it leaves is
    // still below half the outer width.
    if (ChooseElbowRadius(question, minimum, radius) || radius < minimum) return false;
    const RVVector3D d1 = Minus(p[1], p[0]);
    const RVVector3D d2 = Minus(p[2], p[1]);
    // Only the first leg sets delta. With a leg of 0.5 and a radius of 0.8, delta is 0.3: the
    // first leg becomes 0.8 and the second leg grows by the same 0.3, whatever its length.
    const double delta = radius - Length(d1);
    if (std::abs(delta) < kRadiusTolerance) return false;
    const RVVector3D u1 = Unit(d1);
    const RVVector3D u2 = Unit(d2);
    const RVTransformMatrix matrix = GetTransformMatrix();
    // The shifts are turned into world directions because the connection points and neighbours are
    // in world coordinates.
    const RVVector3D startShift = WorldDirection(matrix, {-u1.x * delta, -u1.y * delta, -u1.z * delta});
    const RVVector3D endShift = WorldDirection(matrix, {u2.x * delta, u2.y * delta, u2.z * delta});
    const auto shiftOf = [&](int32_t index) { return index == 0 ? startShift : index == 1 ? endShift : RVVector3D{}; };
    // CollectConnectionPoints appends, so the list is cleared first. Index 0 is then the start and
    // index 1 the end, as shiftOf expects.
    m_connectionPoints.clear();
    CollectConnectionPoints();
    // The neighbours are moved before the elbow's own path is touched, so a neighbour that cannot
    // follow returns before the path is rewritten.
    if (!ShiftNeighbours(FindConnectedNeighbours(), shiftOf)) return false;

    RVPolygon3D path = m_path;
    path.vertices[0] = {p[0].x - u1.x * delta, p[0].y - u1.y * delta, p[0].z - u1.z * delta};
    path.vertices[2] = {p[2].x + u2.x * delta, p[2].y + u2.y * delta, p[2].z + u2.z * delta};
    // The state before the change is recorded ahead of RewritePath so that the caller's undo step
    // can restore it.
    UndoScope().RecordBeforeModify(m_handle);
    RewritePath(m_handle, path, false);
    m_legLength = radius;
    m_properties.Radius = radius;
    ResetObject();
    return true;
}

}  // namespace RVFC::RVObjects

namespace Norvaskel {}  // namespace Norvaskel
