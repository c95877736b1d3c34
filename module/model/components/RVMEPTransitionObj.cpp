/*
 * Models a transition between a start and an end section. The constructors read the end size and
 * the end point, taking control point 0 when it exists and otherwise the path's end; the catalogue
 * then fills in both sections' dimensions. Regenerate draws a loft or the path, plus a plan
 * outline, and records the taper angle. SetTaperAngle turns an angle into a length for SetLength,
 * which moves the end, or the start when the end's neighbours cannot follow, after shifting those
 * neighbours. UpdateControlPoints constrains the end point, and BodyHeights estimates the vertical
 * extent of what Regenerate extrudes.
 */
#include "model/components/RVMEPTransitionObj.h"

#include <cmath>
#include <numbers>

#include "IParametricEventSink.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ComponentParams.h"
#include "model/components/FittingNeighbours.h"
#include "model/path/PathGeometry.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {
// Half the width change over the length, as an angle: outer widths 400 and 200 over a length of
// 100 give atan(100 / 100), which is 45 degrees. The negated test also returns 0 for a NaN length.
double TaperAngleDegrees(double w0, double w1, double length) {
    // Coincident vertices have no taper to speak of.
    if (!(length > 0)) return 0;
    return std::atan(std::abs(w1 - w0) / 2 / length) * 180.0 / std::numbers::pi;
}

}  // namespace Norvaskel

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;

// Fitting lines whose half length is below this are not drawn.
constexpr double kZeroLine = 0.01;
// Index of the control point that stores the end point.
constexpr int32_t kEndPointHandle = 0;
// The length first offered when none is given.
constexpr double kAskedLength = 100;
// A length this close to the current one changes nothing.
constexpr double kUnchangedLength = 1e-6;

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

}  // namespace

RVMEPTransitionObj::RVMEPTransitionObj(RVHandle object) : RVMEPComponentObj(object) { ReadEnd(); }

RVMEPTransitionObj::RVMEPTransitionObj(RVHandle object, const std::vector<MaterialRecord>& materials)
    : RVMEPComponentObj(object, materials) {
    ReadEnd();
    RVMEPTransitionObj::UpdateFromCatalogue();
}

void RVMEPTransitionObj::ReadEnd() {
    m_properties.ComponentType = ComponentType::kTransition;
    m_properties.EndWidth = Get(ComponentParam::kEndWidth);
    // The end height keeps its prior value unless the object stores one.
    if (Has(ComponentParam::kEndHeight)) m_properties.EndHeight = Get(ComponentParam::kEndHeight);
    m_properties.EndSize =
        ComposeSizeText(m_properties.EndSection.Shape, m_properties.EndWidth, m_properties.EndHeight);
    // Control point 0 holds the end point; until it is placed the path's end
    // stands for it.
    if (m_path.vertices.size() == 2) m_endPoint = m_path.vertices[1];
    RVPoint3D stored;
    // A stored control point wins over the path's end, so an eccentric end point survives
    // rereading.
    if (gSDK->GetControlPoint(m_handle, kEndPointHandle, stored)) m_endPoint = stored;
    // Built directly, not only through the factory, the wrapper knows where
    // it joins.
    RVMEPTransitionObj::CollectConnectionPoints();
}

void RVMEPTransitionObj::SetEndPoint(const RVPoint3D& point) {
    m_endPoint = point;
    RVPoint3D stored;
    // Creates all three handles at once, so the indices UpdateControlPoints writes to exist as
    // well.
    if (!gSDK->GetControlPoint(m_handle, kEndPointHandle, stored)) gSDK->CreateControlPoints(m_handle, 3);
    gSDK->SetControlPoint(m_handle, kEndPointHandle, point, true, false, kEndPointHandle);
}

