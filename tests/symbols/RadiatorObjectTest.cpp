/*
 * Tests the radiator parametric object. Each test places a radiator with its tool in a fixture
 * document that already holds the thermostat and label symbol definitions, sets parameters, and
 * recalculates under a host call. It then inspects three things: what the regeneration drew among
 * the object's members, the parameters it wrote back, and the record on the label symbol instance.
 * The helpers walk only the object's direct members, so drawn items are found by type code and
 * symbols by their definition. A derived fixture adds square Space objects to check which room a
 * radiator takes, and a plain test checks the style parameter list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "model/radiators/RadiatorParams.h"
#include "model/spaces/SpaceParams.h"
#include "objects/symbols/RVRadiatorbj.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "objects/symbols/RadiatorParameters.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKParametricObjects.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordObj;
using StandIn::ObjectId;

namespace radiator_object_tests {

// A document with the two library symbols of the radiator: the thermostat,
// and the label, which carries the label record with the building field
// that the library's own copy adds.
class RadiatorObjectTest : public ModuleFixture {
protected:
    // Builds the document before each test. Each symbol definition gets one 2D line. The label
    // format is created with eleven empty text fields, and a record of it is attached to the label
    // definition; the tests later read that record from label instances.
    RadiatorObjectTest() {
        StandIn::Document& d = doc();
        thermostat = StandIn::CreateSymbolDefinition(d, "Radiator_Thermostat");
        gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {40, 0}), handle(thermostat));
        label = StandIn::CreateSymbolDefinition(d, "Radiator_LabelSymbol");
        gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {200, 0}), handle(label));
        RVFC::RVObjects::RVRecordFormatObj format = RVFC::RVObjects::RVRecordFormatObj::Create("Radiator_Label");
        // A negative result from AddTextField fails the test, but the loop goes on with the other
        // fields.
        for (const char* field : {"Number", "SpaceBuilding", "SpaceRoomName", "SpaceRoomNumber", "Dimensions",
                                  "ThermalPower", "Regime", "Type", "Brand", "Model", "SubModel"})
            EXPECT_GE(format.AddTextField(field, ""), 0);
        gSDK->CreateRecord(format.GetHandle(), handle(label));
    }

    // A radiator placed with its tool, given its size and values, and
    // recalculated.
    RVHandle Place(const RVPoint3D& at, void (*setup)(RVParametricObj&) = nullptr) {
        // Places the radiator through the tool as a user would. A zero id is reported by the
        // expectation, but the handle is still built from it.
        const ObjectId id = engine.Parametrics().PlaceWithTool("NK_Radiator", at);
        EXPECT_NE(id, 0);
        RVParametricObj object(handle(id));
        // Without a setup the object is left as the tool made it, with no extra recalculation.
        // Case loops pass an empty lambda only to get that recalculation.
        if (setup) {
            setup(object);
            Recalculate(object.GetHandle());
        }
        return object.GetHandle();
    }

    void Recalculate(RVHandle object) {
        // The HostCall lives until the function returns, so ResetObject, which the tests use to
        // regenerate, runs inside it.
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    // The size most tests use. With the default centred position the body spans x from -500 to
    // 500, and the model is 600 high.
    static void Size1000x100x600(RVParametricObj& o) {
        EXPECT_TRUE(o.Set(RadiatorParam::kModelLength, 1000));
        EXPECT_TRUE(o.Set(RadiatorParam::kModelWidth, 100));
        EXPECT_TRUE(o.Set(RadiatorParam::kModelHeight, 600));
    }

    // Collects the object's direct members of one type code in drawing order, going from the first
    // member along GetNextObject. Nested members are not searched.
    std::vector<RVHandle> Drawn(RVHandle object, int16_t type) {
        std::vector<RVHandle> found;
        for (RVHandle m = gSDK->GetFirstMemberObject(object); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == type) found.push_back(m);
        return found;
    }
    // Returns the first symbol instance of the given definition, or nullptr when the object drew
    // none. The tests rely on the nullptr to check that a symbol was left out.
    RVHandle Instance(RVHandle object, ObjectId definition) {
        for (RVHandle symbol : Drawn(object, RVObjectType::kSymbol))
            if (gSDK->GetSymbolDefinition(symbol) == handle(definition)) return symbol;
        return nullptr;
    }
    // Box of a shape. The corner radii come back as well and are dropped.
    RVRect2D Box(RVHandle shape) {
        RVRect2D box;
        double rx = 0, ry = 0;
        EXPECT_TRUE(gSDK->GetShapeBox(shape, box, rx, ry));
        return box;
    }
    struct Line {
        RVPoint2D a;
        RVPoint2D b;
    };
    // Endpoints of every 2D line member. The fin and placeholder checks tell fins from other lines
    // by their x.
    std::vector<Line> Lines(RVHandle object) {
        std::vector<Line> lines;
        for (RVHandle line : Drawn(object, RVObjectType::kLine2D)) {
            Line l;
            EXPECT_TRUE(gSDK->GetLinePoints(line, l.a, l.b));
            lines.push_back(l);
        }
        return lines;
    }
    // Reads a text parameter through a temporary wrapper of the object.
    static TXString Param(RVHandle object, const RVFC::RVParam<TXString>& param) {
        return RVParametricObj(object).Get(param);
    }

    // Ids of the definitions made in the constructor. Instance compares symbol definitions against
    // them.
    ObjectId thermostat = 0;
    ObjectId label = 0;
};

// Placed without setup, so the values are the tool's own. A failed expectation names its parameter
// through the streamed text.
TEST_F(RadiatorObjectTest, TheTypesDefaultsAreChoicesThatExist) {
    const RVParametricObj radiator(Place({0, 0, 0}));
    struct Case {
        const char* parameter;
        const char* value;
    };
    const Case cases[] = {
        {"UID", "-1"},
        {"Type", ""},
        {"ModelThermalPower", "0"},
        {"RectangleRadius", "25"},
        {"Label_ApproachAngle", "45"},
        {"RelativePosition", "1"},
        {"Label_SymbolName", "Radiator_LabelSymbol"},
        {"__InSpace_ID", "0"},
        {"__Version", "2023.04.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(radiator.GetParamRecord().GetFieldText(c.parameter), c.value) << c.parameter;
    // Every pop-up starts on one of its own choices.
    for (const char* popup : {"ModelShape", "RelativePosition", "Label_Orientation", "Thermostat_Position"}) {
        // A value counts as valid when any choice in the parameter's list has exactly that value
        // text.
        const TXString value = radiator.GetParamRecord().GetFieldText(popup);
        const auto choices = radiator.GetParamChoices(popup);
        EXPECT_TRUE(std::any_of(choices.begin(), choices.end(), [&](const auto& c) { return c.value == value; }))
            << popup << " = " << value.str();
    }
    // The orientation starts on None, which draws no tag lines in the tag test below.
    EXPECT_EQ(radiator.Get(RadiatorParam::kLabelOrientation), "None");
}

TEST_F(RadiatorObjectTest, ANewRadiatorIsNamedAndNumberedInOnePassAndLabelledWithItsNumber) {
    const RVHandle first = Place({0, 0, 0}, Size1000x100x600);
    const RVHandle second = Place({3000, 0, 0}, Size1000x100x600);
    EXPECT_FALSE(gSDK->GetObjectName(first).IsEmpty());
    // Numbers follow placing order: the first radiator gets 1 and the second 2, each in the same
    // regeneration that names it.
    EXPECT_EQ(RVParametricObj(first).Get(RadiatorParam::kNumber), 1);
    EXPECT_EQ(RVParametricObj(second).Get(RadiatorParam::kNumber), 2);
    const RVHandle labelSymbol = Instance(second, label);
    ASSERT_NE(labelSymbol, nullptr);
    // The label symbol's record carries the radiator's number as text.
    EXPECT_EQ(RVRecordObj(RVObject(labelSymbol).FindAttachedRecord("Radiator_Label")).GetFieldText("Number"), "2");
}

TEST_F(RadiatorObjectTest, AnUnnamedRadiatorTakesANewNameAndTheLowestFreeNumber) {
    std::vector<RVHandle> numbered;
    // Four radiators, 2000 apart, take the numbers 1 to 4.
    for (int i = 0; i < 4; ++i) numbered.push_back(Place({i * 2000.0, 0, 0}, Size1000x100x600));
    // The fourth stands for a user's duplicate: its name is cleared but it keeps number 4, so 4
    // stays taken.
    const RVHandle copy = numbered[3];
    // The user's copy: no name, and the number of the one copied.
    gSDK->SetObjectName(copy, TXString());
    // A fifth radiator is given number 4, and its name is then cleared. It meets the duplicate's
    // 4, and with 1 to 4 all held the lowest free number is 5.
    const RVHandle fifth =
        Place({9000, 0, 0}, [](RVParametricObj& o) { EXPECT_TRUE(o.Set(RadiatorParam::kNumber, 4)); });
    gSDK->SetObjectName(fifth, TXString());
    Recalculate(fifth);
    EXPECT_FALSE(gSDK->GetObjectName(fifth).IsEmpty());
    EXPECT_EQ(RVParametricObj(fifth).Get(RadiatorParam::kNumber), 5);
}

TEST_F(RadiatorObjectTest, TheBodyHasItsFinsEvery25AndItsDimensionsText) {
    const RVHandle radiator = Place({0, 0, 0}, Size1000x100x600);
    const std::vector<RVHandle> bodies = Drawn(radiator, RVObjectType::kRectangle);
    ASSERT_EQ(bodies.size(), 1U);
    // Centred length 1000 gives -500 to 500 in x, and width 100 gives 0 to 100 in y, so the body
    // lies on the +y side of the insertion point.
    const RVRect2D box = Box(bodies[0]);
    EXPECT_DOUBLE_EQ(box.left, -500);
    EXPECT_DOUBLE_EQ(box.right, 500);
    EXPECT_DOUBLE_EQ(box.bottom, 0);
    EXPECT_DOUBLE_EQ(box.top, 100);
    std::vector<double> fins;
    // Fins are the vertical lines. For width 100 each runs from 15 to 85, inset 15 from both long
    // sides.
    for (const Line& line : Lines(radiator)) {
        if (line.a.x != line.b.x) continue;
        EXPECT_DOUBLE_EQ(line.a.y, 15);
        EXPECT_DOUBLE_EQ(line.b.y, 85);
        fins.push_back(line.a.x);
    }
    std::sort(fins.begin(), fins.end());
    // Fins run from -475 to 475 every 25: 950 / 25 + 1 = 39, with none on the ends of the body.
    ASSERT_EQ(fins.size(), 39U);
    EXPECT_DOUBLE_EQ(fins.front(), -475);
    EXPECT_DOUBLE_EQ(fins.back(), 475);
    // The dimensions text is length, width and height in whole numbers joined by x.
    EXPECT_EQ(RVFC::RVObjects::RVRadiatorbj(radiator).GetData().dimensions, "1000x100x600");
    EXPECT_DOUBLE_EQ(RVParametricObj(radiator).Get(RadiatorParam::kThermalPowerBalance), 0);
}

TEST_F(RadiatorObjectTest, TheBodyLiesWhereItsPositionPutsItAndAMissingSizeDrawsThePlaceholder) {
    struct Case {
        const char* name;
        double length;
        double width;
        const char* position;
        int32_t shape;
        double radius;
        int16_t bodyType;  // 0: the placeholder
        double left;
        double right;
        double top;
        size_t fins;
    };
    // Fin counts follow the 25 step. Length 800 centred spans -375 to 375, giving 750 / 25 + 1 =
    // 31; length 50 leaves only the fin at 0. Position 2 puts the left end at the point and 0 the
    // right end. A rounded shape with radius 0 is drawn as a plain rectangle.
    const Case cases[] = {
        {"centred", 1000, 100, "1", 0, 25, RVObjectType::kRectangle, -500, 500, 100, 39},
        {"only the middle fin", 50, 100, "1", 0, 25, RVObjectType::kRectangle, -25, 25, 100, 1},
        {"left end at the point", 800, 100, "2", 0, 25, RVObjectType::kRectangle, 0, 800, 100, 31},
        {"right end at the point", 800, 100, "0", 0, 25, RVObjectType::kRectangle, -800, 0, 100, 31},
        {"rounded", 800, 100, "1", 1, 25, RVObjectType::kRoundedRectangle, -400, 400, 100, 31},
        {"rounded without radius", 800, 100, "1", 1, 0, RVObjectType::kRectangle, -400, 400, 100, 31},
        {"no size, right end", 0, 0, "0", 0, 25, 0, -1000, 0, 100, 0},
        {"no width", 800, 0, "1", 0, 25, 0, -900, 900, 100, 0},
    };
    for (const Case& c : cases) {
        // Starts from a recalculated radiator, then applies the case and recalculates again.
        const RVHandle radiator = Place({0, 0, 0}, [](RVParametricObj&) {});
        RVParametricObj o(radiator);
        EXPECT_TRUE(o.Set(RadiatorParam::kModelLength, c.length));
        EXPECT_TRUE(o.Set(RadiatorParam::kModelWidth, c.width));
        EXPECT_TRUE(o.Set(RadiatorParam::kRelativePosition, c.position));
        EXPECT_TRUE(o.Set(RadiatorParam::kModelShape, TXString::FromInteger(c.shape)));
        EXPECT_TRUE(o.Set(RadiatorParam::kRectangleRadius, c.radius));
        Recalculate(radiator);
        // The placeholder's outline is also a rectangle, so it is looked up by that type.
        const int16_t type = c.bodyType ? c.bodyType : RVObjectType::kRectangle;
        const std::vector<RVHandle> bodies = Drawn(radiator, type);
        ASSERT_EQ(bodies.size(), 1U) << c.name;
        const RVRect2D box = Box(bodies[0]);
        EXPECT_DOUBLE_EQ(box.left, c.left) << c.name;
        EXPECT_DOUBLE_EQ(box.right, c.right) << c.name;
        EXPECT_DOUBLE_EQ(box.top, c.top) << c.name;
        const std::vector<Line> lines = Lines(radiator);
        // A real body draws its fins and the label instance.
        if (c.bodyType) {
            EXPECT_EQ(lines.size(), c.fins) << c.name;
            EXPECT_NE(Instance(radiator, label), nullptr) << c.name;
        } else {
            // The two diagonals, and nothing of a radiator.
            EXPECT_EQ(lines.size(), 2U) << c.name;
            EXPECT_EQ(Drawn(radiator, RVObjectType::kSymbol).size(), 0U) << c.name;
            EXPECT_EQ(gSDK->GetAttachedGroup(radiator), nullptr) << c.name;
        }
    }
}

TEST_F(RadiatorObjectTest, TheModelIsRaisedByTheControlPointsHeightInTheClassesSolidClass) {
    const RVHandle radiator = Place({0, 0, 0}, [](RVParametricObj& o) {
        Size1000x100x600(o);
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint01Z, 200));
    });
    // The extrusion stands on the control point's height, running from 200 up to 200 + 600 = 800.
    const std::vector<RVHandle> solids = Drawn(radiator, RVObjectType::kExtrusion);
    ASSERT_EQ(solids.size(), 1U);
    double bottom = 0, top = 0;
    ASSERT_TRUE(gSDK->GetExtrusionHeights(solids[0], bottom, top));
    EXPECT_DOUBLE_EQ(bottom, 200);
    EXPECT_DOUBLE_EQ(top, 800);
    const TXString className = gSDK->GetClassName(gSDK->GetObjectClassId(radiator));
    // The solid goes in the object's class name with -3D added.
    EXPECT_EQ(gSDK->GetClassName(gSDK->GetObjectClassId(solids[0])), className + "-3D");
    const RVHandle group = gSDK->GetAttachedGroup(radiator);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(RVFC::RVObjects::RVGroupObj(group).GetMembers().size(), 2U);

    // A zero height leaves no extrusion to draw.
    EXPECT_TRUE(RVParametricObj(radiator).Set(RadiatorParam::kModelHeight, 0));
    Recalculate(radiator);
    EXPECT_TRUE(Drawn(radiator, RVObjectType::kExtrusion).empty());
}

TEST_F(RadiatorObjectTest, TheThermostatStandsAtTheEndAndHeightOfItsPosition) {
    struct Case {
        const char* position;
        double x;
        double z;
        bool turned;
    };
    // With control point Z 200 and height 600 the body runs from 200 to 800. Positions 1 and 2 sit
    // 100 below the top (700), and 3 and 4 sit 100 above the bottom (300). Odd positions are at
    // the left end (-500) with the symbol mirrored; even ones are at the right end (500).
    const Case cases[] = {
        {"1", -500, 700, true},
        {"2", 500, 700, false},
        {"3", -500, 300, true},
        {"4", 500, 300, false},
    };
    for (const Case& c : cases) {
        const RVHandle radiator = Place({0, 0, 0}, [](RVParametricObj&) {});
        RVParametricObj o(radiator);
        Size1000x100x600(o);
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint01Z, 200));
        EXPECT_TRUE(o.Set(RadiatorParam::kThermostatPosition, c.position));
        Recalculate(radiator);
        const RVHandle symbol = Instance(radiator, thermostat);
        ASSERT_NE(symbol, nullptr) << c.position;
        RVTransformMatrix at;
        ASSERT_TRUE(gSDK->GetObjectMatrix(symbol, at));
        EXPECT_DOUBLE_EQ(at.offset.x, c.x) << c.position;
        // y 50 is half the width of 100, the middle of the body's depth.
        EXPECT_DOUBLE_EQ(at.offset.y, 50) << c.position;
        EXPECT_DOUBLE_EQ(at.offset.z, c.z) << c.position;
        EXPECT_DOUBLE_EQ(at.row1.x, c.turned ? -1 : 1) << c.position;
    }
    // Position 0 draws no thermostat.
    const RVHandle none = Place({0, 0, 0}, [](RVParametricObj& o) {
        Size1000x100x600(o);
        EXPECT_TRUE(o.Set(RadiatorParam::kThermostatPosition, "0"));
    });
    EXPECT_EQ(Instance(none, thermostat), nullptr);
}

TEST_F(RadiatorObjectTest, TheLabelShowsTheProductAndThePowerInWholeWatts) {
    const RVHandle radiator = Place({0, 0, 0}, [](RVParametricObj& o) {
        Size1000x100x600(o);
        EXPECT_TRUE(o.Set(SharedParam::kType, "Panel"));
        EXPECT_TRUE(o.Set(RadiatorParam::kBrand, "BrandA"));
        EXPECT_TRUE(o.Set(RadiatorParam::kModel, "Type22"));
        EXPECT_TRUE(o.Set(RadiatorParam::kSubModel, "600"));
        EXPECT_TRUE(o.Set(RadiatorParam::kModelThermalPower, 1234.6));
        EXPECT_TRUE(o.Set(RadiatorParam::kThermalPowerRequest, 1000));
    });
    const RVHandle labelSymbol = Instance(radiator, label);
    ASSERT_NE(labelSymbol, nullptr);
    const RVRecordObj record(RVObject(labelSymbol).FindAttachedRecord("Radiator_Label"));
    // 1234.6 shows as 1235W, rounded to whole watts. The balance is power minus request: 1234.6 -
    // 1000 = 234.6.
    EXPECT_EQ(record.GetFieldText("ThermalPower"), "1235W");
    EXPECT_EQ(record.GetFieldText("Regime"), "75/65/20");
    EXPECT_EQ(record.GetFieldText("Dimensions"), "1000x100x600");
    EXPECT_EQ(record.GetFieldText("SubModel"), "600");
    EXPECT_EQ(record.GetFieldText("Brand"), "BrandA");
    EXPECT_DOUBLE_EQ(RVParametricObj(radiator).Get(RadiatorParam::kThermalPowerBalance), 234.6);
    // The document has the label format, for label symbols the user makes.
    EXPECT_NE(gSDK->FindObjectByName("Radiator_Label"), nullptr);
}

TEST_F(RadiatorObjectTest, TheLabelStandsOnTheTagPointItsOrientationNames) {
    struct Case {
        const char* orientation;
        double x;
        size_t tagLines;
    };
    // Tag points 1 (-300, 400) and 2 (0, 400) over the anchor (0, 100).
    const Case cases[] = {{"Left", -300, 2}, {"Right", 0, 2}, {"Floating", 0, 0}, {"None", 0, 0}};
    // Left stands the label on tag point 1 and Right on tag point 2. Both draw two lines in the
    // object's -Tag class, while Floating and None draw none.
    for (const Case& c : cases) {
        const RVHandle radiator = Place({0, 0, 0}, [](RVParametricObj&) {});
        RVParametricObj o(radiator);
        Size1000x100x600(o);
        EXPECT_TRUE(o.Set(SharedParam::kControlPoint02X, -300));
        EXPECT_TRUE(o.Set(SharedParam::kControlPoint02Y, 400));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint03X, 0));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint03Y, 400));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint04X, 0));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint04Y, 100));
        EXPECT_TRUE(o.Set(RadiatorParam::kLabelOrientation, c.orientation));
        Recalculate(radiator);
        const RVHandle labelSymbol = Instance(radiator, label);
        ASSERT_NE(labelSymbol, nullptr) << c.orientation;
        RVTransformMatrix at;
        ASSERT_TRUE(gSDK->GetObjectMatrix(labelSymbol, at));
        EXPECT_DOUBLE_EQ(at.offset.x, c.x) << c.orientation;
        EXPECT_DOUBLE_EQ(at.offset.y, 400) << c.orientation;
        const TXString tagClass = gSDK->GetClassName(gSDK->GetObjectClassId(radiator)) + "-Tag";
        size_t tagLines = 0;
        for (RVHandle line : Drawn(radiator, RVObjectType::kLine2D))
            if (gSDK->GetClassName(gSDK->GetObjectClassId(line)) == tagClass) ++tagLines;
        EXPECT_EQ(tagLines, c.tagLines) << c.orientation;
        // Control point 4, the anchor, stays hidden in every orientation.
        EXPECT_FALSE(gSDK->GetParametricOption(radiator, RVParametricOption::kShowControlPoint4));
    }
}

TEST_F(RadiatorObjectTest, TheTagMovesWithTheBodyInTheSamePass) {
    const RVHandle radiator = Place({0, 0, 0}, [](RVParametricObj& o) {
        Size1000x100x600(o);
        EXPECT_TRUE(o.Set(RadiatorParam::kLabelOrientation, "Right"));
        EXPECT_TRUE(o.Set(SharedParam::kControlPoint02X, 300));
        EXPECT_TRUE(o.Set(SharedParam::kControlPoint02Y, 500));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint03X, 200));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint03Y, 400));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint04X, 0));
        EXPECT_TRUE(o.Set(RadiatorParam::kControlPoint04Y, 100));
    });
    RVParametricObj o(radiator);
    // Count of regenerations so far, used to prove that the move takes exactly one.
    const size_t runs = engine.Parametrics().Recalculations().size();
    // The control point moves by (50, 20), and the body with it.
    EXPECT_TRUE(o.Set(SharedParam::kControlPoint01X, 50));
    EXPECT_TRUE(o.Set(SharedParam::kControlPoint01Y, 20));
    Recalculate(radiator);
    EXPECT_EQ(engine.Parametrics().Recalculations().size(), runs + 1) << "one pass draws it all";
    // Every tag point moves by the same (50, 20): the anchor goes from (0, 100) to (50, 120),
    // point 3 from (200, 400) to (250, 420), and point 2 from (300, 500) to (350, 520).
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kControlPoint04X), 50);
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kControlPoint04Y), 120);
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kControlPoint03X), 250);
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kControlPoint03Y), 420);
    EXPECT_DOUBLE_EQ(o.Get(SharedParam::kControlPoint02X), 350);
    EXPECT_DOUBLE_EQ(o.Get(SharedParam::kControlPoint02Y), 520);
    RVTransformMatrix at;
    // With Right, the label stands on the moved point 3.
    ASSERT_TRUE(gSDK->GetObjectMatrix(Instance(radiator, label), at));
    EXPECT_DOUBLE_EQ(at.offset.x, 250);
    EXPECT_DOUBLE_EQ(at.offset.y, 420);
    // The tag keeps its angles within a turn.
    EXPECT_TRUE(o.Set(RadiatorParam::kLabelApproachAngle, -90));
    EXPECT_TRUE(o.Set(RadiatorParam::kLabelShoulderAngle, 720));
    Recalculate(radiator);
    // Worked numbers: -90 + 360 = 270, and 720 - 2 * 360 = 0.
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kLabelApproachAngle), 270);
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kLabelShoulderAngle), 0);
    // A new length moves the anchor only when the body's edge moves: the
    // centred body keeps its anchor.
    EXPECT_TRUE(o.Set(RadiatorParam::kModelLength, 1400));
    Recalculate(radiator);
    EXPECT_DOUBLE_EQ(o.Get(RadiatorParam::kControlPoint04X), 50);
}

TEST_F(RadiatorObjectTest, ARegenerationIsUndoneWithItsStep) {
    const RVHandle radiator = Place({0, 0, 0}, Size1000x100x600);
    // The whole step is handed over as one: recording the radiator before the change, the new
    // length and thermostat position, and the regeneration under a host call.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        RVParametricObj o(radiator);
        Norvaskel::UndoScope().RecordBeforeModify(radiator);
        EXPECT_TRUE(o.Set(RadiatorParam::kModelLength, 1600));
        EXPECT_TRUE(o.Set(RadiatorParam::kThermostatPosition, "2"));
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(radiator);
    }));
}

TEST(RadiatorStyleParameters, ListThirtyFourParametersAndNeverTheSpaceIdentity) {
    const StyleParameterList list = GetRadiatorStyleParameters();
    ASSERT_EQ(list.size(), 34U);
    // Modes must be 0, 1 or 2. The counts are indexed by mode and add up to the list size: 5 + 12
    // + 17 = 34.
    int counts[3] = {};
    for (const StyleParameter& p : list) {
        ASSERT_GE(p.mode, 0);
        ASSERT_LE(p.mode, 2);
        ++counts[p.mode];
        // The space link is never among the style parameters.
        EXPECT_NE(p.name, "__InSpace_ID");
    }
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[1], 12);
    EXPECT_EQ(counts[2], 17);
    EXPECT_EQ(list.front().name, "RelativePosition");
    EXPECT_EQ(list.back().name, "__Version");
}

// Host Spaces: squares of side 1000 whose lower left corner is their
// insertion point.
class RadiatorSpaceTest : public RadiatorObjectTest {
protected:
    // Defines the Space parametric format with five empty text fields and a real net height that
    // defaults to 2500.
    RadiatorSpaceTest() {
        StandIn::Document& d = doc();
        const ObjectId format = StandIn::DefineParametricFormat(d, "Space", "Space");
        for (const char* name : {"11_Name", "11_NameDisplay", "11_Building", "Number", "Name"})
            StandIn::AddField(d, format, name, RVFieldType::kText, StandIn::Value(TXString()));
        StandIn::AddField(d, format, "11_Net Height", RVFieldType::kReal, StandIn::Value(2500.0));
    }

    // Makes one Space whose path is a closed square of side 1000, placed at the given point and
    // named. Its custom name and number come from the object name, so S1 gives S1 own name and
    // S1-no. Every space is in building B.
    RVHandle Space(const TXString& objectName, const RVPoint3D& at, const TXString& roomName) {
        const RVHandle space = handle(StandIn::CreateParametricObject(doc(), "Space", doc().ActiveLayer()));
        RVPolyline2D square;
        square.closed = true;
        square.vertices = {{{0, 0}}, {{1000, 0}}, {{1000, 1000}}, {{0, 1000}}};
        EXPECT_TRUE(gSDK->SetParametricPath(space, gSDK->CreatePolygon2D(square)));
        gSDK->SetObjectMatrix(space, StandIn::PlacementAt(at, 0));
        gSDK->SetObjectName(space, objectName);
        RVParametricObj params(space);
        EXPECT_TRUE(params.Set(SpaceParam::kName, roomName));
        EXPECT_TRUE(params.Set(SpaceParam::kCustomName, objectName + " own name"));
        EXPECT_TRUE(params.Set(SpaceParam::kNumber, objectName + "-no"));
        EXPECT_TRUE(params.Set(SpaceParam::kBuilding, "B"));
        return space;
    }
};

TEST_F(RadiatorSpaceTest, TheRadiatorTakesTheRoomOfTheSpaceItsBodyStandsIn) {
    Space("S1", {0, 0, 0}, "Custom");
    Space("S2", {2000, 0, 0}, "Kitchen");
    // The body's near edge is the test point: (x0, Y) of the object.
    const RVHandle radiator = Place({500, 500, 0}, Size1000x100x600);
    // S1's name is Custom, and the expected room name is its custom name, S1 own name. S2's name
    // Kitchen is expected as it stands.
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceID), "S1");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceRoomName), "S1 own name");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceRoomNumber), "S1-no");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceBuilding), "B");
    const RVHandle labelSymbol = Instance(radiator, label);
    ASSERT_NE(labelSymbol, nullptr);
    // The room number also reaches the label record.
    EXPECT_EQ(RVRecordObj(RVObject(labelSymbol).FindAttachedRecord("Radiator_Label")).GetFieldText("SpaceRoomNumber"),
              "S1-no");

    // Moved into the other room, it leaves the first and finds the second.
    gSDK->SetObjectMatrix(radiator, StandIn::PlacementAt({2500, 500, 0}, 0));
    Recalculate(radiator);
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceID), "S2");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceRoomName), "Kitchen");

    // Out of every room, the last room's texts are cleared with the link.
    gSDK->SetObjectMatrix(radiator, StandIn::PlacementAt({9000, 500, 0}, 0));
    Recalculate(radiator);
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceID), "");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceRoomName), "");
}

// Names are shared by every kind: a polygon that now holds the stored space's
// name stands for no space and has no room to give.
TEST_F(RadiatorSpaceTest, AStoredSpaceNameNowHeldByAPolygonGivesNoRoom) {
    const RVHandle space = Space("S1", {0, 0, 0}, "Kitchen");
    const RVHandle radiator = Place({500, 500, 0}, Size1000x100x600);
    ASSERT_EQ(Param(radiator, RadiatorParam::kInSpaceID), "S1");
    // The space is deleted, and a bare polygon of the same square takes its name S1.
    ASSERT_TRUE(gSDK->DeleteObject(space, 1));
    RVPolyline2D square;
    square.closed = true;
    square.vertices = {{{0, 0}}, {{1000, 0}}, {{1000, 1000}}, {{0, 1000}}};
    gSDK->SetObjectName(gSDK->CreatePolygon2D(square), "S1");

    Recalculate(radiator);
    // The stored name now finds a polygon, so the room texts come back empty.
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceRoomName), "");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceRoomNumber), "");
    EXPECT_EQ(Param(radiator, RadiatorParam::kInSpaceBuilding), "");
}

}  // namespace radiator_object_tests
