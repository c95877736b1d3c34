#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CircuitType.h"
#include "DocumentChecks.h"
#include "ElectricalFamilyTypes.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "TickMarkProfile.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/RVDeviceObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using StandIn::ObjectId;

namespace {

struct Wire {
    RVPoint2D start, end;
};

}  // namespace

// Devices placed with their tools, each drawing a box 200 x 100 about its
// one electrical connector; circuits of the seeded power and data family
// types, whose circuit objects are drawn by the test as the host's
// recalculation does.
class CircuitDrawingTest : public ModuleFixture {
protected:
    CircuitDrawingTest() {
        DefineCircuitType(doc());
        LoadFamilyTypes(Discipline::kElectrical);
        const ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Box");
        const TXString connector = ConnectorObjectName(ConnectorKind::kElectrical);
        engine.Parametrics().EnsureDefinition(doc(), connector);
        StandIn::CreateParametricObject(doc(), connector, symbol);
        const ObjectId box = doc().Create(RVObjectType::kRectangle, symbol);
        doc().Edit(box)->As<StandIn::ShapeData>()->box = {.top = 50, .left = -100, .bottom = -50, .right = 100};
        for (const char* type : {"NK_LightingFixture", "NK_Junctionbox", "NK_DataDevice", "NK_DataSwitch"}) {
            const ObjectId format = engine.Parametrics().EnsureDefinition(doc(), type);
            StandIn::SetFieldValue(doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"),
                                   TXString("Box"));
        }
        for (const int32_t type : {kPowerType, kDataType}) {
            ElectricalFamilyTypeSettings settings;
            ReadElectricalFamilyTypeSettings(type, settings);
            settings.CircuitPrefix = type == kPowerType ? "C" : "D";
            settings.CircuitSeparator = ".";
            settings.CircuitType = CircuitType::kStraight;
            settings.Save();
        }
    }

    RVHandle Place(const char* tool, const RVPoint3D& at) {
        if (!engine.Tools().Choose(tool)) return nullptr;
        const bool clicked = engine.Tools().Click(at);
        const RVHandle placed = clicked ? gSDK->GetObjectUnderCursor() : nullptr;
        engine.Tools().Deactivate();
        return placed;
    }
    RVHandle Light(double x, double y) { return Place("tz_LightingFixture Tool", {x, y, 0}); }

    MEPSystemRecord Circuit(int32_t type = kPowerType) {
        MEPSystemRecord circuit;
        circuit.Name = type == kPowerType ? "Lights" : "Data";
        circuit.Family = type == kPowerType ? 0 : 1;
        circuit.FamilyType = type;
        AddSystem(Discipline::kElectrical, circuit);
        return circuit;
    }
    // The devices join the circuit in order; its object is made at the origin.
    RVHandle Drawn(const MEPSystemRecord& circuit, const std::vector<RVHandle>& devices) {
        for (const RVHandle device : devices) {
            EXPECT_NE(device, nullptr);
            EXPECT_TRUE(AssignEquipmentToSystem(device, Discipline::kElectrical, circuit,
                                                RVFC::RVUI::ChooseConnectorsInDialog));
        }
        const RVHandle object = gSDK->CreateParametricAtPoint("NK_ElectricalCircuit", 0, 0, 0, 0);
        EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kSystemID, circuit.Id));
        EXPECT_EQ(Draw(object), 0);
        return object;
    }
    // The host's recalculation of the circuit object, which records the
    // object and all it holds with the open undo step.
    int32_t Draw(RVHandle object) {
        const StandIn::HostCall call(engine.Parametrics());
        engine.Undo().Record(StandIn::UndoManager::RecordKind::BeforeRebuild, engine.Resolve(object));
        const StandIn::Engine::Regeneration regeneration(engine, engine.Resolve(object));
        return RVCircuitObj(object).Update(true);
    }

    RVHandle ConnectorOf(RVHandle device) { return RVDeviceObj(device).Connectors().at(0); }

    std::vector<RVHandle> MembersOf(RVHandle container, std::initializer_list<int16_t> types) {
        std::vector<RVHandle> found;
        if (!container) return found;
        for (RVHandle m = gSDK->GetFirstMemberObject(container); m; m = gSDK->GetNextObject(m))
            if (std::find(types.begin(), types.end(), gSDK->GetObjectTypeCode(m)) != types.end()) found.push_back(m);
        return found;
    }
    std::vector<RVHandle> Texts(RVHandle container) { return MembersOf(container, {RVObjectType::kText}); }
    std::vector<RVHandle> WiresIn(RVHandle container) {
        return MembersOf(container, {RVObjectType::kPolygon2D, RVObjectType::kPolyline2D});
    }
    std::vector<RVHandle> Groups(RVHandle container) { return MembersOf(container, {RVObjectType::kGroup}); }
    std::vector<RVHandle> Lines(RVHandle container) { return MembersOf(container, {RVObjectType::kLine2D}); }
    RVHandle Attached(RVHandle circuit) { return gSDK->GetAttachedGroup(circuit); }

    Wire Ends(RVHandle wire) {
        RVPolyline2D outline;
        EXPECT_TRUE(gSDK->GetPolygon2D(wire, outline));
        if (outline.vertices.empty()) return {};
        return {outline.vertices.front().point, outline.vertices.back().point};
    }
    RVTextBlock Block(RVHandle text) {
        RVTextBlock block;
        EXPECT_TRUE(gSDK->GetTextBlock(text, block));
        return block;
    }
    std::vector<TXString> TagTexts(RVHandle container) {
        std::vector<TXString> texts;
        for (const RVHandle text : Texts(container)) texts.push_back(Block(text).text);
        return texts;
    }
    std::vector<RVPoint3D> ControlPoints(RVHandle object) {
        std::vector<RVPoint3D> points;
        for (RVPoint3D p; gSDK->GetControlPoint(object, static_cast<int32_t>(points.size()), p);) points.push_back(p);
        return points;
    }
};