bool RVMEPTransitionObj::SetTaperAngle(double angle, const NumberQuestion& question) {
    const auto& v = m_path.vertices;
    if (v.size() != 2) return false;
    // Any non-positive angle, including one typed in, asks again; cancelling returns false with
    // nothing changed.
    while (angle <= 0) {
        const std::optional<double> answer =
            question.Ask(TXString::LoadLocalized("Global", "param_TaperAngle"), 0, NumberKind::kPlain);
        if (!answer) return false;
        angle = *answer;
    }
    if (angle >= 90) return false;  // no length gives a square step
    // Kept even when the length then stays unchanged, but Regenerate recomputes it from the path.
    m_taperAngle = angle;
    // The length is half the difference of the outer widths over the tangent: widths 400 and 200
    // at 45 degrees give 100 / 1 = 100. With equal widths it is 0, so SetLength asks for a length.
    const double half = std::abs(m_properties.StartSection.Width.Outer - m_properties.EndSection.Width.Outer) / 2;
    const double length = half / std::tan(angle * std::numbers::pi / 180.0);
    if (std::abs(length - Distance(v[0], v[1])) < kUnchangedLength) return false;
    return SetLength(length, question);
}

bool RVMEPTransitionObj::SetLength(double length, const NumberQuestion& question) {
    const auto& v = m_path.vertices;
    if (v.size() != 2) return false;
    while (length <= 0) {
        const std::optional<double> answer =
            question.Ask(TXString::LoadLocalized("Global", "param_TaperLength"), kAskedLength, NumberKind::kLength);
        if (!answer) return false;
        length = *answer;
    }
    const double current = Distance(v[0], v[1]);
    const double delta = length - current;
    // A path whose two vertices coincide has no direction to move along.
    if (std::abs(delta) < kUnchangedLength || current <= 0) return false;
    // Unit vector from start to end, in object coordinates.
    const RVVector3D u{(v[1].x - v[0].x) / current, (v[1].y - v[0].y) / current, (v[1].z - v[0].z) / current};
    const RVTransformMatrix matrix = GetTransformMatrix();
    // The same shift in world coordinates, forward for the end and backward for the start, for
    // moving the neighbours.
    const RVVector3D endShift = WorldDirection(matrix, {u.x * delta, u.y * delta, u.z * delta});
    const RVVector3D startShift = WorldDirection(matrix, {-u.x * delta, -u.y * delta, -u.z * delta});
    // Every neighbour at a side must be able to follow for that side to move.
    std::vector<NeighbourShift> atStart;
    std::vector<NeighbourShift> atEnd;
    bool startMoves = true;
    bool endMoves = true;
    // Recollected so the neighbour search compares against the object's current ends.
    m_connectionPoints.clear();
    CollectConnectionPoints();
    for (const ComponentConnection& c : FindConnectedNeighbours()) {
        // Only connections at the start (0) or the end (1) matter.
        if (c.OwnPointIndex != 0 && c.OwnPointIndex != 1) continue;
        const bool end = c.OwnPointIndex == 1;
        const NeighbourShift shift{c, end ? endShift : startShift};
        // A single blocked neighbour pins its whole side.
        if (JudgeNeighbourShift(shift) == NeighbourFollow::Blocked) (end ? endMoves : startMoves) = false;
        (end ? atEnd : atStart).push_back(shift);
    }
    if (!startMoves && !endMoves) return false;
    // The end is preferred; the start side is confirmed and shifted only when the end is pinned.
    if (!ConfirmNeighbourRemoval(endMoves ? atEnd : atStart)) return false;
    ApplyNeighbourShifts(endMoves ? atEnd : atStart);

    RVPolygon3D path = m_path;
    if (endMoves) {
        // Example: a path from (0,0,0) to (100,0,0) asked for 150 gives delta 50 and end
        // (150,0,0). The end point moves by the same shift, keeping an eccentric offset.
        path.vertices[1] = {v[1].x + u.x * delta, v[1].y + u.y * delta, v[1].z + u.z * delta};
        m_endPoint = {m_endPoint.x + u.x * delta, m_endPoint.y + u.y * delta, m_endPoint.z + u.z * delta};
    } else {
        // Otherwise the start steps back by delta, which gives the same length: (-50,0,0) in that
        // example.
        path.vertices[0] = {v[0].x - u.x * delta, v[0].y - u.y * delta, v[0].z - u.z * delta};
    }
    // Recorded before the path is rewritten, so the undo step holds the old state.
    UndoScope().RecordBeforeModify(m_handle);
    RewritePath(m_handle, path, false);
    RVPoint3D stored;
    // Control point 0 is only rewritten when it already exists.
    if (endMoves && gSDK->GetControlPoint(m_handle, kEndPointHandle, stored)) SetEndPoint(m_endPoint);
    ResetObject();
    return true;
}

