// Turning a finished line into components: one segment group for the line,
// and where its ends meet components of the discipline, the elbow,
// transition, junction or lengthened run that joins them. The whole
// completion is one undo step; a completion that cannot finish (the user
// cancels a prompt, or there is no room for a fitting) leaves nothing.
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "core/geometry/GeometryHelpers.h"
#include "core/host/Selection.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/FittingPrompts.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPSegmentGroupObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/path/RVPathObj.h"
#include "objects/components/ComponentToolDefaults.h"
#include "objects/components/LineJoinRules.h"
#include "objects/components/RVToolDefault3DLine_EventSink.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKLayerViews.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/PipingSettings.h"
#include "ui/dialogs/CRealDialog.h"

namespace RVFC::PluginSupport {

using Norvaskel::DeselectAll;
using Norvaskel::Discipline;
namespace {

using namespace Norvaskel;
using RVFC::RVObjects::RVMEPJunctionObj;
using RVFC::RVObjects::RVMEPSegmentGroupObj;
using RVFC::RVObjects::RVParametricObj;

// Radians to degrees; the taper length divides the chosen angle by it before tan.
constexpr double kDegrees = 180 / std::numbers::pi;
// Unit directions closer than this per coordinate are the same direction.
constexpr double kSameDirection = 0.1;
// A transition is made or changed only when its length changes by this.
constexpr double kLengthTolerance = 0.01;
// The sizes a fitting needs from the user are asked in the number dialog.
const RVFC::RVUI::DialogNumberQuestion kNumberDialog;

RVVector3D Sub(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
RVPoint3D Add(const RVPoint3D& a, const RVVector3D& v) { return {a.x + v.x, a.y + v.y, a.z + v.z}; }
RVVector3D Scale(const RVVector3D& v, double f) { return {v.x * f, v.y * f, v.z * f}; }
RVVector3D Neg(const RVVector3D& v) { return {-v.x, -v.y, -v.z}; }
double Length(const RVVector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// A zero vector comes back unchanged, so a degenerate run gets a zero direction rather than NaN
// components.
RVVector3D Unit(const RVVector3D& v) {
    const double l = Length(v);
    return l > 0 ? Scale(v, 1 / l) : v;
}
// Compares per coordinate, not by angle. Example: (0.995, 0.0998, 0) matches (1, 0, 0), while
// (0.8, 0.6, 0) does not, since x differs by 0.2.
bool SameDirection(const RVVector3D& a, const RVVector3D& b) {
    return std::abs(a.x - b.x) < kSameDirection && std::abs(a.y - b.y) < kSameDirection &&
           std::abs(a.z - b.z) < kSameDirection;
}
// Family and family type ids; no id reads as "0".
bool SameId(const TXString& a, const TXString& b) {
    // An empty id and "0" compare equal, and case is ignored.
    return (a.IsEmpty() ? TXString("0") : a).EqualNoCase(b.IsEmpty() ? TXString("0") : b);
}
bool SameSize(const DimensionRecord& a, const DimensionRecord& b) {
    // Sizes match only when outer, inner and thickness are exactly equal and the nominal names
    // match ignoring case.
    return a.Outer == b.Outer && a.Inner == b.Inner && a.Thickness == b.Thickness && a.Nominal.EqualNoCase(b.Nominal);
}

// A point of the neighbour's path in world coordinates.
RVPoint3D World(const ComponentConnection& c, const RVPoint3D& v, double elevation) {
    // The path vertex is lifted by the neighbour's layer elevation before the neighbour's matrix
    // maps it into world space.
    return c.Matrix.TransformPoint({v.x, v.y, v.z + elevation});
}

// The settings the new components' recalculation reads, made now when the
// document lacks them, so that they belong to the step that needs them.
void EnsureDisciplineSettings(Discipline discipline) {
    // Each settings object is constructed and dropped at the end of its statement; only its
    // construction is wanted. For kNone none is made, but the family types format is still read.
    if (discipline == Discipline::kPiping) PipingSettings settings;
    if (discipline == Discipline::kDucting) DuctSettings settings;
    if (discipline == Discipline::kElectrical) ElectricalSettings settings;
    (void)GetFamilyTypesFormat(discipline);
}

MEPComponentProperties PropertiesOf(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    MEPComponentProperties properties;
    // A handle that yields no component wrapper gives default properties.
    if (const auto wrapper = CreateMEPComponentObj(object, discipline, type)) wrapper->GetProperties(properties);
    return properties;
}

// The section of a transition at the end the run joins, of any other
// component its start section.
const SectionSize& JoinedSection(const ComponentConnection& c) {
    // A transition joined at its end (index 1) gives its end section. A transition joined at its
    // start, or any other kind, gives its start section.
    if (c.OtherComponentType == ComponentType::kTransition && c.OtherPointIndex == 1) return c.OtherEndSection;
    return c.OtherStartSection;
}
// The section of a transition at its other end.
const SectionSize& FarSection(const ComponentConnection& c) {
    // Index 1 gives the start section; any other index gives the end section.
    return c.OtherPointIndex == 1 ? c.OtherStartSection : c.OtherEndSection;
}

// A component's first or last end in world coordinates.
RVPoint3D JoinedEnd(RVHandle component, bool atEnd) {
    const std::vector<RVPoint3D> ends = ComponentEndPoints(component, ReadComponentPath(component));
    // Fewer than two end points give a default point, so two such reads produce a zero move in
    // AdjustTransition.
    if (ends.size() < 2) return {};
    return atEnd ? ends[1] : ends[0];
}

}  // namespace

void RVToolDefault3DLine_EventSink::OnComplete() {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Create MEP Component");
    bool created = false;
    // CreateComponents sets created only after every join and the run have succeeded.
    CreateComponents(created);
    // Without a kept result the step is rolled back: no partial run stays.
    step.SetCommit(created);
    step.End();
    // These are cleared whether or not the step was kept, so the next line starts with no profile
    // turn and no chosen hot spot.
    m_profileTurn = false;
    m_clockwise = false;
    m_currentHotSpot = -1;
}

RVHandle RVToolDefault3DLine_EventSink::MakePolygon(const std::vector<RVPoint3D>& worldPoints) const {
    // A new polygon is raised by the active layer's elevation.
    RVPolygon3D polygon;
    // m_elevation must already have been read by CreateComponents before any polygon is made.
    for (const RVPoint3D& p : worldPoints) polygon.vertices.push_back({p.x, p.y, p.z - m_elevation});
    return gSDK->CreatePolygon3D(polygon);
}

RVHandle RVToolDefault3DLine_EventSink::MakeComponent(const std::vector<RVPoint3D>& worldPoints,
                                                      const MEPComponentProperties& properties, double rotation) const {
    const RVHandle path = MakePolygon(worldPoints);
    if (!path) return nullptr;
    const CableCarrierData cableCarrier = m_cableCarrier;
    const RVHandle made = CreateMEPComponentOnPath(path, m_discipline, properties, rotation, cableCarrier);
    // When no component can be made on the path, the polygon is deleted so that no bare polygon
    // remains.
    if (!made) gSDK->DeleteObject(path, 0);
    return made;
}

void RVToolDefault3DLine_EventSink::CreateComponents(bool& created) {
    // Without a known object definition, or with fewer than two clicks, nothing is made and
    // created stays false.
    if (m_objectName.IsEmpty() || !gSDK->GetParametricDefinition(m_objectName, RVParametricDefinitionMode::kFind))
        return;
    if (GetToolPointsCount() < 2) return;
    // The settings are made inside the undo step, before any new component's recalculation reads
    // them.
    EnsureDisciplineSettings(m_discipline);
    const bool plan = gSDK->GetLayerProjection(gSDK->GetActiveLayer()) == RVProjection::kPlan;
    // This is the active layer's elevation, since no object is passed. Every conversion between
    // world and layer heights below uses it.
    m_elevation = gSDK->GetObjectLayerElevation(nullptr);

    RVPolygon3D reference = ClickedLine();
    const sHotSpotData* startSpot = StartHotSpot(plan, reference.vertices.front());
    // In plan, once a hot spot has been taken, the whole line is levelled to that hot spot's
    // height, expressed relative to the layer.
    if (plan && m_currentHotSpot >= 0 && startSpot)
        for (RVPoint3D& p : reference.vertices) p.z = startSpot->position.z - m_elevation;
    // An alignment that leaves fewer than two vertices ends the completion.
    if (!AlignLine(reference)) return;
    std::vector<RVPoint3D> world;
    for (const RVPoint3D& p : reference.vertices) world.push_back({p.x, p.y, p.z + m_elevation});
    // The run's ends, vector and direction are shared state. The connect steps move them as
    // fittings go in, and PlaceRun uses the moved values.
    m_runStart = world.front();
    m_runEnd = world.back();
    m_runVector = Sub(m_runEnd, m_runStart);
    m_runDirection = Unit(m_runVector);

    // The start connector's sizes are taken before the run's section is chosen from them.
    if (m_properties.InheritConnectorSettings && startSpot && startSpot->connector)
        InheritConnectorSettings(*startSpot);
    m_properties.ComponentType = ComponentType::kSegmentGroup;

    const std::optional<std::vector<ComponentConnection>> connections = FindLineNeighbours(world);
    // nullopt means the temporary run could not be made, so nothing is kept.
    if (!connections) return;
    const SectionSize runSection = ChooseRunSection();
    RunJoin join;
    // With no neighbours the tool's own rotation is carried. Otherwise it starts at 0 and
    // FollowNeighbourProfile may take a neighbour's rotation.
    join.CarriedRotation = connections->empty() ? m_properties.ProfileRotation : 0;
    for (const ComponentConnection& c : *connections) {
        // Connections are handled in order. Any false return (a cancelled prompt, or no room)
        // abandons the whole completion, and the rolled-back step removes what earlier connections
        // made.
        const bool done = c.OnRun ? ConnectMidRun(c, runSection) : ConnectEndToEnd(c, runSection, join);
        if (!done) return;
    }
    // CreateRun is false when a group of the same family was lengthened to take the line, so no
    // separate run is placed.
    if (join.CreateRun) PlaceRun(world, join);
    created = true;
}

RVPolygon3D RVToolDefault3DLine_EventSink::ClickedLine() {
    RVPolygon3D line;
    const int32_t n = GetToolPointsCount();
    for (int32_t i = 0; i < n; ++i) {
        RVPoint3D p;
        GetToolPt3D(i, p);
        line.vertices.push_back(p);
    }
    return line;
}

const sHotSpotData* RVToolDefault3DLine_EventSink::StartHotSpot(bool plan, const RVPoint3D& first) const {
    // In plan the hot spot the first click took; otherwise any at the
    // line's first point (the last one listed wins).
    if (plan && m_currentHotSpot >= 0) return m_hotSpots.GetHotSpotData(static_cast<size_t>(m_currentHotSpot));
    const RVPoint3D start = {first.x, first.y, first.z + m_elevation};
    const sHotSpotData* found = nullptr;
    for (size_t i = 0; i < m_hotSpots.size(); ++i) {
        const sHotSpotData* data = m_hotSpots.GetHotSpotData(i);
        // Later matches overwrite earlier ones, so the last hot spot within kConnectionTolerance
        // is returned.
        if (Length(Sub(data->position, start)) < kConnectionTolerance) found = data;
    }
    return found;
}

bool RVToolDefault3DLine_EventSink::AlignLine(RVPolygon3D& line) const {
    if (m_horizontalAlignment == LineAlignment::kCenter && m_verticalAlignment == LineAlignment::kCenter &&
        m_slope == 0)
        return true;
    // A centred line is not moved sideways, whatever offset was typed.
    const double side = m_horizontalAlignment == LineAlignment::kCenter ? 0 : m_totalHorizontalOffset;
    const double up = m_verticalAlignment == LineAlignment::kCenter ? 0 : m_totalVerticalOffset;
    line = OffsetPolyline3D(line, m_horizontalAlignment, side, m_verticalAlignment, up, m_slope);
    return line.vertices.size() >= 2;
}

std::optional<std::vector<ComponentConnection>> RVToolDefault3DLine_EventSink::FindLineNeighbours(
    const std::vector<RVPoint3D>& world) const {
    // A temporary run finds what the line's ends meet.
    const int32_t stateFlag = gSDK->GetToolStateFlag();
    // The tool state flag is cleared while the temporary run exists and is restored on both return
    // paths.
    gSDK->SetToolStateFlag(0);
    const RVHandle temporary = MakeComponent(world, m_properties);
    if (!temporary) {
        gSDK->SetToolStateFlag(stateFlag);
        return std::nullopt;
    }
    std::vector<ComponentConnection> connections;
    {
        // The wrapper is scoped so that it is destroyed before its object is deleted.
        const RVMEPSegmentGroupObj run(temporary, m_materials);
        connections = run.FindConnectedNeighbours();
    }
    gSDK->DeleteObject(temporary, 1);
    gSDK->SetToolStateFlag(stateFlag);
    return connections;
}

SectionSize RVToolDefault3DLine_EventSink::ChooseRunSection() {
    // A material the catalogue no longer lists gives way to its first.
    MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
    // The test checks the found record's dimensions, so a listed material with no sizes is
    // replaced as well. An empty catalogue leaves the material as it is.
    if (material.Dimensions.empty() && !m_materials.empty()) {
        material = m_materials.front();
        m_properties.Material = material.Name;
    }
    SectionSize runSection;
    // The width and height nominals in the properties are resolved to catalogue records of that
    // material.
    runSection.Width = FindDimensionByNominal(material.Dimensions, m_properties.Width, 0);
    runSection.Height = FindDimensionByNominal(material.Dimensions, m_properties.Height, 1);
    runSection.Shape = m_properties.StartSection.Shape;
    return runSection;
}

void RVToolDefault3DLine_EventSink::PlaceRun(std::vector<RVPoint3D> world, const RunJoin& join) {
    DeselectAll();
    // Only the ends are replaced, by the moved run ends; inner clicked vertices stay. This is how
    // fittings inserted at either end shorten or shift the run.
    world.front() = m_runStart;
    world.back() = m_runEnd;
    // Example: a clockwise turn with a carried rotation of 30 gives -90 + 30 = -60.
    double profileRotation = m_profileTurn ? (m_clockwise ? -90 : 90) : 0;
    profileRotation += join.CarriedRotation;
    MEPComponentProperties properties = m_properties;
    properties.ProfileRotation = profileRotation;
    properties.ComponentType = ComponentType::kSegmentGroup;
    (void)MakeComponent(world, properties, join.RunNotHorizontal ? join.StartAngle : 0);
}

void RVToolDefault3DLine_EventSink::InheritConnectorSettings(const sHotSpotData& start) {
    const auto connector = CreateMEPConnectorObj(start.connector);
    if (!connector) return;
    const MEPConnectorData data = connector->GetData();
    const MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
    // Sizes are matched in the current material's catalogue. A round section matches the diameter,
    // twice the connector's radius.
    const DimensionRecord w = FindDimensionBySize(material.Dimensions, data.Width, true);
    const DimensionRecord h = FindDimensionBySize(material.Dimensions, data.Height, false);
    const DimensionRecord r = FindDimensionBySize(material.Dimensions, 2 * data.Radius, true);
    // Piping keeps the tool's shape; other disciplines take the connector's shape.
    if (m_discipline != Discipline::kPiping) m_properties.StartSection.Shape = data.Shape;
    if (m_properties.StartSection.Shape == SectionShape::kRound) {
        // A size is taken only when a match has a positive inner size; otherwise the tool's size
        // stays.
        if (r.Inner > 0) {
            m_properties.StartSection.Width = r;
            m_properties.Width = r.Nominal;
        }
        // A round section takes no height.
        return;
    }
    if (w.Inner > 0) {
        m_properties.StartSection.Width = w;
        m_properties.Width = w.Nominal;
    }
    if (h.Inner > 0) {
        m_properties.Height = h.Nominal;
        m_properties.StartSection.Height = h;
    }
}

// The line ends on the middle of a neighbour. An existing junction gets the run as a new leg; any
// other neighbour is split by a new junction. Either way the run's joined end is pulled back by
// the junction's radius.
bool RVToolDefault3DLine_EventSink::ConnectMidRun(const ComponentConnection& c, const SectionSize& runSection) {
    // A neighbour path with fewer than two vertices is passed over, not failed.
    if (c.Path.vertices.size() < 2) return true;
    const double elevation = gSDK->GetObjectLayerElevation(c.Other);
    const RVPoint3D a0 = World(c, c.Path.vertices[0], elevation);
    const RVPoint3D a1 = World(c, c.Path.vertices[1], elevation);
    // z is the neighbour's direction along its first segment, and a new junction is laid along it.
    const RVVector3D z = Unit(Sub(a1, a0));
    const bool atEnd = c.OwnPointIndex == 1;
    const RVPoint3D p = atEnd ? m_runEnd : m_runStart;
    // The leg points from the junction into the run: along the run at its start, reversed at its
    // end.
    const RVVector3D legDirection = atEnd ? Neg(m_runDirection) : m_runDirection;
    JunctionLeg leg;
    leg.Direction = legDirection;
    leg.Width = m_properties.Width;
    leg.Height = m_properties.Height;
    leg.Shape = m_properties.StartSection.Shape;
    leg.HasOwnSection = 1;
    // A recording scope within the command's step. Each neighbour is recorded before it changes,
    // so that undo restores it.
    const UndoScope record;

    double r = 0;
    if (c.OtherComponentType == ComponentType::kJunction) {
        record.RecordBeforeModify(c.Other);
        RVMEPJunctionObj junction(c.Other);
        std::vector<JunctionLeg> legs;
        (void)junction.ReadLegs(legs);
        // The existing junction's radius is read and later used to pull the run back.
        r = junction.GetRadius();
        legs.push_back(leg);
        junction.WriteLegs(legs);
        gSDK->ResetObject(c.Other);
    } else {
        // A true return means no radius was chosen, and the completion stops.
        if (ChooseJunctionRadius(kNumberDialog, runSection.Width.Outer, r)) return false;
        // The junction must lie inside the run it splits, and the new run
        // must be longer than the radius it is pulled back by.
        if (Length(Sub(p, a0)) <= r || Length(Sub(a1, p)) <= r || Length(m_runVector) <= r) {
            ShowNoRoomForObjectsAlert();
            return false;
        }
        // The new junction and the split-off rest copy the neighbour's properties; only the
        // component type differs.
        MEPComponentProperties properties = PropertiesOf(c.Other);
        properties.ComponentType = ComponentType::kJunction;
        // Example: with radius 50 the junction runs from 50 before p to 50 after p along the
        // neighbour.
        const RVHandle junction = MakeComponent({Add(p, Scale(z, -r)), Add(p, Scale(z, r))}, properties);
        if (junction) {
            gSDK->SetObjectSelected(junction, 0);
            RVMEPJunctionObj wrapper(junction);
            std::vector<JunctionLeg> legs;
            (void)wrapper.ReadLegs(legs);
            legs.push_back(leg);
            wrapper.WriteLegs(legs);
            gSDK->ResetObject(junction);
            record.RecordBeforeModify(c.Other);
            RVMEPSegmentGroupObj neighbour(c.Other, m_materials);
            // The neighbour is shortened by the distance from a1 back to the junction's start, so
            // it ends where the junction begins. A failure here abandons the completion.
            if (!neighbour.ExtendEnd(-Length(Sub(a1, Add(p, Scale(z, -r)))), true)) return false;
            properties.ComponentType = ComponentType::kSegmentGroup;
            // The remainder, from the junction's far end to the old second vertex, becomes a new
            // segment group.
            const RVHandle rest = MakeComponent({Add(p, Scale(z, r)), a1}, properties);
            if (rest) gSDK->SetObjectSelected(rest, 0);
        }
    }
    // Example: with r = 50, a run end 1000 along the run moves back to 950. A start moves forward
    // by 50 instead.
    if (atEnd)
        m_runEnd = Add(m_runEnd, Scale(m_runDirection, -r));
    else
        m_runStart = Add(m_runStart, Scale(m_runDirection, r));
    return true;
}

// Carries out one end's plan in a fixed order: resize a neighbouring transition, insert an elbow,
// insert a transition, then write the family ids and move a group's end.
bool RVToolDefault3DLine_EventSink::ConnectEndToEnd(const ComponentConnection& c, const SectionSize& runSection,
                                                    RunJoin& join) {
    if (c.Path.vertices.size() < 2) return true;
    // This must run first, because the profile, the turn test and the elbow all read the neighbour
    // vectors it sets.
    ReadNeighbourSegment(c);
    const RVParametricObj neighbour(c.Other);
    FollowNeighbourProfile(c, neighbour, join);

    // Ids read "0" when missing, on both sides.
    const bool sameFamily = SameId(neighbour.Get(SharedParam::kFamily), m_properties.Family) &&
                            SameId(neighbour.Get(SharedParam::kFamilyType), m_properties.FamilyType);
    // A run that continues the neighbour, or goes back along it, is no turn.
    const bool turn = !SameDirection(m_runDirection, m_neighbourDirection) &&
                      !SameDirection(m_runDirection, Neg(m_neighbourDirection));
    // SizeDiffers compares widths only; heights do not decide the plan.
    const EndJoinPlan plan = PlanEndJoin({.NeighbourIsTransition = c.OtherComponentType == ComponentType::kTransition,
                                          .NeighbourIsGroup = c.OtherComponentType == ComponentType::kSegmentGroup,
                                          .SizeDiffers = !SameSize(runSection.Width, JoinedSection(c).Width),
                                          .Turn = turn,
                                          .SameFamily = sameFamily});
    const UndoScope record;
    if (plan.AdjustTransition) {
        record.RecordBeforeModify(c.Other);
        if (!AdjustTransition(c, runSection)) return false;
    }
    if (plan.InsertElbow) {
        // The last argument, true for any neighbour but a segment group, chooses how the elbow's
        // path is laid.
        join.CreateRun = InsertElbow(c, JoinedSection(c), join.CarriedRotation,
                                     c.OtherComponentType != ComponentType::kSegmentGroup);
        if (!join.CreateRun) return false;
    }
    // A group that took the line at an earlier end ends the joins here.
    if (!join.CreateRun) return true;
    if (plan.InsertTransition) {
        join.CreateRun = InsertTransition(runSection, m_properties.Width, m_properties.Height, c);
        if (!join.CreateRun) return false;
    }
    if (!plan.MeetsGroup) return true;
    // Missing ids are written as "0" so that the run matches the group it meets.
    if (m_properties.FamilyType.IsEmpty()) m_properties.FamilyType = "0";
    if (m_properties.Family.IsEmpty()) m_properties.Family = "0";
    if (plan.Group == EndJoinPlan::GroupEnd::kKept) return true;
    record.RecordBeforeModify(c.Other);
    RVMEPSegmentGroupObj group(c.Other, m_materials);
    // Example: a turn at the group's end with a radius of 100 moves that end by -100.
    const double distance = GroupEndMove(turn, c.OtherPointIndex, m_properties.Radius, Length(m_runVector));
    const bool moved = group.ExtendEnd(distance, c.OtherPointIndex == 1);
    // A failed pull-back fails the completion. A failed lengthening only keeps the separate run.
    if (plan.Group == EndJoinPlan::GroupEnd::kPulledBack) return moved;
    if (moved) join.CreateRun = false;
    return true;
}

void RVToolDefault3DLine_EventSink::ReadNeighbourSegment(const ComponentConnection& c) {
    const std::vector<RVPoint3D>& v = c.Path.vertices;
    const double elevation = gSDK->GetObjectLayerElevation(c.Other);
    // The neighbour's segment at the end the run joins, pointing from the
    // neighbour's start towards its end.
    const bool joinedAtStart = c.OtherPointIndex == 0;
    // At the start this is the first two vertices, otherwise the last two. The direction therefore
    // always follows the neighbour's own path order.
    m_neighbourStart = World(c, joinedAtStart ? v[0] : v[v.size() - 2], elevation);
    m_neighbourEnd = World(c, joinedAtStart ? v[1] : v.back(), elevation);
    if (c.OtherPointIndex >= 2) {
        // A junction's leg: from the junction's middle to the leg's point.
        const RVPoint3D a = m_neighbourStart;
        const RVPoint3D b = m_neighbourEnd;
        m_neighbourStart = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        std::vector<RVPoint3D> points;
        if (const auto wrapper = CreateMEPComponentObj(c.Other, discipline, type)) wrapper->GetConnectionPoints(points);
        // When the wrapper lists no such point, the leg's end stays at the segment's end.
        if (static_cast<size_t>(c.OtherPointIndex) < points.size())
            m_neighbourEnd = points[static_cast<size_t>(c.OtherPointIndex)];
    }
    m_neighbourVector = Sub(m_neighbourEnd, m_neighbourStart);
    m_neighbourDirection = Unit(m_neighbourVector);
}

void RVToolDefault3DLine_EventSink::FollowNeighbourProfile(const ComponentConnection& c,
                                                           const RVParametricObj& neighbour, RunJoin& join) {
    bool neighbourUp = false;
    bool neighbourDown = false;
    const bool neighbourNotHorizontal = CheckVerticalDirection(m_neighbourDirection, neighbourUp, neighbourDown, 1);
    bool runUp = false;
    bool runDown = false;
    join.RunNotHorizontal = CheckVerticalDirection(m_runDirection, runUp, runDown, 1);

    // A neighbour with a profile rotation passes it on to the run and elbow. Otherwise the carried
    // value stays as it was.
    if (neighbour.Has(SharedParam::kProfileRotation))
        join.CarriedRotation = neighbour.Get(SharedParam::kProfileRotation);
    // A run that is not horizontal records the neighbour's plan angle, which PlaceRun uses as the
    // run's rotation.
    if (join.RunNotHorizontal) join.StartAngle = SignedAngleToX(m_neighbourDirection);
    // A profile turn is considered only for a level run that leaves a non-horizontal neighbour in
    // another direction.
    if (!neighbourNotHorizontal || join.RunNotHorizontal || SameDirection(m_neighbourDirection, m_runDirection)) return;
    if (const std::optional<bool> clockwise = ProfileTurnClockwise(c.Matrix, neighbourDown, m_runDirection)) {
        // The turn is stored on the sink, so it rotates this completion's elbows and run until
        // OnComplete clears it.
        m_profileTurn = true;
        m_clockwise = *clockwise;
    }
}

bool RVToolDefault3DLine_EventSink::InsertElbow(const ComponentConnection& c, const SectionSize& neighbourSection,
                                                double carriedRotation, bool notSegmentGroup) {
    double r = m_properties.Radius;
    // A true return means cancel; the completion stops.
    if (ChooseElbowRadius(kNumberDialog, neighbourSection.Width.Outer, r)) return false;
    m_properties.Radius = r;
    // The run must be longer than r. A segment group neighbour must be as well, since it is pulled
    // back by r afterwards; other neighbours are not checked.
    if ((!notSegmentGroup && !(Length(m_neighbourVector) > r)) || !(Length(m_runVector) > r)) {
        ShowNoRoomForObjectsAlert();
        return false;
    }
    const bool atEnd = c.OwnPointIndex == 1;
    RVPoint3D& p = atEnd ? m_runEnd : m_runStart;
    RVPoint3D& q = atEnd ? m_runStart : m_runEnd;
    // o points out of the neighbour at the joined end: its direction at any index but 0, reversed
    // at its start.
    const RVVector3D o = c.OtherPointIndex != 0 ? m_neighbourDirection : Neg(m_neighbourDirection);
    const RVVector3D g = atEnd ? Neg(m_runDirection) : m_runDirection;
    std::vector<RVPoint3D> path;
    if (!notSegmentGroup) {
        // For a group neighbour the elbow runs from r back inside the group, through the join
        // point, to r along the run. The run's joined end moves to the elbow's end.
        path = {Add(p, Scale(o, -r)), p, Add(p, Scale(g, r))};
        p = path.back();
    } else {
        // For other neighbours the elbow starts at the join point and turns r further out along o.
        // The run's far end shifts by o·r, and its joined end becomes the elbow's end.
        const RVPoint3D corner = Add(p, Scale(o, r));
        path = {p, corner, Add(corner, Scale(g, r))};
        p = path.back();
        q = Add(q, Scale(o, r));
    }
    m_runVector = Sub(m_runEnd, m_runStart);
    double rotation = carriedRotation;
    if (m_profileTurn) rotation += m_clockwise ? -90 : 90;
    MEPComponentProperties properties = m_properties;
    // The elbow takes the neighbour's section; any transition that follows adapts it to the run's
    // size.
    properties.Width = neighbourSection.Width.Nominal;
    properties.Height = neighbourSection.Height.Nominal;
    properties.ProfileRotation = rotation;
    properties.ComponentType = ComponentType::kElbow;
    (void)MakeComponent(path, properties);
    return true;
}

bool RVToolDefault3DLine_EventSink::InsertTransition(const SectionSize& runSection, const TXString& width,
                                                     const TXString& height, const ComponentConnection& c) {
    const SectionSize& s = JoinedSection(c);
    // The taper length is half the outer-width difference over tan(angle). Example: outers 300 and
    // 200 at 15 degrees give 50 / 0.268, about 187.
    const double half = std::abs(runSection.Width.Outer - s.Width.Outer) / 2;
    // Sizes of one outer width need no taper.
    if (half <= 0) return true;
    double angle = 0;
    // A true return means cancel; the completion stops.
    if (ChooseTaperAngle(kNumberDialog, m_discipline, m_properties.TaperAngle, angle)) return false;
    const double length = half / std::tan(angle / kDegrees);
    if (!(Length(m_runVector) > length)) {
        ShowNoRoomForObjectsAlert();
        return false;
    }
    const bool atEnd = c.OwnPointIndex == 1;
    const RVPoint3D p = atEnd ? m_runEnd : m_runStart;
    // Both run ends slide away from the neighbour by the taper length, so the run keeps its
    // length. The transition fills the freed space from the join point.
    const RVVector3D step = Scale(m_runDirection, atEnd ? -length : length);
    m_runStart = Add(m_runStart, step);
    m_runEnd = Add(m_runEnd, step);
    m_runVector = Sub(m_runEnd, m_runStart);
    MEPComponentProperties properties = m_properties;
    // The transition starts with the neighbour's section and ends with the run's nominal sizes and
    // shape.
    properties.Width = s.Width.Nominal;
    properties.Height = s.Height.Nominal;
    properties.EndSection.Shape = m_properties.StartSection.Shape;
    properties.StartSection.Shape = s.Shape;
    properties.EndWidth = width;
    properties.EndHeight = height;
    properties.ComponentType = ComponentType::kTransition;
    (void)MakeComponent({p, Add(p, step)}, properties);
    return true;
}

bool RVToolDefault3DLine_EventSink::AdjustTransition(const ComponentConnection& c, const SectionSize& runSection) {
    // The end the run joins takes the run's size.
    const bool atEnd = c.OtherPointIndex == 1;
    // At the transition's end only the end size changes; at its start the component's size is set.
    const bool sized = atEnd ? SetTransitionEndSize(c.Other, m_properties.Width, m_properties.Height)
                             : SetComponentSize(c.Other, m_properties.Width, m_properties.Height);
    if (!sized) return false;
    // The taper is measured between the far end, which keeps its size, and the run's outer width.
    const double half = std::abs(runSection.Width.Outer - FarSection(c).Width.Outer) / 2;
    double angle = 0;
    // When widths match or the angle prompt is cancelled, the new size stays and the length is
    // left alone.
    if (half > 0 && !ChooseTaperAngle(kNumberDialog, m_discipline, m_properties.TaperAngle, angle)) {
        const double length = half / std::tan(angle / kDegrees);
        // A length within kLengthTolerance of the neighbour's current segment is left unchanged.
        if (std::abs(Length(m_neighbourVector) - length) >= kLengthTolerance) {
            // The transition decides which of its ends moves (what is joined
            // at its far end follows, or stays and the joined end moves);
            // the run goes where the joined end now is.
            const RVPoint3D before = JoinedEnd(c.Other, atEnd);
            RVFC::RVObjects::RVMEPTransitionObj transition(c.Other, m_materials);
            // Only a successful length change moves the run, by exactly how far the joined end
            // moved.
            if (transition.SetLength(length, kNumberDialog)) {
                const RVVector3D move = Sub(JoinedEnd(c.Other, atEnd), before);
                m_runStart = Add(m_runStart, move);
                m_runEnd = Add(m_runEnd, move);
                m_runVector = Sub(m_runEnd, m_runStart);
            }
        }
    }
    // The transition is reset after the size change, whether or not its length changed.
    gSDK->ResetObject(c.Other);
    return true;
}

}  // namespace RVFC::PluginSupport
