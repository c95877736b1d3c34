/*
 * Draws a flexible segment along its path, either as a body swept along a copy of the path or as a
 * solid lofted through outlines. FlexibleOutlineParameters gives the curve parameters at which the
 * outlines stand. LoftOutlines sizes and orients one outline per sample, and LoftAlongPath turns
 * them into host curves and lofts them. BodyHeights rebuilds the same outlines from the polygon
 * through PointAlongPolygon and LoftedOutlineHeights, so the heights it reports follow the drawn
 * loft without drawing anything.
 */
#include "model/components/RVMEPFlexibleSegmentObj.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/GeometryHelpers.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

std::vector<double> FlexibleOutlineParameters(double spacing, double length) {
    constexpr double kDefaultStep = 0.02;
    // At most ten thousand outlines, however fine the spacing.
    constexpr double kFinestStep = 1e-4;
    // The step is the spacing as a share of the length: a spacing of 0.5 on a length of 10 gives
    // 0.05, about 21 parameters. A missing spacing or length uses 0.02, about 51 parameters. A
    // spacing of 1e-6 on 10 is raised to 1e-4.
    const double step = spacing > 0 && length > 0 ? std::max(spacing / length, kFinestStep) : kDefaultStep;
    std::vector<double> t;
    // Repeated addition, as the outlines have always been placed.
    for (double at = 0; at <= 1; at += step) t.push_back(at);
    return t;
}

}  // namespace Norvaskel

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;