void RVMEPTransitionObj::UpdateControlPoints() {
    HostSDK* sdk = gSDK;
    constexpr int32_t kHandles = 3;
    RVPoint3D last;
    // Probes the last handle and creates all three when it is missing, even for a path that then
    // returns early.
    if (!sdk->GetControlPoint(m_handle, kHandles - 1, last)) sdk->CreateControlPoints(m_handle, kHandles);
    const auto& v = m_path.vertices;
    if (v.size() != 2) return;
    // Level means both vertices are at the same height; vertical means they share a plan position,
    // each within kDrawTolerance.
    const bool level = std::abs(v[0].z - v[1].z) < kDrawTolerance;
    const bool vertical = std::abs(v[0].x - v[1].x) < kDrawTolerance && std::abs(v[0].y - v[1].y) < kDrawTolerance;
    if (vertical) m_endPoint.z = v[1].z;
    const double dx = v[1].x - v[0].x;
    const double dy = v[1].y - v[0].y;
    if (level && !vertical) {
        const double planLength = std::hypot(dx, dy);
        // Removes the end point's offset along the plan direction and keeps only the sideways
        // part: v0 (0,0), v1 (100,0) and end point (110,20) give along = 1000 / 10000 = 0.1, so x
        // becomes 110 - 10 = 100.
        const double along = ((m_endPoint.x - v[1].x) * dx + (m_endPoint.y - v[1].y) * dy) / (planLength * planLength);
        m_endPoint.x -= along * dx;
        m_endPoint.y -= along * dy;
    }
    // Every kind of transition keeps its end point in control point 0, so
    // that the next wrapper reads it back.
    sdk->SetControlPoint(m_handle, 0, m_endPoint, true, false, 0);
    // Plan direction only, so handles 1 and 2 are offset across it by half the end's outer width.
    const RVVector3D d{dx, dy, 0};
    const double half = m_properties.EndSection.Width.Outer / 2;
    sdk->SetControlPoint(m_handle, 1, OffsetPointPerpendicular(m_endPoint, d, half), true, false, 1);
    sdk->SetControlPoint(m_handle, 2, OffsetPointSideways(m_endPoint, d, half), true, false, 2);
}

int32_t RVMEPTransitionObj::UpdateFromCatalogue() {
    // Without a loaded catalogue the sizes stay as read.
    if (!m_catalogueLoaded) return 0;
    RVMEPComponentObj::UpdateFromCatalogue();
    const MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
    SectionSize& end = m_properties.EndSection;
    // The nominal end sizes are looked up in the material's dimensions. The insulation's end
    // follows the outer size and the lining's end follows the inner size.
    end.Width = FindDimensionByNominal(material.Dimensions, m_properties.EndWidth, 0);
    end.Height = FindDimensionByNominal(material.Dimensions, m_properties.EndHeight, 1);
    m_properties.Insulation.EndWidth = end.Width.Outer;
    m_properties.Insulation.EndHeight = end.Height.Outer;
    m_properties.Lining.EndWidth = end.Width.Inner;
    m_properties.Lining.EndHeight = end.Height.Inner;
    return 0;
}

