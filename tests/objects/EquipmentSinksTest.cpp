/*
 * Checks the parametric event sinks of MEP equipment through the test engine. It covers how an
 * inline accessory turns to lie along a placeholder run it is dragged onto, the type flags and
 * tool names each kind reports, the fixed replies to style and special-edit events, and when an
 * object copies its connectors from its symbol. The fixture builds equipment whose profile group
 * holds connectors from Port values, and Axis reads the first two connector positions back to
 * measure how an accessory lies. Drags, edits and tool placement go through the engine; some tests
 * call a sink directly, setting its current object inside a HostCall first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ConnectorData.h"
#include "core/records/SharedParams.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

// One connector to build, defaulting to a non-primary, untilted duct connector at the origin.
struct Port {
    ConnectorKind kind = ConnectorKind::kDuct;
    RVPoint3D at;
    double tilt = 0;  // degrees about the x axis: turns the connector's direction
    bool primary = false;
};

class EquipmentSinksTest : public ModuleFixture {
protected:
    // Places the connector at port.at, then rotates it by tilt about the x axis through that same
    // point, so tilt changes its direction without moving it. It returns the object id so the
    // helper can also give symbol definitions connectors.
    StandIn::ObjectId Connector(StandIn::ObjectId container, const Port& port) {
        const TXString name = ConnectorObjectName(port.kind);
        engine.Parametrics().EnsureDefinition(doc(), name);
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), name, container);
        RVTransformMatrix placement = StandIn::PlacementAt(port.at, 0);
        placement.RotateAboutPoint(port.tilt, 0, 0, port.at);
        doc().Edit(id)->matrix = placement;
        EXPECT_TRUE(RVParametricObj(handle(id)).Set(ConnectorParam::kPrimary, port.primary));
        return id;
    }

    // Equipment of the type at `at` whose connector group holds the ports.
    RVHandle Equipment(const TXString& type, const RVPoint3D& at, const std::vector<Port>& ports) {
        engine.Parametrics().EnsureDefinition(doc(), type);
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), type, doc().ActiveLayer());
        // The equipment itself is placed at `at` with no rotation, so its axis comes only from its
        // connector positions.
        doc().Edit(id)->matrix = StandIn::PlacementAt(at, 0);
        const RVHandle group = gSDK->CreateEmptyGroup();
        for (const Port& p : ports) Connector(engine.Resolve(group), p);
        gSDK->SetParametricProfileGroup(handle(id), group);
        return handle(id);
    }

    // An inline duct accessory along x: two duct connectors facing the same way.
    RVHandle DuctAccessory(const RVPoint3D& at, std::vector<Port> extra = {}) {
        // The two inline connectors sit 200 apart along x, so an unturned accessory has Axis (1,
        // 0, 0). Extra ports are appended after them, so they never become the first two
        // connectors that Axis measures.
        std::vector<Port> ports{{.at = {-100, 0, 0}}, {.at = {100, 0, 0}}};
        ports.insert(ports.end(), extra.begin(), extra.end());
        return Equipment("NK_DuctAccessory", at, ports);
    }

    // Creates a placeholder of the given discipline along an open 3D polygon through the points,
    // ducting by default.
    RVHandle Placeholder(std::vector<RVPoint3D> points, Discipline discipline = Discipline::kDucting) {
        return CreateMEPPlaceholderOnPath(gSDK->CreatePolygon3D({std::move(points), false}), discipline);
    }

    // The plan direction from the first connector of the accessory to its second.
    RVVector3D Axis(RVHandle equipment) {
        std::vector<MEPConnectorData> data;
        EXPECT_TRUE(RVMEPEquipmentObj(equipment).GetConnectorData(data, Discipline::kNone));
        // Fewer than two connectors gives a zero vector instead of dividing by a missing length.
        if (data.size() < 2) return {};
        const RVPoint3D a = data[0].Position;
        const RVPoint3D b = data[1].Position;
        // For connectors at (-100, 0, 0) and (100, 0, 0), the length is 200 and the result is (1,
        // 0, 0).
        const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
        return {(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length};
    }

    // Returns whether the engine carried out the drag of the object by the vector.
    bool Drag(RVHandle object, const RVVector3D& by) { return engine.Parametrics().Drag(engine.Resolve(object), by); }

    template <class Sink>
    Sink* SinkOf(RVHandle object) {
        // GuardedTarget unwraps the sink the engine holds for the object before the downcast, so
        // the result is null when that sink is not a Sink.
        return dynamic_cast<Sink*>(RVFC::GuardedTarget(engine.Parametrics().SinkOf(engine.Resolve(object))));
    }
};

// Compares the vectors component by component within 1e-9, so a vector pointing the opposite way
// fails.
void ExpectDirection(const RVVector3D& actual, const RVVector3D& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// A run along y through the origin and an accessory 600 to its right. Dragging by -600 ends over
// the run, where the accessory turns to (0, 1, 0) and stays at (0, 0). A single UndoLast restores
// the x axis, so the move and the turn form one step.
TEST_F(EquipmentSinksTest, AnAccessoryDraggedOntoAPlaceholderTurnsToLieAlongIt) {
    Placeholder({{0, -1000, 0}, {0, 1000, 0}});
    const RVHandle accessory = DuctAccessory({600, 0, 0});
    ExpectDirection(Axis(accessory), {1, 0, 0});
    ASSERT_TRUE(Drag(accessory, {-600, 0, 0}));
    ExpectDirection(Axis(accessory), {0, 1, 0});
    // The move places it where the drag ended; the turn keeps it there.
    const RVPoint3D at = RVParametricObj(accessory).GetTransformMatrix().offset;
    EXPECT_NEAR(at.x, 0, 1e-9);
    EXPECT_NEAR(at.y, 0, 1e-9);
    EXPECT_TRUE(engine.Undo().UndoLast());
    ExpectDirection(Axis(accessory), {1, 0, 0});
}

// Each run is a placeholder 2000 long through (0, y) in one plan direction, and an accessory 3000
// further along y is dragged onto its middle. The axis must match the normalized run, keeping its
// sign: (1, 1, 0) gives about (0.7071, 0.7071, 0), and the run toward -y gives (0, -1, 0). row3
// must stay (0, 0, 1), so the accessory never tilts out of plan.
TEST_F(EquipmentSinksTest, AnAccessoryTurnsOntoARunOfAnyPlanDirectionAndStaysUpright) {
    const RVVector3D runs[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, -1, 0}, {-1, 0.5, 0}};
    double y = 0;
    for (const RVVector3D& run : runs) {
        SCOPED_TRACE(testing::Message() << run.x << ", " << run.y);
        // Each case moves 10000 further along y, so runs from different cases never meet.
        y += 10000;
        Placeholder({{-1000 * run.x, y - 1000 * run.y, 0}, {1000 * run.x, y + 1000 * run.y, 0}});
        const RVHandle accessory = DuctAccessory({0, y + 3000, 0});
        ASSERT_TRUE(Drag(accessory, {0, -3000, 0}));
        const double length = std::hypot(run.x, run.y);
        ExpectDirection(Axis(accessory), {run.x / length, run.y / length, 0});
        ExpectDirection(RVParametricObj(accessory).GetTransformMatrix().row3, {0, 0, 1});
    }
}

// Two accessories of one type share a single sink, as the ASSERT_EQ checks. Once the drag has
// turned the first, moved events sent straight to that sink must turn neither object. The turn
// therefore belongs to the drag that produced it and is not replayed by later moves.
TEST_F(EquipmentSinksTest, TheTurnOfADragIsSpentOnTheMoveThatEndsIt) {
    Placeholder({{0, -1000, 0}, {0, 1000, 0}});
    const RVHandle dragged = DuctAccessory({600, 0, 0});
    const RVHandle other = DuctAccessory({5000, 0, 0});
    ASSERT_TRUE(Drag(dragged, {-600, 0, 0}));
    ExpectDirection(Axis(dragged), {0, 1, 0});
    // The host moves them again some other way: both keep how they lie.
    auto* sink = SinkOf<MEPAccessory_EventSink>(dragged);
    ASSERT_EQ(sink, SinkOf<MEPAccessory_EventSink>(other));
    for (const RVHandle moved : {other, dragged}) {
        const StandIn::HostCall call(engine.Parametrics());
        // A shared sink works on whichever object was set last, so the current object must be set
        // before each event.
        sink->SetCurrentObject(moved);
        sink->OnObjectStateChange({RVObjectStateKind::kMoved, {}});
    }
    ExpectDirection(Axis(dragged), {0, 1, 0});
    ExpectDirection(Axis(other), {1, 0, 0});
}

TEST_F(EquipmentSinksTest, AnAccessoryAlreadyTurnedIsTurnedFromHowItLies) {
    // Turned a quarter already: its axis runs along y, and the run along x
    // takes it back to x.
    Placeholder({{-1000, 0, 0}, {1000, 0, 0}});
    const RVHandle accessory = DuctAccessory({0, 600, 0});
    RVTransformMatrix turned = RVParametricObj(accessory).GetTransformMatrix();
    // Rotates 90 degrees about z through the object's own origin, so its axis goes from x to y
    // without moving it.
    turned.RotateAboutPoint(0, 0, 90, turned.offset);
    RVParametricObj(accessory).SetTransformMatrix(turned);
    ExpectDirection(Axis(accessory), {0, 1, 0});
    ASSERT_TRUE(Drag(accessory, {0, -600, 0}));
    const RVVector3D axis = Axis(accessory);
    // Only the line is checked, not the sign: the turn from y onto the x run may leave it facing
    // +x or -x.
    EXPECT_NEAR(std::abs(axis.x), 1, 1e-9);
    EXPECT_NEAR(axis.y, 0, 1e-9);
    // A second drag along the same run keeps the way it lies.
    ASSERT_TRUE(Drag(accessory, {300, 0, 0}));
    // The second drag must leave the axis exactly as the first drag set it, without flipping it.
    ExpectDirection(Axis(accessory), axis);
}

// In these cases a drag turns the accessory only where the placeholder's discipline matches a pair
// of its connectors facing the same way. Empty space, a pipe run under duct connectors, a single
// duct connector, or a second connector tilted 90 degrees all leave it as it was. A pipe run still
// turns an accessory whose two pipe connectors sit beside a duct one.
TEST_F(EquipmentSinksTest, OnlyAPlaceholderOfAKindItHasConnectorsForTurnsAnAccessory) {
    const struct {
        const char* what;
        Discipline placeholderDiscipline;  // none: no placeholder, only empty space
        std::vector<Port> ports;
        bool aligned;
    } cases[] = {
        {"empty space", Discipline::kNone, {{.at = {-100, 0, 0}}, {.at = {100, 0, 0}}}, false},
        {"a pipe run under duct connectors", Discipline::kPiping, {{.at = {-100, 0, 0}}, {.at = {100, 0, 0}}}, false},
        {"a duct run under duct connectors", Discipline::kDucting, {{.at = {-100, 0, 0}}, {.at = {100, 0, 0}}}, true},
        {"a duct run under one duct connector", Discipline::kDucting, {{.at = {-100, 0, 0}}}, false},
        {"a duct run under connectors facing apart",
         Discipline::kDucting,
         {{.at = {-100, 0, 0}}, {.at = {100, 0, 0}, .tilt = 90}},
         false},
        {"a pipe run under pipe connectors beside a duct one",
         Discipline::kPiping,
         {{.at = {0, 0, 0}},
          {.kind = ConnectorKind::kPipe, .at = {-100, 0, 0}},
          {.kind = ConnectorKind::kPipe, .at = {100, 0, 0}}},
         true},
    };
    double x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on a spot of its own.
        x += 10000;
        if (c.placeholderDiscipline != Discipline::kNone)
            Placeholder({{x, -1000, 0}, {x, 1000, 0}}, c.placeholderDiscipline);
        const RVHandle accessory =
            Equipment(c.ports.size() > 2 ? "NK_PipeAccessory" : "NK_DuctAccessory", {x + 600, 3000, 0}, c.ports);
        const RVTransformMatrix before = RVParametricObj(accessory).GetTransformMatrix();
        // The drag ends at (x, 0), the middle of the placeholder when there is one.
        ASSERT_TRUE(Drag(accessory, {-600, -3000, 0}));
        const RVTransformMatrix after = RVParametricObj(accessory).GetTransformMatrix();
        // Only the first two matrix rows are compared: aligned cases must change them, and the
        // others must keep them.
        EXPECT_EQ(after.row1 == before.row1 && after.row2 == before.row2, !c.aligned);
    }
}

// Two drags that end over something other than a run placeholder: over the accessory itself after
// a 10-unit drag, and over a duct component segment with component type "1". In both, the first
// matrix row must stay as it was.
TEST_F(EquipmentSinksTest, AnAccessoryOverItselfOrARunSegmentIsLeftAlone) {
    const RVHandle accessory = DuctAccessory({0, 0, 0});
    {
        const StandIn::HostCall call(engine.Parametrics());
        // The reset happens inside a HostCall, before the baseline matrix is taken.
        gSDK->ResetObject(accessory);
    }
    const RVTransformMatrix before = RVParametricObj(accessory).GetTransformMatrix();
    // A short drag ends with the cursor still over the accessory.
    ASSERT_EQ(engine.Tools().ObjectAt({10, 0, 0}), engine.Resolve(accessory));
    ASSERT_TRUE(Drag(accessory, {10, 0, 0}));
    EXPECT_EQ(RVParametricObj(accessory).GetTransformMatrix().row1, before.row1);

    const RVHandle path = gSDK->CreatePolygon3D({{{2000, -1000, 0}, {2000, 1000, 0}}, false});
    const RVHandle segment = gSDK->CreateParametricOnPath("NK_DuctComponent", path, nullptr);
    EXPECT_TRUE(RVParametricObj(segment).Set(SharedParam::kComponentType, "1"));
    ASSERT_EQ(engine.Tools().ObjectAt({2000, 0, 0}), engine.Resolve(segment));
    // From x 10, a move of 1990 ends at x 2000, over the middle of the segment, which the ASSERT
    // above checks is what lies there.
    ASSERT_TRUE(Drag(accessory, {1990, 0, 0}));
    EXPECT_EQ(RVParametricObj(accessory).GetTransformMatrix().row1, before.row1);
}

TEST_F(EquipmentSinksTest, OnlyAccessoriesDeclareThemselvesInline) {
    const struct {
        const char* type;
        bool accessory;
    } cases[] = {{"NK_DuctAccessory", true},
                 {"NK_PipeAccessory", true},
                 {"NK_MechanicalEquipment", false},
                 {"NK_PlumbingFixture", false},
                 {"NK_AirTerminal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const StandIn::ParametricType* type = engine.Parametrics().FindType(c.type);
        ASSERT_NE(type, nullptr);
        // Pins the type's extended values: flag 50 false and flag 47 present only for the two
        // accessory types, flag 49 true for all five, and byte 81 equal to 2.
        EXPECT_EQ(type->extendedFlags.at(50), !c.accessory);
        EXPECT_EQ(type->extendedFlags.contains(47), c.accessory);
        EXPECT_TRUE(type->extendedFlags.at(49));
        EXPECT_EQ(type->extendedBytes.at(81), 2);
    }
}

// Each kind's sink reports the listed tool name, and SpecialEdit returns 0 while rewriting an
// answer that starts at 7. Accessories leave it at 7, mechanical equipment and plumbing fixtures
// set 0, and air terminals set 5.
TEST_F(EquipmentSinksTest, EachSinkNamesItsToolAndAnswersTheSpecialEdit) {
    const struct {
        const char* type;
        const char* tool;
        int32_t answer;  // to a host answer of 7
    } cases[] = {{"NK_DuctAccessory", "tz_DuctAccessory TOOL", 7},
                 {"NK_PipeAccessory", "tz_PipeAccessory TOOL", 7},
                 {"NK_MechanicalEquipment", "tz_MechanicalEquipment TOOL", 0},
                 {"NK_PlumbingFixture", "tz_PlumbingFixture TOOL", 0},
                 {"NK_AirTerminal", "tz_Air Terminal Tool", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Placed at the default point with no connectors; only the sink is examined.
        const RVHandle object = Equipment(c.type, {}, {});
        IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(object));
        ASSERT_NE(sink, nullptr);
        EXPECT_EQ(sink->GetToolUniversalName(), TXString(c.tool));
        int32_t answer = 7;
        EXPECT_EQ(engine.Parametrics().SpecialEdit(engine.Resolve(object), answer), 0);
        EXPECT_EQ(answer, c.answer);
    }
}

// Sinks built directly with a null argument and Discipline::kNone report an empty tool name and
// return 0 from OnRecalculate. The unassigned connector count, written as 9 on an object with one
// connector, must survive a created event and a recalculation from both sinks.
TEST_F(EquipmentSinksTest, AFamilySinkOfNoKindNamesNoToolAndRecalculatesNothing) {
    const RVHandle object = Equipment("NK_DuctAccessory", {}, {{.at = {-100, 0, 0}}});
    EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kNumUnassignedConnectors, 9));
    MEPAccessory_EventSink accessory(nullptr, Discipline::kNone);
    MEPFixture_EventSink fixture(nullptr, Discipline::kNone);
    for (IParametricEventSink* sink : std::vector<IParametricEventSink*>{&accessory, &fixture}) {
        EXPECT_TRUE(sink->GetToolUniversalName().IsEmpty());
        sink->SetCurrentObject(object);
        sink->OnObjectStateChange({RVObjectStateKind::kCreated, {}});
        const StandIn::HostCall call(engine.Parametrics());
        EXPECT_EQ(sink->OnRecalculate(), 0);
    }
    EXPECT_EQ(RVParametricObj(object).Get(SharedParam::kNumUnassignedConnectors), 9);
}

// For an accessory and an air terminal, StyleEvent returns 0 on create, -10 on edit, and 8 on
// update, message 64 and init parameters. The Symbol parameter's style mode is 1, while Flow and
// __Version report 2.
TEST_F(EquipmentSinksTest, TheStyleEventsMarkWhatAStyleSetsAndGiveTheFixedReplies) {
    for (const char* type : {"NK_DuctAccessory", "NK_AirTerminal"}) {
        SCOPED_TRACE(type);
        const RVHandle object = Equipment(type, {}, {});
        const StandIn::ObjectId id = engine.Resolve(object);
        EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kCreate), 0);
        EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kEdit), -10);
        EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kUpdateObject), 8);
        EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kMessage64), 8);
        EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kInitParameters), 8);
        EXPECT_EQ(gSDK->GetParameterStyleMode(object, "Symbol"), 1);
        EXPECT_EQ(gSDK->GetParameterStyleMode(object, "Flow"), 2);
        EXPECT_EQ(gSDK->GetParameterStyleMode(object, "__Version"), 2);
    }
}

// The duct accessory format names the two-connector Damper symbol as its default, so the object
// placed by the tool starts with two connectors, and its sink's last state kind is 16. A later
// third symbol connector is ignored by a plain reset. Only with kReloadConnectors set, and the
// scripted alert answered with 1, does the reset copy all three and clear the flag.
TEST_F(EquipmentSinksTest, ANewObjectLoadsItsConnectorsFromItsSymbolOnItsFirstRecalculationOnly) {
    const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Damper");
    Connector(symbol, {.at = {-100, 0, 0}});
    Connector(symbol, {.at = {100, 0, 0}});
    engine.Parametrics().EnsureDefinition(doc(), "NK_DuctAccessory");
    const StandIn::ObjectId format = doc().FindByName("NK_DuctAccessory");
    // The Symbol default is written on the format record before placement, so the placed object
    // takes Damper from it.
    ASSERT_TRUE(StandIn::SetFieldValue(doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"),
                                       TXString("Damper")));
    const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool("NK_DuctAccessory", {0, 0, 0});
    const RVHandle accessory = handle(placed);
    ASSERT_EQ(RVMEPEquipmentObj(accessory).Connectors().size(), 2u);
    EXPECT_EQ(SinkOf<MEPAccessory_EventSink>(accessory)->LastStateKind(), 16);

    // The symbol gains a connector: a plain recalculation keeps the two.
    Connector(symbol, {.at = {0, 100, 0}});
    {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(accessory);
    }
    EXPECT_EQ(RVMEPEquipmentObj(accessory).Connectors().size(), 2u);
    // Asked to reload, it takes the three, once the user agrees.
    engine.Alerts().ScriptAnswer(1);
    EXPECT_TRUE(RVParametricObj(accessory).Set(SharedParam::kReloadConnectors, true));
    {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(accessory);
    }
    EXPECT_EQ(RVMEPEquipmentObj(accessory).Connectors().size(), 3u);
    EXPECT_FALSE(RVParametricObj(accessory).Get(SharedParam::kReloadConnectors));
}

// A symbol Box with one duct and one pipe connector becomes the default of each type's format. For
// each tool, completing before any click adds no undo step. A click places an object of the tool's
// type at the click point, with both connectors unassigned, as one step that UndoLast removes
// entirely.
TEST_F(EquipmentSinksTest, EachPointToolPlacesItsObjectAtTheClickWithItsSymbolsConnectors) {
    const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Box");
    Connector(symbol, {.at = {-100, 0, 0}});
    Connector(symbol, {.kind = ConnectorKind::kPipe, .at = {100, 0, 0}});
    const struct {
        const char* tool;
        const char* type;
    } cases[] = {{"tz_DuctAccessory TOOL", "NK_DuctAccessory"},
                 {"tz_PipeAccessory TOOL", "NK_PipeAccessory"},
                 {"tz_MechanicalEquipment TOOL", "NK_MechanicalEquipment"},
                 {"tz_PlumbingFixture TOOL", "NK_PlumbingFixture"},
                 {"tz_Air Terminal Tool", "NK_AirTerminal"}};
    double x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        // Each case clicks 1000 further along x, so an earlier placement is never under the
        // cursor.
        x += 1000;
        engine.Parametrics().EnsureDefinition(doc(), c.type);
        const StandIn::ObjectId format = doc().FindByName(c.type);
        ASSERT_TRUE(StandIn::SetFieldValue(
            doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"), TXString("Box")));
        ASSERT_TRUE(engine.Tools().Choose(c.tool));
        // Finished before any click: nothing is placed.
        const size_t steps = engine.Undo().History().size();
        ASSERT_TRUE(engine.Tools().Complete());
        EXPECT_EQ(engine.Undo().History().size(), steps);
        ASSERT_TRUE(engine.Tools().Click({x, 500, 0}));
        const RVHandle placed = gSDK->GetObjectUnderCursor();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(engine.Parametrics().TypeOf(engine.Resolve(placed))->universalName, TXString(c.type));
        EXPECT_EQ(RVParametricObj(placed).GetTransformMatrix().offset, (RVPoint3D{x, 500, 0}));
        const RVMEPEquipmentObj equipment(placed);
        EXPECT_EQ(equipment.Connectors().size(), 2u);
        EXPECT_EQ(equipment.GetUnassignedConnectorCount(), 2);
        // Placing is one step of its own.
        const StandIn::ObjectId id = engine.Resolve(placed);
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_FALSE(doc().Alive(id));
        // Deactivated so the next case starts by choosing a fresh tool.
        engine.Tools().Deactivate();
    }
}

// Only the object that received the created event loads connectors from its symbol, even when the
// host recalculates another object first. The older terminal keeps its two connectors without
// raising an alert, and the new one gets the symbol's single connector.
TEST_F(EquipmentSinksTest, OnlyTheObjectJustMadeLoadsItsConnectorsWhateverIsRecalculatedFirst) {
    const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Grille");
    Connector(symbol, {.at = {0, 0, 0}});
    const RVHandle older = Equipment("NK_AirTerminal", {}, {{.at = {-100, 0, 0}}, {.at = {100, 0, 0}}});
    EXPECT_TRUE(RVParametricObj(older).Set(SharedParam::kSymbol, "Grille"));
    const RVHandle made = Equipment("NK_AirTerminal", {2000, 0, 0}, {});
    EXPECT_TRUE(RVParametricObj(made).Set(SharedParam::kSymbol, "Grille"));
    // This one sink is used for both terminals, switched by SetCurrentObject.
    IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(made));
    const size_t questions = engine.Alerts().Entries().size();
    // One HostCall spans every sink call below.
    const StandIn::HostCall call(engine.Parametrics());
    sink->SetCurrentObject(made);
    sink->OnObjectStateChange({RVObjectStateKind::kCreated, {}});
    // The host happens to recalculate the older one first.
    sink->SetCurrentObject(older);
    EXPECT_EQ(sink->OnRecalculate(), 0);
    EXPECT_EQ(RVMEPEquipmentObj(older).Connectors().size(), 2u);
    // Comparing against the count taken before shows that recalculating the older terminal adds no
    // alert.
    EXPECT_EQ(engine.Alerts().Entries().size(), questions) << "nobody is asked to replace its connectors";
    sink->SetCurrentObject(made);
    EXPECT_EQ(sink->OnRecalculate(), 0);
    EXPECT_EQ(RVMEPEquipmentObj(made).Connectors().size(), 1u);
}

}  // namespace