TEST_F(CircuitDrawingTest, TwoDevicesWithoutAHubGiveOneWireFromTheFartherToTheNearer) {
    const MEPSystemRecord circuit = Circuit();
    const RVHandle near = Light(1000, 0);
    const RVHandle far = Light(3000, 400);
    const RVHandle object = Drawn(circuit, {near, far});

    const TXString number = TXString::FromInteger(circuit.Number);
    EXPECT_EQ(TagTexts(object), (std::vector<TXString>{"C" + number + ".1", "C" + number + ".2"}));
    const std::vector<RVHandle> wires = WiresIn(object);
    ASSERT_EQ(wires.size(), 1u);
    const Wire wire = Ends(wires[0]);
    EXPECT_EQ(wire.start, (RVPoint2D{3000, 400}));
    EXPECT_EQ(wire.end, (RVPoint2D{1000, 0}));
    // One control point per device, at its tag (on its connector here).
    EXPECT_EQ(ControlPoints(object), (std::vector<RVPoint3D>{{1000, 0, 0}, {3000, 400, 0}}));
    // The host's group holds a copy of every tag and wire; tags on their
    // connectors need no leader.
    const RVHandle attached = Attached(object);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(Texts(attached).size(), 2u);
    ASSERT_EQ(WiresIn(attached).size(), 1u);
    EXPECT_EQ(Ends(WiresIn(attached)[0]).start, wire.start);
    EXPECT_TRUE(Lines(attached).empty());
}

