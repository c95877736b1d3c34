#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "DrawingViews.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVMEPJunctionObj.h"
#include "rvfc/RVParametricObj.h"
#include "settings/InsulationTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

struct ElevationCase {
    const char* name;
    Discipline discipline;
    ComponentType type;
    int32_t shape;
    const char* width;
    const char* height;
    std::vector<RVPoint3D> path;
    double insulation = 0;
    double lining = 0;
    double rotation = 0;
    bool roundElbow = true;
    int32_t elbowSegments = 0;
    // What the kind takes beyond these: end sizes, legs, loft, carrier type.
    std::function<void(RVHandle)> tune = {};
};

// Sets the parameters of the object.
std::function<void(RVHandle)> Params(std::vector<std::pair<const char*, const char*>> texts) {
    return [texts = std::move(texts)](RVHandle object) {
        RVFC::RVObjects::RVRecordObj record = RVParametricObj(object).GetParamRecord();
        for (const auto& [name, value] : texts) EXPECT_TRUE(record.SetFieldText(name, value)) << name;
    };
}

// A flexible segment lofted through outlines `spacing` apart, every second
// one `depth` larger.
std::function<void(RVHandle)> Loft(double spacing, double depth) {
    return [=](RVHandle object) {
        RVParametricObj parametric(object);
        EXPECT_TRUE(parametric.Set(ComponentParam::kLoftSurface, true));
        EXPECT_TRUE(parametric.Set(ComponentParam::kLoftRule, true));
        EXPECT_TRUE(parametric.Set(ComponentParam::kSegmentDistance, spacing));
        EXPECT_TRUE(parametric.Set(ComponentParam::kSegmentDepth, depth));
    };
}

std::function<void(RVHandle)> Tray(bool cover, std::vector<std::pair<const char*, const char*>> texts = {}) {
    return [=](RVHandle object) {
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kType, TXString::FromInteger(CableCarrierType::kTray)));
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kCableTrayHasCover, cover));
        Params(texts)(object);
    };
}

// The component's own profile: the shape `draw` makes, alone in its
// profile group.
std::function<void(RVHandle)> OwnProfile(std::function<RVHandle(HostSDK&)> draw) {
    return [draw = std::move(draw)](RVHandle object) {
        HostSDK& sdk = *gSDK;
        const RVHandle group = sdk.CreateEmptyGroup();
        sdk.AddObjectToContainer(draw(sdk), group);
        ASSERT_TRUE(sdk.SetParametricProfileGroup(object, group));
    };
}

JunctionLeg Leg(RVVector3D direction, double length = -1, const char* width = "", const char* height = "",
                int32_t shape = SectionShape::kUnset) {
    JunctionLeg leg;
    leg.Direction = direction;
    leg.Width = width;
    leg.Height = height;
    leg.Length = length;
    leg.Shape = shape;
    leg.HasOwnSection = *width != 0;
    return leg;
}

std::function<void(RVHandle)> Legs(std::vector<JunctionLeg> legs) {
    return [legs = std::move(legs)](RVHandle object) { RVFC::RVObjects::RVMEPJunctionObj(object).WriteLegs(legs); };
}

// The legs of an elbow turning by `turn` degrees about the axis through the
// corner at `corner` in the plane of `first` (the first leg's direction) and
// `side`, both unit and at right angles.
std::vector<RVPoint3D> Bend(const RVPoint3D& corner, const RVVector3D& first, const RVVector3D& side, double turn,
                            double leg) {
    const double a = turn * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const RVVector3D out{first.x * c + side.x * s, first.y * c + side.y * s, first.z * c + side.z * s};
    return {{corner.x - leg * first.x, corner.y - leg * first.y, corner.z - leg * first.z},
            corner,
            {corner.x + leg * out.x, corner.y + leg * out.y, corner.z + leg * out.z}};
}

class ComponentElevationsTest : public ComponentDrawingFixture {
protected:
    // The insulation and lining type the insulated and lined cases take: a
    // type the document lacks would be cleared, and no layer drawn.
    ComponentElevationsTest() {
        InsulationRecord wool;
        wool.Name = "Wool";
        LiningRecord felt;
        felt.Name = "Felt";
        InsulationRangeList none;
        EXPECT_TRUE(AddInsulation(Discipline::kDucting, wool, none));
        EXPECT_TRUE(AddLining(Discipline::kDucting, felt, none));
        insulationID = wool.ID;
        liningID = felt.ID;
    }