void RVMEPTransitionObj::CollectConnectionPoints() {
    m_connectionPoints.clear();
    if (m_path.vertices.size() != 2) return;
    double elevation = 0;
    // The containing layer's elevation is added before transforming, so the points sit at drawing
    // height; with no layer it is 0.
    if (const RVHandle layer = FindContainingLayer()) elevation = RVLayerObj(layer).GetElevation();
    const RVTransformMatrix matrix = GetTransformMatrix();
    // The end point, not the path's second vertex, is the end connection, so an eccentric end
    // joins at its centre.
    for (RVPoint3D p : {m_path.vertices[0], m_endPoint}) {
        p.z += elevation;
        m_connectionPoints.push_back(matrix.TransformPoint(p));
    }
}

int32_t RVMEPTransitionObj::Regenerate() {
    const auto& v = m_path.vertices;
    // Stays -2 unless the path has exactly two vertices; the end size is still written below.
    int32_t result = -2;
    if (v.size() == 2) {
        if (m_properties.Display != DisplayMode::kPlan) {
            MarkEnds(m_handle, {{v[0], m_endPoint}, false});
            // The loft is only built when extrusion is on; otherwise the path itself is drawn.
            if (m_settings && m_settings->Performance_ExtrudeContent) {
                const RVPathObj shape(m_handle);
                const RVHandle body = shape.CreateLoftBody(m_properties.StartSection, m_properties.EndSection,
                                                           -m_properties.ProfileRotation, m_endPoint);
                if (body) {
                    KeepInside(m_handle, body);
                    gSDK->SetObjectClassId(body, m_drawClass);
                }
                // Flags the layers as transitions before CreateLayerObjects builds them along a
                // temporary copy of the path, which is then deleted.
                m_properties.Insulation.IsTransition = true;
                m_properties.Lining.IsTransition = true;
                const RVPolygon3DObj copy(m_path);
                KeepInside(m_handle, copy.GetHandle());
                CreateLayerObjects(*this, copy.GetHandle());
                copy.DeleteObject(false);
            } else {
                (void)DrawPathPolygon(m_handle, m_path, m_drawClass);
            }
        }
        if (m_properties.Display != DisplayMode::kModel) DrawPlan();
        // Recomputed from the outer widths and the path length on every regeneration, replacing
        // the value SetTaperAngle stored.
        m_taperAngle = TaperAngleDegrees(m_properties.StartSection.Width.Outer, m_properties.EndSection.Width.Outer,
                                         Distance(v[0], v[1]));
        if (!Set(ComponentParam::kTaperAngle, m_taperAngle)) return RVRecalculateResult::kFailed;
        result = 0;
    }
    if (!m_properties.EndSize.IsEmpty() && !Set(ComponentParam::kEndSize, m_properties.EndSize))
        return RVRecalculateResult::kFailed;
    return result;
}