TEST_F(CircuitDrawingTest, AJunctionBoxIsTheHubOfAPowerCircuitButAnOrdinaryDeviceOfADataCircuit) {
    {
        const MEPSystemRecord power = Circuit();
        const RVHandle box = Place("tz_Junctionbox Tool", {500, 500, 0});
        const RVHandle object = Drawn(power, {Light(0, 1000), box, Light(1000, 0), Light(2000, 2000)});
        const std::vector<RVHandle> wires = WiresIn(object);
        ASSERT_EQ(wires.size(), 3u);
        const RVPoint2D starts[] = {{0, 1000}, {1000, 0}, {2000, 2000}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Ends(wires[i]).start, starts[i]) << i;
            EXPECT_EQ(Ends(wires[i]).end, (RVPoint2D{500, 500})) << i;
        }
    }
    {
        const MEPSystemRecord data = Circuit(kDataType);
        const RVHandle object =
            Drawn(data, {Place("tz_DataDevice Tool", {0, 5000, 0}), Place("tz_Junctionbox Tool", {500, 5000, 0}),
                         Place("tz_DataDevice Tool", {1000, 5000, 0})});
        const std::vector<RVHandle> wires = WiresIn(object);
        ASSERT_EQ(wires.size(), 2u);  // a chain
        EXPECT_EQ(Ends(wires[0]).start, (RVPoint2D{1000, 5000}));
        EXPECT_EQ(Ends(wires[0]).end, (RVPoint2D{500, 5000}));
        EXPECT_EQ(Ends(wires[1]).start, (RVPoint2D{500, 5000}));
        EXPECT_EQ(Ends(wires[1]).end, (RVPoint2D{0, 5000}));
        // Data circuits carry no tick marks.
        EXPECT_TRUE(Groups(object).empty());
    }
    {
        const MEPSystemRecord data = Circuit(kDataType);
        const RVHandle object =
            Drawn(data, {Place("tz_DataDevice Tool", {0, 9000, 0}), Place("tz_DataSwitch Tool", {500, 9000, 0}),
                         Place("tz_DataDevice Tool", {1000, 9000, 0})});
        const std::vector<RVHandle> wires = WiresIn(object);
        ASSERT_EQ(wires.size(), 2u);  // both to the data switch
        for (const RVHandle wire : wires) EXPECT_EQ(Ends(wire).end, (RVPoint2D{500, 9000}));
    }
}

TEST_F(CircuitDrawingTest, OneDeviceGetsATagAndAControlPointButNoWire) {
    const RVHandle object = Drawn(Circuit(), {Light(700, 300)});
    EXPECT_EQ(Texts(object).size(), 1u);
    EXPECT_EQ(ControlPoints(object).size(), 1u);
    EXPECT_TRUE(WiresIn(object).empty());
    EXPECT_TRUE(Groups(object).empty());
}

TEST_F(CircuitDrawingTest, AutomaticAlignmentPutsEachTagOnItsAnchorAndStoresItOnTheConnector) {
    const MEPSystemRecord circuit = Circuit();
    const RVHandle first = Light(1000, 0);
    const RVHandle second = Light(3000, 0);
    const RVHandle object = Drawn(circuit, {first, second});
    EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kAutoAlignTag, true));
    const struct {
        int32_t code;
        RVPoint2D offset;  // from the device's insertion point
        int16_t horizontal, vertical;
        bool leader;
    } cases[] = {
        {22, {0, 0}, 2, 3, false},
        {12, {0, 50}, 2, 5, true},
        {31, {-100, -50}, 3, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kTagAlignment, c.code));
        ASSERT_EQ(Draw(object), 0);
        const std::vector<RVHandle> tags = Texts(object);
        ASSERT_EQ(tags.size(), 2u);
        const double xs[] = {1000, 3000};
        for (size_t i = 0; i < 2; ++i) {
            const RVTextBlock block = Block(tags[i]);
            EXPECT_EQ(block.location, (RVPoint2D{xs[i] + c.offset.x, c.offset.y})) << i;
            EXPECT_EQ(block.horizontal, c.horizontal);
            EXPECT_EQ(block.vertical, c.vertical);
            // The connector keeps the anchor in its own coordinates.
            int32_t h = 0, v = 0;
            RVPoint2D stored;
            RVElectricalConnectorObj(ConnectorOf(i == 0 ? first : second)).GetCircuitTagPlacement(h, v, stored);
            EXPECT_EQ(h, c.horizontal);
            EXPECT_EQ(v, c.vertical);
            EXPECT_EQ(stored, c.offset);
        }
        EXPECT_EQ(Lines(Attached(object)).size(), c.leader ? 2u : 0u);
        EXPECT_EQ(ControlPoints(object),
                  (std::vector<RVPoint3D>{{1000 + c.offset.x, c.offset.y, 0}, {3000 + c.offset.x, c.offset.y, 0}}));
    }
}

