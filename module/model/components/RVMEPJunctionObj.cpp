/*
 * Models a junction as a straight run of two vertices with legs leaving its centre. The radius is
 * half the run's length, and the legs are read from the object's data chunk. Connection points are
 * collected in world coordinates: the run start, the run end, then each leg end. Regenerate draws
 * the run's plan lines, rise and drop symbols, end lines and 3D body, then hands each leg to
 * DrawLeg. DrawLeg briefly puts the leg's section and layers into the shared properties. SetRadius
 * moves both run ends and the connected neighbours about the centre. BodyHeights measures the same
 * run and legs that Regenerate draws.
 */
#include "model/components/RVMEPJunctionObj.h"

#include <algorithm>
#include <cmath>

#include "IParametricEventSink.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/ControlPoints.h"
#include "model/components/FittingNeighbours.h"
#include "model/components/RVInsulationObj.h"
#include "model/path/PathGeometry.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;
using RVFC::Tools::RVDataSerializerSimple;

// Tag of the data chunk holding the legs: each leg is one index of the chunk, with its values in
// fields 1 to 9.
constexpr uint32_t kLegsTag = 0x4E4B4A55;  // 'NKJU'
// Sub item passed to every leg read and write; the legs use none.
constexpr int16_t kNoSubItem = -1;
// Angle in degrees handed to CheckVerticalDirection, both for the run and for each leg.
constexpr double kVerticalToleranceDegrees = 0.1;
// Fitting-line half lengths below this draw no line, both across the run ends and across leg ends.
constexpr double kZeroLine = 0.01;

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Length(const RVVector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// A vector of no length comes back unchanged rather than divided by zero, so callers get {0,0,0}
// as its direction.
RVVector3D Unit(const RVVector3D& v) {
    const double length = Length(v);
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : v;
}

// A layer of the run as it wraps a leg of the section.
InsulationLayer LegLayer(InsulationLayer layer, const SectionSize& section) {
    // Only the run's layer values are kept; the shape comes from the leg's section. A lining
    // follows the inner size and any other layer the outer: a section 300 outer and 280 inner wide
    // gives insulation 300 wide and lining 280.
    layer.Shape = section.Shape;
    layer.Width = layer.IsLining ? section.Width.Inner : section.Width.Outer;
    layer.Height = layer.IsLining ? section.Height.Inner : section.Height.Outer;
    return layer;
}

}  // namespace

// Without a catalogue the legs' flows are not summed here.
RVMEPJunctionObj::RVMEPJunctionObj(RVHandle object) : RVMEPComponentObj(object) { ReadRun(); }

RVMEPJunctionObj::RVMEPJunctionObj(RVHandle object, const std::vector<MaterialRecord>& materials)
    : RVMEPComponentObj(object, materials) {
    // The run is read first, because the flow sum adds the flows of the legs just read.
    ReadRun();
    // Only the sum is wanted here; the update writes it again and checks it.
    RVFC::IgnoreWriteFailure(RVMEPJunctionObj::UpdateTotalFlow());
}

void RVMEPJunctionObj::ReadRun() {
    m_properties.ComponentType = ComponentType::kJunction;
    // The radius is set only for a two-vertex run. Vertices (0,0,0) and (400,0,0) give 200; any
    // other path keeps 0.
    if (m_path.vertices.size() == 2) m_radius = Length(Minus(m_path.vertices[1], m_path.vertices[0])) / 2;
    (void)ReadLegs(m_legs);
    // Built directly, not only through the factory, the wrapper knows where
    // it joins.
    RVMEPJunctionObj::CollectConnectionPoints();
}

RVPoint3D RVMEPJunctionObj::GetCentre() const {
    // Centre is the run's midpoint; a path without exactly two vertices yields the origin.
    if (m_path.vertices.size() != 2) return {};
    const RVPoint3D& s = m_path.vertices[0];
    const RVPoint3D& e = m_path.vertices[1];
    return {(s.x + e.x) / 2, (s.y + e.y) / 2, (s.z + e.z) / 2};
}