    RVHandle Make(const ElevationCase& shape) {
        const RVHandle object = Run(shape.discipline, shape.path, shape.width, shape.height, shape.type, shape.shape);
        StandIn::HostCall call(engine.Parametrics());
        RVParametricObj parametric(object);
        if (shape.insulation > 0) {
            EXPECT_TRUE(parametric.Set(SharedParam::kInsulationID, insulationID));
            EXPECT_TRUE(parametric.Set(SharedParam::kInsulationThickness, shape.insulation));
        }
        if (shape.lining > 0) {
            EXPECT_TRUE(parametric.Set(SharedParam::kLiningID, liningID));
            EXPECT_TRUE(parametric.Set(SharedParam::kLiningThickness, shape.lining));
        }
        if (shape.discipline != Discipline::kPiping) {
            EXPECT_TRUE(parametric.Set(SharedParam::kProfileRotation, shape.rotation));
        }
        if (shape.type == ComponentType::kElbow) {
            EXPECT_TRUE(parametric.Set(ComponentParam::kRoundElbow, shape.roundElbow));
            EXPECT_TRUE(parametric.Set(ComponentParam::kNumElbowSegments, shape.elbowSegments));
        }
        if (shape.tune) shape.tune(object);
        sdk.ResetObject(object);
        engine.Parametrics().Drain();
        // The case measures its layers: each is kept and drawn.
        if (shape.insulation > 0) {
            EXPECT_EQ(parametric.Get(SharedParam::kInsulationID), insulationID);
        }
        if (shape.lining > 0) {
            EXPECT_EQ(parametric.Get(SharedParam::kLiningID), liningID);
        }
        const size_t layers = (shape.insulation > 0 ? 1 : 0) + (shape.lining > 0 ? 1 : 0);
        EXPECT_GE(Members(object, RVObjectType::kParametric).size(), layers) << "a body per layer";
        return object;
    }

    // The heights of every solid the object draws, by the kernel's optimiser.
    std::pair<double, double> KernelHeights(RVHandle object) {
        double bottom = HUGE_VAL, top = -HUGE_VAL;
        for (const StandIn::Geometry::Solid& solid :
             StandIn::ObjectSolids(doc(), engine.Solids(), engine.Resolve(object))) {
            const StandIn::Geometry::Box3D box = solid.ExactBounds();
            bottom = std::min(bottom, box.min.z);
            top = std::max(top, box.max.z);
        }
        return {bottom, top};
    }

    int32_t insulationID = -1;
    int32_t liningID = -1;
};

}  // namespace