TEST_F(CircuitDrawingTest, ManualTagsFollowTheirConnectorsAndGetALeaderOnlyWhenAway) {
    const RVHandle first = Light(1000, 0);
    const RVHandle second = Light(3000, 0);
    EXPECT_TRUE(RVElectricalConnectorObj(ConnectorOf(first)).SetCircuitTagPlacement(1, 5, {300, 100}));
    EXPECT_TRUE(RVElectricalConnectorObj(ConnectorOf(second)).SetCircuitTagPlacement(3, 1, {0.2, 0.2}));
    const RVHandle object = Drawn(Circuit(), {first, second});
    const std::vector<RVHandle> tags = Texts(object);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(Block(tags[0]).location, (RVPoint2D{1300, 100}));
    EXPECT_EQ(Block(tags[0]).horizontal, 1);
    EXPECT_EQ(Block(tags[0]).vertical, 5);
    EXPECT_EQ(Block(tags[1]).location, (RVPoint2D{3000.2, 0.2}));
    // Only the first tag lies farther than the square root of 0.1.
    const std::vector<RVHandle> leaders = Lines(Attached(object));
    ASSERT_EQ(leaders.size(), 1u);
    RVPoint2D start, end;
    ASSERT_TRUE(gSDK->GetLinePoints(leaders[0], start, end));
    EXPECT_EQ(start, (RVPoint2D{1300, 100}));
    EXPECT_EQ(end, (RVPoint2D{1000, 0}));
}

TEST_F(CircuitDrawingTest, RefreshingPutsTheDevicePointsOnTheWirePointsOnceAndOtherwiseOnTheTags) {
    const RVHandle first = Light(1000, 0);
    const RVHandle second = Light(3000, 0);
    EXPECT_TRUE(RVElectricalConnectorObj(ConnectorOf(first)).SetCircuitTagPlacement(2, 3, {0, 200}));
    const RVHandle object = Drawn(Circuit(), {first, second});
    EXPECT_EQ(ControlPoints(object), (std::vector<RVPoint3D>{{1000, 200, 0}, {3000, 0, 0}}));

    EXPECT_TRUE(RVCircuitObj(object).SetRefreshControlPoints(true));
    Draw(object);
    EXPECT_EQ(ControlPoints(object), (std::vector<RVPoint3D>{{1000, 0, 0}, {3000, 0, 0}}));
    EXPECT_FALSE(RVCircuitObj(object).Get(CircuitParam::kRefreshControlpoints));
    Draw(object);
    EXPECT_EQ(ControlPoints(object), (std::vector<RVPoint3D>{{1000, 200, 0}, {3000, 0, 0}}));
}

TEST_F(CircuitDrawingTest, HiddenCircuitsKeepTheirTagsAndLeaveTheWiresToTheHostsGroup) {
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(kPowerType, settings);
    settings.CircuitType = CircuitType::kHidden;
    settings.Save();
    const RVHandle object = Drawn(Circuit(), {Light(1000, 0), Light(3000, 0), Light(5000, 0)});
    EXPECT_EQ(Texts(object).size(), 3u);
    EXPECT_TRUE(WiresIn(object).empty());
    EXPECT_TRUE(Groups(object).empty());
    EXPECT_EQ(WiresIn(Attached(object)).size(), 2u);
    EXPECT_EQ(RVCircuitObj(object).Get(SharedParam::kType), TXString("0"));
}

TEST_F(CircuitDrawingTest, EveryWireOfAPowerCircuitCarriesTheRowOfTickMarksAlongIt) {
    ProfileTickMarks(doc(), 10, 10);
    MEPSystemRecord circuit = Circuit();
    circuit.NumberOfPoles = 2;
    UpdateSystem(Discipline::kElectrical, circuit);

    // A wire straight down in a chain: the row is turned up, to 90 degrees.
    const RVHandle object = Drawn(circuit, {Light(1000, 0), Light(1000, 2000)});
    const std::vector<RVHandle> rows = Groups(object);
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<RVHandle> marks = MembersOf(rows[0], {RVObjectType::kSymbol});
    ASSERT_EQ(marks.size(), 4u);
    const char* names[] = {"Hot", "Hot", "Neutral", "Ground"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gSDK->GetObjectName(gSDK->GetSymbolDefinition(marks[i])), TXString(names[i])) << i;
        RVTransformMatrix placed;
        gSDK->GetObjectMatrix(marks[i], placed);
        // Turned about the wire's middle (1000, 1000): the row runs up.
        EXPECT_NEAR(placed.offset.x, 1000, 1e-9) << i;
        EXPECT_NEAR(placed.offset.y, 1000 + 10.0 * static_cast<double>(i), 1e-9) << i;
    }
    EXPECT_EQ(Lines(rows[0]).size(), 1u);
    // The template is gone; the copy sits in the circuit, not in the host's group.
    EXPECT_TRUE(Groups(Attached(object)).empty());
}