RVPoint3D RVMEPJunctionObj::LegEnd(const JunctionLeg& leg) const {
    const RVPoint3D c = GetCentre();
    // A leg with no positive length of its own reaches as far as the radius. The end lies length
    // times the stored direction from the centre: centre (200,0,0), direction (0,1,0), length 0
    // and radius 200 give (200,200,0).
    const double length = leg.Length > 0 ? leg.Length : m_radius;
    return {c.x + leg.Direction.x * length, c.y + leg.Direction.y * length, c.z + leg.Direction.z * length};
}

bool RVMEPJunctionObj::ReadLegs(std::vector<JunctionLeg>& legs) const {
    RVDataSerializerSimple chunk(m_handle, kLegsTag);
    chunk.Load();
    // Index i is read while field 1 exists at it. Fields 1 to 6 are required; the shape, length
    // and own-section flag keep the leg's defaults when absent.
    for (uint32_t i = 0; chunk.HasValue(1, kNoSubItem, i); ++i) {
        JunctionLeg leg;
        const bool complete =
            chunk.ReadReal(1, kNoSubItem, i, leg.Direction.x) && chunk.ReadReal(2, kNoSubItem, i, leg.Direction.y) &&
            chunk.ReadReal(3, kNoSubItem, i, leg.Direction.z) && chunk.ReadText(4, kNoSubItem, i, leg.Width) &&
            chunk.ReadText(5, kNoSubItem, i, leg.Height) && chunk.ReadReal(6, kNoSubItem, i, leg.Flow);
        // An incomplete leg ends the list, so complete legs stored after it are not read.
        if (!complete) break;
        chunk.ReadInt(7, kNoSubItem, i, leg.Shape);
        chunk.ReadReal(8, kNoSubItem, i, leg.Length);
        int16_t own = 0;
        // Any nonzero stored short means the leg has its own section.
        if (chunk.ReadShort(9, kNoSubItem, i, own)) leg.HasOwnSection = own;
        legs.push_back(leg);
    }
    return !legs.empty();
}

void RVMEPJunctionObj::WriteLegs(const std::vector<JunctionLeg>& legs) {
    // The member list and connection points change before the chunk is written, so callers see the
    // new legs at once.
    m_legs = legs;
    CollectConnectionPoints();
    RVDataSerializerSimple chunk(m_handle, kLegsTag);
    for (uint32_t i = 0; i < legs.size(); ++i) {
        const JunctionLeg& leg = legs[i];
        chunk.WriteReal(1, kNoSubItem, i, leg.Direction.x);
        chunk.WriteReal(2, kNoSubItem, i, leg.Direction.y);
        chunk.WriteReal(3, kNoSubItem, i, leg.Direction.z);
        chunk.WriteText(4, kNoSubItem, i, leg.Width);
        chunk.WriteText(5, kNoSubItem, i, leg.Height);
        chunk.WriteReal(6, kNoSubItem, i, leg.Flow);
        chunk.WriteInt(7, kNoSubItem, i, leg.Shape);
        chunk.WriteReal(8, kNoSubItem, i, leg.Length);
        chunk.WriteShort(9, kNoSubItem, i, static_cast<int16_t>(leg.HasOwnSection));
    }
    // Recorded in the caller's step, so undoing the edit brings the legs back.
    chunk.Save(true);
}

RVVector3D RVMEPJunctionObj::DirectionFromCentre(const RVPoint3D& point) const {
    const RVPoint3D c = GetCentre();
    // With a two-vertex run this is the direction from the midpoint. Otherwise the point itself is
    // taken as the vector, which matches the origin that GetCentre returns then.
    return Unit(m_path.vertices.size() == 2 ? Minus(point, c) : RVVector3D{point.x, point.y, point.z});
}