// A drawing's worth of components: every kind, level and sloped, of every
// section, with and without insulation and lining.
std::vector<ElevationCase> EveryKind() {
    const double r = 1 / std::sqrt(2.0);
    return {
        {"rectangular duct, level",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 1000}, {3000, 0, 1000}}},
        {"rectangular duct, sloped and turned, insulated and lined",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 1000}, {2000, 1500, 1600}},
         30,
         10,
         25},
        {"round duct, sloped, insulated",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kRound,
         "300",
         "300",
         {{0, 0, 0}, {2500, -800, -700}},
         40},
        {"round duct, vertical",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kRound,
         "200",
         "200",
         {{0, 0, 0}, {0, 0, 2400}},
         25},
        {"oval duct, level",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kOval,
         "300",
         "300",
         {{0, 0, 500}, {1800, 300, 500}}},
        {"rectangular elbow, level, lined", Discipline::kDucting, ComponentType::kElbow, SectionShape::kRectangular,
         "400", "200", Bend({1000, 0, 800}, {1, 0, 0}, {0, 1, 0}, 90, 600), 20, 15},
        {"round elbow of 45 degrees, level, insulated", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRound, "200", "200", Bend({1000, 0, 0}, {1, 0, 0}, {0, 1, 0}, 45, 800), 30},
        {"rectangular elbow in a vertical plane, insulated", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRectangular, "400", "200", Bend({0, 0, 1000}, {1, 0, 0}, {0, 0, 1}, 90, 700), 25},
        {"round elbow of 60 degrees in a slanted plane", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRound, "300", "300", Bend({0, 0, 0}, {r, r, 0}, {-0.5, 0.5, r}, 60, 900), 20, 10},
        {"rectangular elbow turned and dropping", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRectangular, "300", "200", Bend({500, 0, 0}, {1, 0, 0}, {0, 0, -1}, 30, 900), 0, 0, 15},
        {"mitred elbow, level", Discipline::kDucting, ComponentType::kElbow, SectionShape::kRectangular, "400", "200",
         Bend({1000, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90, 600), 20, 0, 0, false, 1},
        {"mitred elbow, rising", Discipline::kDucting, ComponentType::kElbow, SectionShape::kRound, "200", "200",
         Bend({1000, 0, 0}, {1, 0, 0}, {0, 0, 1}, 60, 600), 0, 0, 0, false, 1},
        {"cable ladder, sloped",
         Discipline::kCableCarrier,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "300",
         "100",
         {{0, 0, 2000}, {3000, 500, 2300}}},
        {"oval duct of two radii, sloped, insulated and lined",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kOval,
         "400",
         "200",
         {{0, 0, 300}, {2200, 900, 1100}},
         30,
         10,
         20},
        {"oval elbow of two radii, rising", Discipline::kDucting, ComponentType::kElbow, SectionShape::kOval, "500",
         "200", Bend({0, 0, 0}, {1, 0, 0}, {0, r, r}, 70, 800), 25},
        {"segmented elbow, level, insulated and lined", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRectangular, "400", "200", Bend({1000, 0, 500}, {1, 0, 0}, {0, 1, 0}, 90, 700), 30, 10, 15,
         false, 4},
        {"segmented round elbow in a vertical plane", Discipline::kDucting, ComponentType::kElbow, SectionShape::kRound,
         "300", "300", Bend({0, 0, 1000}, {1, 0, 0}, {0, 0, 1}, 90, 800), 20, 0, 0, false, 3},
        {"segmented oval elbow of two segments, dropping", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kOval, "400", "200", Bend({0, 0, 0}, {r, r, 0}, {-0.5, 0.5, -r}, 60, 900), 20, 0, 0, false, 2},
        {"round transition, level, insulated and lined",
         Discipline::kDucting,
         ComponentType::kTransition,
         SectionShape::kRound,
         "300",
         "300",
         {{0, 0, 0}, {300, 0, 0}},
         30,
         10,
         0,
         true,
         0,
         Params({{"EndWidth", "200"}})},
        {"rectangular transition away from the origin, sloped and turned, insulated",
         Discipline::kDucting,
         ComponentType::kTransition,
         SectionShape::kRectangular,
         "400",
         "200",
         {{500, 200, 1000}, {800, 500, 1300}},
         25,
         0,
         30,
         true,
         0,
         Params({{"EndWidth", "300"}, {"EndHeight", "100"}})},
        {"rectangular to oval transition, rising",
         Discipline::kDucting,
         ComponentType::kTransition,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 0}, {400, 0, 250}},
         0,
         0,
         0,
         true,
         0,
         Params({{"EndWidth", "500"}, {"EndHeight", "200"}, {"EndShape", "2"}})},
        {"transition of its own oval profile, sloped",
         Discipline::kDucting,
         ComponentType::kTransition,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 0}, {400, 100, 300}},
         20,
         0,
         25,
         true,
         0,
         [](RVHandle object) {
             Params({{"EndWidth", "300"}, {"EndHeight", "100"}})(object);
             OwnProfile([](HostSDK& sdk) { return sdk.CreateOval({60, -160, -60, 160}); })(object);
         }},
        {"round junction with a leg up and one of its own size, insulated",
         Discipline::kDucting,
         ComponentType::kJunction,
         SectionShape::kRound,
         "300",
         "300",
         {{0, 0, 1000}, {600, 0, 1000}},
         30,
         0,
         0,
         true,
         0,
         Legs({Leg({0, 0.6, 0.8}), Leg({0, -1, 0}, 250, "200")})},
        {"rectangular junction, sloped and turned, one leg down, lined",
         Discipline::kDucting,
         ComponentType::kJunction,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 0}, {800, 0, 200}},
         0,
         10,
         20,
         true,
         0,
         Legs({Leg({0, 0, -1}, 400, "300", "100", SectionShape::kRectangular)})},
        {"flexible duct swept along a bent path, insulated",
         Discipline::kDucting,
         ComponentType::kFlexible,
         SectionShape::kRound,
         "200",
         "200",
         {{0, 0, 0}, {1000, 0, 300}, {1500, 700, 300}},
         25},
        {"flexible duct lofted, sloped",
         Discipline::kDucting,
         ComponentType::kFlexible,
         SectionShape::kRound,
         "200",
         "200",
         {{0, 0, 0}, {1000, 300, 500}},
         0,
         0,
         0,
         true,
         0,
         Loft(100, 30)},
        {"rectangular flexible duct lofted along a bent path, insulated",
         Discipline::kDucting,
         ComponentType::kFlexible,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 500}, {800, 0, 500}, {800, 600, 900}},
         20,
         0,
         0,
         true,
         0,
         Loft(150, -25)},
        {"oval flexible duct lofted, rising",
         Discipline::kDucting,
         ComponentType::kFlexible,
         SectionShape::kOval,
         "400",
         "200",
         {{0, 0, 0}, {600, 200, 800}},
         0,
         0,
         0,
         true,
         0,
         Loft(120, 20)},
        {"duct of its own oval profile, turned and sloped",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 200}, {1500, 400, 900}},
         20,
         0,
         30,
         true,
         0,
         OwnProfile([](HostSDK& sdk) {
             return sdk.CreateOval({75, -150, -75, 150});
         })},
        {"duct of its own rounded rectangle of two radii, turned a right angle",
         Discipline::kDucting,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "400",
         "200",
         {{0, 0, 0}, {1200, -300, 600}},
         0,
         0,
         90,
         true,
         0,
         OwnProfile([](HostSDK& sdk) {
             return sdk.CreateRoundedRectangle({120, -200, -80, 200}, 60, 30);
         })},
        {"rising elbow of its own triangular profile", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRectangular, "400", "200", Bend({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 60, 800), 0, 0, 10, true, 0,
         OwnProfile([](HostSDK& sdk) {
             return sdk.CreatePolygon2D({{{{-150, -100}, 0}, {{150, -100}, 0}, {{0, 150}, 0}}, true});
         })},
        {"segmented elbow of its own oval profile", Discipline::kDucting, ComponentType::kElbow,
         SectionShape::kRectangular, "400", "200", Bend({0, 0, 500}, {1, 0, 0}, {0, r, r}, 90, 800), 0, 0, 0, false, 3,
         OwnProfile([](HostSDK& sdk) {
             return sdk.CreateOval({100, -200, -100, 200});
         })},
        {"cable ladder, level and turned",
         Discipline::kCableCarrier,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "400",
         "100",
         {{0, 0, 2500}, {2000, 1000, 2500}},
         0,
         0,
         25},
        {"cable ladder, vertical",
         Discipline::kCableCarrier,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "300",
         "100",
         {{0, 0, 0}, {0, 0, 1800}}},
        {"covered cable tray, sloped and turned",
         Discipline::kCableCarrier,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "300",
         "100",
         {{0, 0, 2000}, {3000, 500, 2600}},
         0,
         0,
         15,
         true,
         0,
         Tray(true)},
        {"open cable tray elbow, sloped", Discipline::kCableCarrier, ComponentType::kElbow, SectionShape::kRectangular,
         "300", "100", Bend({0, 0, 0}, {1, 0, 0}, {0, r, r}, 90, 600), 0, 0, 0, true, 0, Tray(false)},
        {"cable tray junction",
         Discipline::kCableCarrier,
         ComponentType::kJunction,
         SectionShape::kRectangular,
         "300",
         "100",
         {{0, 0, 0}, {600, 0, 100}},
         0,
         0,
         0,
         true,
         0,
         Legs({Leg({0, 1, 0})})},
        {"cable tray transition",
         Discipline::kCableCarrier,
         ComponentType::kTransition,
         SectionShape::kRectangular,
         "400",
         "100",
         {{0, 0, 0}, {300, 100, 0}},
         0,
         0,
         0,
         true,
         0,
         Tray(false, {{"EndWidth", "200"}, {"EndHeight", "100"}})},
    };
}