TEST_F(CircuitDrawingTest, CurvedWiresBowTowardsTheMiddleOfTheCircuitInOneArc) {
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(kPowerType, settings);
    settings.CircuitType = CircuitType::kCurved;
    settings.Save();
    const RVHandle object = Drawn(Circuit(), {Light(0, 100), Light(1000, 100), Light(500, 1000)});
    const std::vector<RVHandle> wires = WiresIn(object);
    ASSERT_EQ(wires.size(), 2u);
    // From (500, 1000) to (0, 100), then (1000, 100) to (0, 100): the second
    // bows up towards the middle of the three points, in one arc that touches
    // both legs at the devices. Its legs turn by 2 atan(1/2): the arc's
    // radius is 500 / sin(atan(1/2)) and it rises about 118.
    RVRect2D bounds;
    ASSERT_TRUE(gSDK->GetObjectBounds2D(wires[1], bounds));
    EXPECT_NEAR(bounds.left, 0, 1e-6);
    EXPECT_NEAR(bounds.right, 1000, 1e-6);
    EXPECT_NEAR(bounds.bottom, 100, 1e-6);
    const double sagitta = 500 / std::sin(std::atan(0.5)) * (1 - std::cos(std::atan(0.5)));
    EXPECT_NEAR(bounds.top, 100 + sagitta, 1);
}

TEST_F(CircuitDrawingTest, ACircuitWithoutAValidSystemDrawsNothingButAnEmptyGroup) {
    const RVHandle object = gSDK->CreateParametricAtPoint("NK_ElectricalCircuit", 0, 0, 0, 0);
    EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kSystemID, 42));
    EXPECT_EQ(Draw(object), 0);
    EXPECT_EQ(gSDK->GetFirstMemberObject(object), nullptr);
    const RVHandle attached = Attached(object);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(gSDK->GetFirstMemberObject(attached), nullptr);
}

TEST_F(CircuitDrawingTest, ADrawingReplacesTheLastAndIsUndoneWithItsStepAndKeptThroughASave) {
    const RVHandle object = Drawn(Circuit(), {Light(1000, 0), Light(3000, 0), Light(2000, 2000)});
    const auto drawn = [&] {
        return MembersOf(object, {RVObjectType::kText, RVObjectType::kPolygon2D, RVObjectType::kGroup}).size();
    };
    const size_t once = drawn();
    EXPECT_EQ(once, 3u + 2u);  // tags and wires
    Draw(object);
    EXPECT_EQ(drawn(), once);
    EXPECT_EQ(Texts(Attached(object)).size(), 3u);

    // A drawing that moves the tags, connectors included, goes with its step.
    EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kAutoAlignTag, true));
    EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kTagAlignment, 13));
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { Draw(object); }));

    Draw(object);
    const std::string before = doc().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

TEST_F(CircuitDrawingTest, TagsAndWiresTakeTheClassOfTheFamilyType) {
    const int32_t wiring = gSDK->CreateClass("E-Wiring");
    FamilyTypeRecord type = FindFamilyType(Discipline::kElectrical, 0, kPowerType);
    type.ClassIndex = wiring;
    UpdateFamilyType(Discipline::kElectrical, type);
    const RVHandle object = Drawn(Circuit(), {Light(1000, 0), Light(3000, 0)});
    for (const RVHandle drawn : MembersOf(object, {RVObjectType::kText, RVObjectType::kPolygon2D}))
        EXPECT_EQ(gSDK->GetObjectClassId(drawn), wiring);
    // The host's copy of the wire was made before the wire took the class.
    EXPECT_NE(gSDK->GetObjectClassId(WiresIn(Attached(object)).at(0)), wiring);
    EXPECT_EQ(gSDK->GetObjectClassId(Texts(Attached(object)).at(0)), wiring);
}