void RVMEPJunctionObj::CollectConnectionPoints() {
    m_connectionPoints.clear();
    // Points are gathered in object coordinates, raised by the containing layer's elevation, and
    // then carried into world coordinates. SetRadius relies on the order: 0 is the run start, 1
    // the run end, and 2 onwards the legs in list order.
    if (m_path.vertices.size() != 2) return;
    double elevation = 0;
    if (const RVHandle layer = FindContainingLayer()) elevation = RVLayerObj(layer).GetElevation();
    const RVTransformMatrix matrix = GetTransformMatrix();
    std::vector<RVPoint3D> points{m_path.vertices[0], m_path.vertices[1]};
    for (const JunctionLeg& leg : m_legs) points.push_back(LegEnd(leg));
    for (RVPoint3D p : points) {
        p.z += elevation;
        m_connectionPoints.push_back(matrix.TransformPoint(p));
    }
}

void RVMEPJunctionObj::UpdateControlPoints() {
    HostSDK* sdk = gSDK;
    sdk->ClearControlPoints(m_handle);
    const int32_t legs = static_cast<int32_t>(m_legs.size());
    // At least two control points are made. Point i stands at leg i's end; with a single leg,
    // point 1 is its mirror through the centre.
    if (!sdk->CreateControlPoints(m_handle, std::max(2, legs))) return;
    const auto& v = m_path.vertices;
    if (v.size() != 2) return;
    const RVPoint3D c = GetCentre();
    for (int32_t i = 0; i < legs; ++i) sdk->SetControlPoint(m_handle, i, LegEnd(m_legs[size_t(i)]), false, false, i);
    if (legs == 1) {
        const RVPoint3D end = LegEnd(m_legs[0]);
        sdk->SetControlPoint(m_handle, 1, {2 * c.x - end.x, 2 * c.y - end.y, 2 * c.z - end.z}, false, false, 1);
    }
    // Without legs the two free points are placed beside the centre, at the radius, only when the
    // run is level (its ends within kDrawTolerance in height).
    if (legs > 0 || std::abs(v[0].z - v[1].z) >= kDrawTolerance) return;
    const RVVector3D d = Minus(v[1], v[0]);
    PlaceControlPoint(m_handle, 0, OffsetPointPerpendicular(c, d, m_radius), false);
    PlaceControlPoint(m_handle, 1, OffsetPointSideways(c, d, m_radius), false);
}

