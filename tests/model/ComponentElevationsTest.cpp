#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "DrawingViews.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVParametricObj.h"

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
};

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
    RVHandle Make(const ElevationCase& shape) {
        const RVHandle object = Run(shape.discipline, shape.path, shape.width, shape.height, shape.type, shape.shape);
        StandIn::HostCall call(engine.Parametrics());
        RVParametricObj parametric(object);
        if (shape.insulation > 0) {
            EXPECT_TRUE(parametric.Set(SharedParam::kInsulationID, 0));
            EXPECT_TRUE(parametric.Set(SharedParam::kInsulationThickness, shape.insulation));
        }
        if (shape.lining > 0) {
            EXPECT_TRUE(parametric.Set(SharedParam::kLiningID, 0));
            EXPECT_TRUE(parametric.Set(SharedParam::kLiningThickness, shape.lining));
        }
        if (shape.discipline != Discipline::kPiping) {
            EXPECT_TRUE(parametric.Set(SharedParam::kProfileRotation, shape.rotation));
        }
        if (shape.type == ComponentType::kElbow) {
            EXPECT_TRUE(parametric.Set(ComponentParam::kRoundElbow, shape.roundElbow));
            EXPECT_TRUE(parametric.Set(ComponentParam::kNumElbowSegments, shape.elbowSegments));
        }
        sdk.ResetObject(object);
        engine.Parametrics().Drain();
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
};

}  // namespace

TEST_F(ComponentElevationsTest, ElevationsWrittenWithoutASolidEqualTheKernelsBoxForEveryKind) {
    const double r = 1 / std::sqrt(2.0);
    const std::vector<ElevationCase> cases = {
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
        {"cable tray, sloped",
         Discipline::kCableCarrier,
         ComponentType::kSegment,
         SectionShape::kRectangular,
         "300",
         "100",
         {{0, 0, 2000}, {3000, 500, 2300}}},
    };
    for (const ElevationCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        const RVHandle object = Make(shape);
        RVParametricObj parametric(object);
        const auto [bottom, top] = KernelHeights(object);
        ASSERT_TRUE(std::isfinite(top));
        EXPECT_NEAR(parametric.Get(SharedParam::kTopElevation), top, 1e-6);
        EXPECT_NEAR(parametric.Get(SharedParam::kBottomElevation), bottom, 1e-6);
    }
}

TEST_F(ComponentElevationsTest, ARegenerationThatChangesNoGeometryBuildsNoSolid) {
    std::vector<RVHandle> made;
    made.push_back(Make({"duct",
                         Discipline::kDucting,
                         ComponentType::kSegment,
                         SectionShape::kRound,
                         "200",
                         "200",
                         {{0, 0, 0}, {2000, 0, 300}},
                         25}));
    made.push_back(Make({"elbow", Discipline::kDucting, ComponentType::kElbow, SectionShape::kRectangular, "400", "200",
                         Bend({0, 3000, 0}, {1, 0, 0}, {0, 1, 0}, 90, 600), 20, 10}));
    const size_t builds = engine.Solids().Builds();
    for (int pass = 0; pass < 2; ++pass) {
        StandIn::HostCall call(engine.Parametrics());
        for (RVHandle object : made) sdk.ResetObject(object);
        engine.Parametrics().Drain();
    }
    EXPECT_EQ(engine.Solids().Builds(), builds);
    EXPECT_GT(RVParametricObj(made[0]).Get(SharedParam::kTopElevation), 300);
}