TEST_F(ComponentElevationsTest, ElevationsWrittenWithoutASolidEqualTheKernelsBoxForEveryKind) {
    for (const ElevationCase& shape : EveryKind()) {
        SCOPED_TRACE(shape.name);
        const size_t builds = engine.Solids().Builds();
        const RVHandle object = Make(shape);
        EXPECT_EQ(engine.Solids().Builds(), builds) << "the elevations are written without a solid";
        RVParametricObj parametric(object);
        const auto [bottom, top] = KernelHeights(object);
        ASSERT_TRUE(std::isfinite(top));
        EXPECT_NEAR(parametric.Get(SharedParam::kTopElevation), top, 1e-6);
        EXPECT_NEAR(parametric.Get(SharedParam::kBottomElevation), bottom, 1e-6);
    }
}

TEST_F(ComponentElevationsTest, ARegenerationThatChangesNoGeometryBuildsNoSolid) {
    std::vector<RVHandle> made;
    for (const ElevationCase& shape : EveryKind()) made.push_back(Make(shape));
    for (int pass = 0; pass < 2; ++pass) {
        StandIn::HostCall call(engine.Parametrics());
        for (RVHandle object : made) sdk.ResetObject(object);
        engine.Parametrics().Drain();
    }
    EXPECT_EQ(engine.Solids().KernelBuilds(), 0u) << "neither drawing nor recalculating built a solid";
    EXPECT_EQ(engine.Solids().Builds(), 0u) << "nor placed a kept one";
    EXPECT_GT(RVParametricObj(made[1]).Get(SharedParam::kTopElevation), 1600);
}