bool RVMEPJunctionObj::UpdateTotalFlow() {
    // The base sum comes first and the legs' flows are added to the discipline's total.
    // Disciplines other than piping and ducting return the base result alone. Set is evaluated
    // before `carried`, so the total is written even when the base update failed.
    const bool carried = RVMEPComponentObj::UpdateTotalFlow();
    ComponentFlowSum* sum = m_discipline == Discipline::kPiping    ? &m_pipingFlow
                            : m_discipline == Discipline::kDucting ? &m_ductingFlow
                                                                   : nullptr;
    if (!sum) return carried;
    for (const JunctionLeg& leg : m_legs) sum->Total += leg.Flow;
    return Set(SharedParam::kFlow, sum->Total) && carried;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
int32_t RVMEPJunctionObj::Regenerate() {
    // Order: centre locus, fitting-line length, plan drawing, model drawing, then the legs, which
    // reuse the same half length, and finally the radius parameter.
    const auto& v = m_path.vertices;
    if (v.size() != 2) return -2;
    const int32_t display = m_properties.Display;
    const RVPoint3D centre = GetCentre();
    if (display != DisplayMode::kPlan) KeepInside(m_handle, gSDK->CreateLocus3D(centre));
    const RVVector3D d = Minus(v[1], v[0]);
    double half = 0;
    if (m_settings && m_settings->ShowFittingLines) {
        // The fixed length from the settings, or by size half the run's outer width when that is
        // positive: an outer width of 250 gives 125.
        half = m_settings->FittingLines_Length;
        const double width = m_properties.StartSection.Width.Outer;
        if (width > 0 && m_settings->FittingLines_BySize) half = width / 2;
    }
    if (display != DisplayMode::kModel) {
        const RVPolygon2D plan = PlanOf(m_path);
        // A run with no plan length, such as a vertical one, gets no plan line.
        if (PlanLength(plan) >= kDrawTolerance) {
            const RVPolygon2DObj line(plan);
            KeepInside(m_handle, line.GetHandle());
            gSDK->SetObjectClassId(line.GetHandle(), m_drawClass);
            RVObjectAttr(line.GetHandle()).SetFillNone(true);
            if (m_properties.ShowDirection) DrawDirectionMarker(line.GetHandle());
        }
        bool runUp = false;
        bool runDown = false;
        const bool horizontal = !CheckVerticalDirection(d, runUp, runDown, kVerticalToleranceDegrees);
        const bool vertical = runUp || runDown;
        bool legUpOrDown = false;
        // Symbols are only placed beside a run the check does not report as vertical, at the plan
        // run's end vertex. Any leg going up or down also suppresses the end lines below.
        if (horizontal && m_settings) {
            for (const JunctionLeg& leg : m_legs) {
                bool up = false;
                bool down = false;
                CheckVerticalDirection(leg.Direction, up, down, kVerticalToleranceDegrees);
                // The symbols stay as the drawings have always shown them:
                // a leg going up shows the down symbol, and the other way.
                if (up)
                    PlaceRiseDropSymbol(m_handle, m_settings->Symbol_TeeDown, {d.x, d.y}, plan.vertices[1],
                                        m_properties.StartSection);
                if (down)
                    PlaceRiseDropSymbol(m_handle, m_settings->Symbol_TeeUp, {d.x, d.y}, plan.vertices[1],
                                        m_properties.StartSection);
                legUpOrDown = legUpOrDown || up || down;
            }
        }
        // One line across each run end, from one side of the run to the other, only when the run
        // is not vertical and no leg rises or drops.
        if (std::abs(half) >= kZeroLine && !vertical && !legUpOrDown) {
            for (const RVPoint3D& end : {v[0], v[1]}) {
                const RVPoint3D a = OffsetPointPerpendicular(end, d, half);
                const RVPoint3D b = OffsetPointSideways(end, d, half);
                const RVHandle line = gSDK->CreateLine2D({a.x, a.y}, {b.x, b.y});
                KeepInside(m_handle, line);
                gSDK->SetObjectClassId(line, m_drawClass);
            }
        }
    }
    if (display != DisplayMode::kPlan) {
        MarkEnds(m_handle, m_path);
        for (const JunctionLeg& leg : m_legs) KeepInside(m_handle, CreateLocusAt(LegEnd(leg), 1));
        const RVHandle run = DrawPathPolygon(m_handle, m_path, m_drawClass);
        // The run polygon only serves as the sweep path for the body and layers, and is deleted
        // after them. Without ExtrudeContent it stays as the model's drawing.
        if (run && m_settings && m_settings->Performance_ExtrudeContent) {
            (void)CreateBody3D(*this, run, m_drawClass);
            CreateLayerObjects(*this, run);
            gSDK->DeleteObject(run, 0);
        }
    }
    // Legs are drawn in every display mode; DrawLeg itself chooses the plan and model parts.
    for (const JunctionLeg& leg : m_legs) DrawLeg(leg, half);
    return Set(SharedParam::kRadius, m_radius) ? RVRecalculateResult::kDone : RVRecalculateResult::kFailed;
}

void RVMEPJunctionObj::DrawLeg(const JunctionLeg& leg, double fittingLine) {
    const int32_t display = m_properties.Display;
    const RVPoint3D centre = GetCentre();
    const RVPoint3D end = LegEnd(leg);
    KeepInside(m_handle, gSDK->CreateLocus3D(end));
    // With one leg its mirror through the centre is marked too: centre (200,0,0) and end
    // (200,200,0) give (200,-200,0).
    if (m_legs.size() == 1) {
        const RVPoint3D mirror{2 * centre.x - end.x, 2 * centre.y - end.y, 2 * centre.z - end.z};
        KeepInside(m_handle, gSDK->CreateLocus3D(mirror));
        if (display != DisplayMode::kModel) KeepInside(m_handle, gSDK->CreateLocus2D({mirror.x, mirror.y}));
    }
    const RVPolygon3D line{{centre, end}, false};
    const RVPolygon3DObj polygon(line);
    KeepInside(m_handle, polygon.GetHandle());
    if (display != DisplayMode::kModel) {
        const RVPolygon2DObj plan(PlanOf(line));
        KeepInside(m_handle, plan.GetHandle());
        gSDK->SetObjectClassId(plan.GetHandle(), m_drawClass);
        RVObjectAttr(plan.GetHandle()).SetFillNone(true);
        const RVVector3D out = Minus(end, centre);
        // A leg straight up or down has no plan width to draw a line across.
        if (std::abs(fittingLine) >= kZeroLine && std::hypot(out.x, out.y) >= kDrawTolerance) {
            const RVPoint3D a = OffsetPointPerpendicular(end, out, fittingLine);
            const RVPoint3D b = OffsetPointSideways(end, out, fittingLine);
            const RVHandle across = gSDK->CreateLine2D({a.x, a.y}, {b.x, b.y});
            KeepInside(m_handle, across);
            gSDK->SetObjectClassId(across, m_drawClass);
        }
    }
    // The leg's body and layers exist only outside plan-only display and with ExtrudeContent;
    // otherwise the centre-to-end polygon stays as the leg's drawing.
    if (display == DisplayMode::kPlan || !m_settings || !m_settings->Performance_ExtrudeContent) return;
    // The body and layer helpers take the whole object, so the leg's section and layers go into
    // its properties for those two calls. The run's are put back afterwards, so later legs and
    // callers see the run again.
    const SectionSize kept = m_properties.StartSection;
    const InsulationLayer insulation = m_properties.Insulation;
    const InsulationLayer lining = m_properties.Lining;
    SectionSize& section = m_properties.StartSection;
    section = LegSection(leg);
    (void)CreateBody3D(*this, polygon.GetHandle(), m_drawClass);
    // Each layer is reshaped to wrap the leg's section rather than the run's.
    for (InsulationLayer* layer : {&m_properties.Insulation, &m_properties.Lining}) *layer = LegLayer(*layer, section);
    CreateLayerObjects(*this, polygon.GetHandle());
    polygon.DeleteObject(false);
    m_properties.StartSection = kept;
    m_properties.Insulation = insulation;
    m_properties.Lining = lining;
}

SectionSize RVMEPJunctionObj::LegSection(const JunctionLeg& leg) const {
    // Starts from the run's section. A leg with its own section overrides the shape unless it is
    // unset. Its width and height are looked up by nominal text in the material's dimensions,
    // using index 0 for width and 1 for height; an empty text keeps the run's value.
    SectionSize section = m_properties.StartSection;
    if (leg.HasOwnSection && leg.Shape != SectionShape::kUnset) section.Shape = leg.Shape;
    if (leg.HasOwnSection) {
        const MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
        if (!leg.Width.IsEmpty()) section.Width = FindDimensionByNominal(material.Dimensions, leg.Width, 0);
        if (!leg.Height.IsEmpty()) section.Height = FindDimensionByNominal(material.Dimensions, leg.Height, 1);
    }
    return section;
}

std::optional<HeightRange> RVMEPJunctionObj::BodyHeights() const {
    const auto& v = m_path.vertices;
    // No range is returned without a two-vertex run, and none when any hull or height below fails;
    // a partial answer is never given.
    if (v.size() != 2) return std::nullopt;
    std::optional<HeightRange> range = SweptBodyHeights(
        m_properties.ProfileRotation,
        [&](const OutlineHull& hull, double rotation) { return PolylineBodyHeights(hull, rotation, v); });
    if (!range) return std::nullopt;
    // The loci at the centre and the leg ends lie in the bodies; the mirror
    // of a single leg's end marks a place, not a body.
    const RVPoint3D centre = GetCentre();
    for (const JunctionLeg& leg : m_legs) {
        const std::vector<RVPoint3D> line{centre, LegEnd(leg)};
        const SectionSize section = LegSection(leg);
        std::vector<std::pair<std::optional<OutlineHull>, double>> swept;
        // The leg's body hull uses the profile rotation. Its layers are swept unrotated, and only
        // layers with an ID other than -1 and a positive thickness count.
        if (DrawsBody(section)) {
            swept.emplace_back(BodyHull(section, m_properties.ProfileRotation), m_properties.ProfileRotation);
            // A drawn body without a hull leaves the heights unknown, while a layer without a hull
            // is simply skipped.
            if (!swept.back().first) return std::nullopt;
        }
        for (const InsulationLayer* layer : {&m_properties.Insulation, &m_properties.Lining})
            if (layer->ID != -1 && layer->Thickness > 0)
                if (auto hull = OutlineHull::Of(LayerOutline(LegLayer(*layer, section)))) swept.emplace_back(hull, 0);
        for (const auto& [hull, rotation] : swept) {
            const std::optional<HeightRange> heights = PolylineBodyHeights(*hull, rotation, line);
            if (!heights) return std::nullopt;
            range->Include(*heights);
        }
    }
    return range;
}

bool RVMEPJunctionObj::SetRadius(double radius, const NumberQuestion& question) {
    const auto& v = m_path.vertices;
    if (v.size() != 2) return false;
    // The radius cannot be less than half the run's outer width: a width of 300 gives a minimum of
    // 150.
    const double minimum = m_properties.StartSection.Width.Outer / 2;
    // A true result from ChooseJunctionRadius, or an answer still below the minimum, ends the call
    // with nothing changed.
    if (ChooseJunctionRadius(question, minimum, radius) || radius < minimum) return false;
    // Each run end moves by delta along the run, away from the centre. Ends (0,0,0) and (400,0,0)
    // taken from radius 200 to 250 become (-50,0,0) and (450,0,0).
    const double delta = radius - m_radius;
    if (std::abs(delta) < kDrawTolerance) return false;
    const RVVector3D u = Unit(Minus(v[1], v[0]));
    const RVTransformMatrix matrix = GetTransformMatrix();
    // How far each connection point moves, by its index: the run ends, then
    // the leg ends; a leg of its own length keeps its end.
    const auto shiftOf = [&](int32_t index) -> RVVector3D {
        // Shifts are turned into world directions because the connection points being matched are
        // in world coordinates.
        if (index == 0) return WorldDirection(matrix, {-u.x * delta, -u.y * delta, -u.z * delta});
        if (index == 1) return WorldDirection(matrix, {u.x * delta, u.y * delta, u.z * delta});
        const auto leg = static_cast<size_t>(index - 2);
        if (leg >= m_legs.size() || m_legs[leg].Length > 0) return {};
        const RVVector3D& d = m_legs[leg].Direction;
        return WorldDirection(matrix, {d.x * delta, d.y * delta, d.z * delta});
    };
    m_connectionPoints.clear();
    // Connection points are collected afresh so their indices line up with shiftOf before the
    // neighbours are found.
    CollectConnectionPoints();
    // Neighbours are moved first; when one cannot follow, the call returns before the junction's
    // own path is touched.
    if (!ShiftNeighbours(FindConnectedNeighbours(), shiftOf)) return false;

    RVPolygon3D run = m_path;
    run.vertices[0] = {v[0].x - u.x * delta, v[0].y - u.y * delta, v[0].z - u.z * delta};
    run.vertices[1] = {v[1].x + u.x * delta, v[1].y + u.y * delta, v[1].z + u.z * delta};
    // The object is recorded before its path is rewritten, and reset afterwards so it reads its
    // new path and properties again.
    UndoScope().RecordBeforeModify(m_handle);
    RewritePath(m_handle, run, false);
    m_properties.Radius = radius;
    ResetObject();
    return true;
}

}  // namespace RVFC::RVObjects

namespace Norvaskel {}  // namespace Norvaskel