// Distance under which two samples merge, and the smallest half size an outline may be given.
constexpr double kZeroSize = 1e-4;
// The cross product of two unit vectors has the length of the sine of their angle. The tangent
// counts as parallel to the reference direction within about 11.5 degrees either way.
constexpr double kParallelTolerance = 0.2;

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Length(const RVVector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Appends the sample; one on the one before it would have no direction: it
// replaces it.
void KeepSample(std::vector<RVPoint3D>& samples, const RVPoint3D& q) {
    // A trailing parameter that lands within 1e-4 of the last vertex appended afterwards is
    // replaced by it, not doubled.
    if (!samples.empty() && Length(Minus(q, samples.back())) < kZeroSize)
        samples.back() = q;
    else
        samples.push_back(q);
}
RVVector3D Unit(const RVVector3D& v) {
    const double length = Length(v);
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : RVVector3D{};
}
RVVector3D Cross(const RVVector3D& a, const RVVector3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool NearlyParallel(const RVVector3D& a, const RVVector3D& b) {
    const RVVector3D c = Cross(Unit(a), Unit(b));
    return Length(c) < kParallelTolerance;
}

// The point at `t` (0 to 1) of the polygon as the host evaluates its path
// curve: each stretch takes an equal share of the parameter.
RVPoint3D PointAlongPolygon(const std::vector<RVPoint3D>& v, double t) {
    // Needs at least two vertices, which BodyHeights checks before LoftedOutlineHeights calls
    // this.
    const size_t stretches = v.size() - 1;
    const double scaled = t * static_cast<double>(stretches);
    // The clamp keeps t = 1 on the last stretch. With 3 vertices, t = 0.75 gives stretch 1 and
    // alpha 0.5, the middle of the second stretch; t = 1 gives alpha 1, the last vertex.
    const size_t i = std::min(static_cast<size_t>(std::max(scaled, 0.0)), stretches - 1);
    const double a = static_cast<double>(i) / static_cast<double>(stretches);
    const double b = static_cast<double>(i + 1) / static_cast<double>(stretches);
    const double alpha = (t - a) / (b - a);
    return {(1 - alpha) * v[i].x + alpha * v[i + 1].x, (1 - alpha) * v[i].y + alpha * v[i + 1].y,
            (1 - alpha) * v[i].z + alpha * v[i + 1].z};
}

}  // namespace

RVMEPFlexibleSegmentObj::RVMEPFlexibleSegmentObj(RVHandle object) : RVMEPComponentObj(object) {
    m_properties.ComponentType = ComponentType::kFlexible;
    // A missing parameter reads as false for the flags and 0 for the distances.
    LoftSurface = Has(ComponentParam::kLoftSurface) && Get(ComponentParam::kLoftSurface);
    LoftRule = Has(ComponentParam::kLoftRule) && Get(ComponentParam::kLoftRule);
    SegmentDistance = Has(ComponentParam::kSegmentDistance) ? Get(ComponentParam::kSegmentDistance) : 0;
    SegmentDepth = Has(ComponentParam::kSegmentDepth) ? Get(ComponentParam::kSegmentDepth) : 0;
}

int32_t RVMEPFlexibleSegmentObj::Regenerate() {
    const RVHandle path = GetPathHandle();
    const int32_t display = m_properties.Display;
    // Every display except model-only draws a copy of the path for the plan. Model-and-plan marks
    // the ends twice.
    if (display != DisplayMode::kModel) {
        MarkEnds(m_handle, m_path);
        if (const RVHandle copy = path ? gSDK->DuplicateObject(path) : nullptr) {
            KeepInside(m_handle, copy);
            gSDK->SetObjectClassId(copy, m_drawClass);
        }
    }
    if (display == DisplayMode::kPlan) return 0;
    MarkEnds(m_handle, m_path);
    // Without extruded content, the model is only the path polygon.
    if (!m_settings || !m_settings->Performance_ExtrudeContent) {
        (void)DrawPathPolygon(m_handle, m_path, m_drawClass);
        return 0;
    }
    const RVHandle copy = path ? gSDK->DuplicateObject(path) : nullptr;
    // With no path object, or no duplicate of it, the model part draws nothing and still returns
    // 0.
    if (!copy) return 0;
    gSDK->SetObjectClassId(copy, m_drawClass);
    // The loft samples the object's own path curve; the copy is still used for the insulation and
    // lining layers.
    if (LoftSurface)
        LoftAlongPath();
    else
        (void)CreateBody3D(*this, copy, m_drawClass);
    CreateLayerObjects(*this, copy);
    gSDK->DeleteObject(copy, 0);
    return 0;
}

void RVMEPFlexibleSegmentObj::LoftAlongPath() {
    const auto& p = m_path.vertices;
    if (p.size() < 2) return;
    const RVHandle curve = gSDK->GetObjectPathCurve(m_handle);
    std::vector<RVPoint3D> samples;
    const auto keep = [&](const RVPoint3D& q) { KeepSample(samples, q); };
    if (curve) {
        // Curve evaluations that fail are skipped. Without a curve, only the last vertex is
        // sampled, which gives a single outline.
        for (double t : FlexibleOutlineParameters(SegmentDistance, m_properties.Length)) {
            RVPoint3D q;
            if (gSDK->EvaluateCurveAt(curve, t, q)) keep(q);
        }
    }
    keep(p.back());
    const RVHandle group = gSDK->CreateEmptyGroup();
    KeepInside(m_handle, group);
    for (const LoftOutline& placed : LoftOutlines(samples)) {
        const RVHandle outline = placed.outline.kind == ProfileOutlineKind::kRectangle
                                     ? gSDK->CreateRectangle(placed.outline.box)
                                     : gSDK->CreateOval(placed.outline.box);
        if (!outline) continue;
        // Each outline is a rectangle or an oval in its own plane, converted to a NURBS curve and
        // then moved onto its sample by the placement.
        gSDK->SetObjectPropertyByCode(outline, RVPropertyCode::kCurvePlaneFlag, false);
        const RVHandle converted = gSDK->ConvertToNurbsCurve(outline, 0);
        gSDK->DeleteObject(outline, 0);
        if (!converted) continue;
        gSDK->TransformObject(converted, placed.placement, true, false);
        gSDK->SetObjectClassId(converted, m_drawClass);
        gSDK->RegenerateObject(converted);
        gSDK->AddObjectToContainer(converted, group);
    }
    // Ruled lofting is used when LoftRule is set, otherwise smooth lofting.
    const RVHandle loft = gSDK->CreateSolidFromObject(group, LoftRule ? 1 : 0, 0, 0);
    if (!loft) return;  // the outlines stay as the drawing
    gSDK->DeleteObject(group, 0);
    KeepInside(m_handle, loft);
    gSDK->SetObjectClassId(loft, m_drawClass);
}

}  // namespace RVFC::RVObjects