std::optional<HeightRange> RVMEPTransitionObj::BodyHeights() const {
    const auto& v = m_path.vertices;
    // No extent when Regenerate draws no loft, that is, for a plan-only display or with extrusion
    // off.
    if (v.size() != 2 || m_properties.Display == DisplayMode::kPlan) return std::nullopt;
    if (!m_settings || !m_settings->Performance_ExtrudeContent) return std::nullopt;
    // The ends' loci, then the lofts: the body's turned against the profile
    // rotation and ending at the end point, each layer's unturned along the
    // path it is drawn on.
    HeightRange range{std::min(v[0].z, m_endPoint.z), std::max(v[0].z, m_endPoint.z)};
    // An end point still at the origin counts as unset and falls back to the path's end.
    const RVPoint3D endAt = m_endPoint == RVPoint3D{} ? v[1] : m_endPoint;
    const double rotation = -m_properties.ProfileRotation;
    // An own profile stands at both ends.
    const std::optional<OutlineHull> start =
        GetProfileGroup() ? BodyHull(m_properties.StartSection, rotation) : LoftSectionHull(m_properties.StartSection);
    // With a profile group the start hull, turned by the rotation, serves both ends; without one,
    // each section gives its own hull.
    const std::optional<OutlineHull> end = GetProfileGroup() ? start : LoftSectionHull(m_properties.EndSection);
    // A profile group that yields no hull leaves the extent unknown.
    if (GetProfileGroup() && !start) return std::nullopt;
    if (start && end)
        if (const auto body = LoftBodyHeights(*start, *end, rotation, v[0], v[1], endAt)) range.Include(*body);
    for (const InsulationLayer* layer : {&m_properties.Insulation, &m_properties.Lining}) {
        // Layers with ID -1 or with no thickness add nothing.
        if (layer->ID == -1 || layer->Thickness <= 0) continue;
        const auto hullOf = [&](int32_t shape, double width, double height) {
            SectionSize section;
            section.Shape = shape;
            // Insulation grows each outer dimension by twice its thickness, so a width of 300 with
            // a thickness of 25 gives 350; a lining keeps the section's size.
            const double grow = layer->IsLining ? 0 : 2 * layer->Thickness;
            section.Width.Outer = width + grow;
            section.Height.Outer = height + grow;
            return LoftSectionHull(section);
        };
        const std::optional<OutlineHull> layerStart = hullOf(layer->Shape, layer->Width, layer->Height);
        const std::optional<OutlineHull> layerEnd = hullOf(layer->EndShape, layer->EndWidth, layer->EndHeight);
        if (!layerStart || !layerEnd) continue;
        // Layer lofts run unturned to the path's end, not to the end point.
        if (const auto loft = LoftBodyHeights(*layerStart, *layerEnd, 0, v[0], v[1], v[1])) range.Include(*loft);
    }
    return range;
}

void RVMEPTransitionObj::DrawPlan() {
    RVPolygon2D plan = PlanOf(m_path);
    if (plan.vertices.size() < 2) return;
    // The plan's last vertex moves to the end point, so an eccentric end shows its offset.
    plan.vertices.back() = {m_endPoint.x, m_endPoint.y};
    const RVPolygon2DObj line(plan);
    KeepInside(m_handle, line.GetHandle());
    gSDK->SetObjectClassId(line.GetHandle(), m_drawClass);
    RVObjectAttr(line.GetHandle()).SetFillNone(true);
    if (m_properties.ShowDirection) DrawDirectionMarker(line.GetHandle());
    if (!m_settings || !m_settings->ShowFittingLines) return;
    const double w0 = m_properties.StartSection.Width.Outer;
    const double w1 = m_properties.EndSection.Width.Outer;
    double h0 = m_settings->FittingLines_Length;
    double h1 = h0;
    // By size, each line's half length is half the outer width at its end; otherwise both ends use
    // the set length.
    if (w0 > 0 && m_settings->FittingLines_BySize) {
        h0 = w0 / 2;
        h1 = w1 / 2;
    }
    // Only the start's half length is tested, so a zero start skips both lines.
    if (std::abs(h0) < kZeroLine) return;
    const auto& v = m_path.vertices;
    const RVVector3D d{v[1].x - v[0].x, v[1].y - v[0].y, 0};
    const auto across = [&](const RVPoint3D& at, double half) {
        const RVPoint3D a = OffsetPointPerpendicular(at, d, half);
        const RVPoint3D b = OffsetPointSideways(at, d, half);
        const RVHandle drawn = gSDK->CreateLine2D({a.x, a.y}, {b.x, b.y});
        KeepInside(m_handle, drawn);
        gSDK->SetObjectClassId(drawn, m_drawClass);
    };
    // One line across the start vertex and one across the end point.
    across(v[0], h0);
    across(m_endPoint, h1);
}

}  // namespace RVFC::RVObjects