namespace RVFC::RVObjects {

std::vector<RVMEPFlexibleSegmentObj::LoftOutline> RVMEPFlexibleSegmentObj::LoftOutlines(
    const std::vector<RVPoint3D>& samples) const {
    const std::vector<RVPoint3D>& v = m_path.vertices;
    const SectionSize& section = m_properties.StartSection;
    const size_t n = samples.size();
    std::vector<LoftOutline> outlines;
    for (size_t i = 0; i < n; ++i) {
        // The last sample faces from the path's second-to-last vertex and the first faces toward
        // the second vertex. Each other sample faces its next one. A single sample takes the last
        // rule.
        const RVVector3D tangent = i + 1 == n ? Minus(samples[i], v[v.size() - 2])
                                   : i == 0   ? Minus(v[1], samples[0])
                                              : Minus(samples[i + 1], samples[i]);
        // Outer half width 0.2 / 2 plus insulation 0.025 gives 0.125.
        double hw = section.Width.Outer / 2 + m_properties.Insulation.Thickness;
        double hh = section.Height.Outer / 2 + m_properties.Insulation.Thickness;
        // Odd-numbered outlines (1, 3, 5, …) are widened by SegmentDepth for the corrugation. A
        // depth that would bring a half size within 1e-4 of zero leaves that size as it is: with a
        // half width of 0.125, a depth of -0.125 changes nothing.
        if (i % 2 == 1) {
            if (std::abs(hw + SegmentDepth) >= kZeroSize) hw += SegmentDepth;
            if (std::abs(hh + SegmentDepth) >= kZeroSize) hh += SegmentDepth;
        }
        LoftOutline placed;
        switch (section.Shape) {
            case SectionShape::kRound:
                // A round section uses the half width both ways, so its height plays no part.
                placed.outline = {ProfileOutlineKind::kOval, {hw, -hw, -hw, hw}};
                break;
            case SectionShape::kRectangular:
                placed.outline = {ProfileOutlineKind::kRectangle, {hh, -hw, -hh, hw}};
                break;
            case SectionShape::kOval:
                placed.outline = {ProfileOutlineKind::kOval, {hh, -hw, -hh, hw}};
                break;
            default:
                // Any other shape gets no outline at this sample.
                continue;
        }
        // The outline stands across the tangent, its width level where it
        // can be.
        const RVVector3D m = Unit(tangent);
        RVVector3D up{0, -1, 0};
        // Near that direction, the cross product below would have no usable length, so another
        // reference is taken.
        if (NearlyParallel(m, up)) up = {-1, -1, -1};
        const RVVector3D xAxis = Unit(Cross(m, Unit(up)));
        const RVVector3D yAxis = Unit(Cross(xAxis, m));
        placed.placement.row1 = xAxis;
        placed.placement.row2 = yAxis;
        placed.placement.row3 = m;
        placed.placement.offset = samples[i];
        outlines.push_back(placed);
    }
    return outlines;
}

std::optional<HeightRange> RVMEPFlexibleSegmentObj::BodyHeights() const {
    const auto& p = m_path.vertices;
    const RVHandle path = GetPathHandle();
    if (p.size() < 2 || !path || gSDK->GetObjectTypeCode(path) != RVObjectType::kPolygon3D) return std::nullopt;
    // A smooth loft is only known from its drawn bounds. A ruled loft takes its heights from the
    // outlines, and its layers are still swept along the polygon.
    if (LoftSurface && !LoftRule) return std::nullopt;
    const auto polyline = [&](const OutlineHull& hull, double rotation) {
        return PolylineBodyHeights(hull, rotation, p);
    };
    std::optional<HeightRange> range =
        LoftSurface ? SweptBodyHeights(
                          m_properties.ProfileRotation,
                          [&](const OutlineHull&, double) { return LoftedOutlineHeights(); }, polyline)
                    : SweptBodyHeights(m_properties.ProfileRotation, polyline);
    if (!range) return std::nullopt;
    // The copy of the path drawn for the plan stays in the model too.
    if (m_properties.Display != DisplayMode::kModel)
        for (const RVPoint3D& q : p) range->Include({q.z, q.z});
    return range;
}

std::optional<HeightRange> RVMEPFlexibleSegmentObj::LoftedOutlineHeights() const {
    std::vector<RVPoint3D> p = m_path.vertices;
    // The host's curve of a closed polygon returns to its start.
    if (m_path.closed && !(p.front() == p.back())) p.push_back(p.front());
    std::vector<RVPoint3D> samples;
    const auto keep = [&](const RVPoint3D& q) { KeepSample(samples, q); };
    for (double t : FlexibleOutlineParameters(SegmentDistance, m_properties.Length)) keep(PointAlongPolygon(p, t));
    // As in LoftAlongPath, the last stored vertex is appended, not the closing point added above.
    keep(m_path.vertices.back());
    std::optional<HeightRange> range;
    for (const LoftOutline& placed : LoftOutlines(samples)) {
        // Drawn as shapes and turned straight into curves, the outlines keep
        // their exact ellipses.
        const std::optional<HeightRange> here =
            PlacedOutlineHeights(placed.outline, 0, placed.placement, OutlineForm::kCurve);
        if (!here) continue;
        if (range)
            range->Include(*here);
        else
            range = here;
    }
    // None when no outline gives heights, for example when the section shape has none.
    return range;
}

}  // namespace RVFC::RVObjects
