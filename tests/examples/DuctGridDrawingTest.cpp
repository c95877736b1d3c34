// A drawing of 8 x 8 ducts of the kinds whose solids take the kernel longest:
// elbows, flexible ducts along true curves, flexible ducts lofted smoothly
// through their outlines, and ducts of their own rounded profile, each
// turned its own way. Their solids, as the kernel measures them, are held
// against the volumes recorded when the drawing was first made, so a change
// in how solids are built, kept or placed cannot change the model; the
// pictures of the drawing land in the build folder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "DrawingViews.h"
#include "Pictures.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

enum class GridKind { kElbow, kCurvedFlexible, kFittedLoft, kRoundedProfile };
constexpr std::array<GridKind, 4> kKinds{GridKind::kElbow, GridKind::kCurvedFlexible, GridKind::kFittedLoft,
                                         GridKind::kRoundedProfile};

class DuctGridDrawingTest : public ComponentDrawingFixture {
protected:
    // The points of a cell's duct in the cell's own frame, turned by
    // `degrees` about the cell's corner and set at it.
    static std::vector<RVPoint3D> Placed(std::vector<RVPoint3D> points, const RVPoint3D& corner, double degrees) {
        const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        for (RVPoint3D& p : points) p = {corner.x + p.x * c - p.y * s, corner.y + p.x * s + p.y * c, corner.z + p.z};
        return points;
    }

    RVHandle Component(RVHandle path, ComponentType type, int32_t shape, const char* width, const char* height) {
        StandIn::HostCall call(engine.Parametrics());
        MEPComponentProperties properties;
        properties.ComponentType = type;
        properties.Material = "Steel";
        properties.Width = width;
        properties.Height = height;
        properties.StartSection.Shape = shape;
        properties.Display = DisplayMode::kBoth;
        properties.RoundElbow = true;
        return CreateMEPComponentOnPath(path, Discipline::kDucting, properties, 0, {});
    }

    void Recalculate(RVHandle object) {
        sdk.ResetObject(object);
        engine.Parametrics().Drain();
    }

    RVHandle Cell(GridKind kind, const RVPoint3D& corner, double degrees) {
        switch (kind) {
            case GridKind::kElbow: {
                const RVHandle path =
                    sdk.CreatePolygon3D({Placed({{0, 0, 0}, {1500, 0, 0}, {1500, 1500, 0}}, corner, degrees), false});
                const RVHandle elbow = Component(path, ComponentType::kElbow, SectionShape::kRectangular, "400", "200");
                StandIn::HostCall call(engine.Parametrics());
                EXPECT_TRUE(RVParametricObj(elbow).Set(ComponentParam::kRoundElbow, true));
                Recalculate(elbow);
                return elbow;
            }
            case GridKind::kCurvedFlexible: {
                const std::vector<RVPoint3D> points =
                    Placed({{0, 0, 0}, {1000, 800, 200}, {2000, -600, 400}, {3000, 200, 400}}, corner, degrees);
                const RVHandle curve = sdk.CreateNurbsCurve(points[0], kNurbsControlVertex, 3);
                for (size_t i = 1; i < points.size(); ++i) sdk.AddNurbsVertex(curve, points[i], kNurbsControlVertex);
                return Component(curve, ComponentType::kFlexible, SectionShape::kRound, "200", "200");
            }
            case GridKind::kFittedLoft: {
                const RVHandle path = sdk.CreatePolygon3D(
                    {Placed({{0, 0, 0}, {1600, 0, 300}, {1600, 1200, 600}}, corner, degrees), false});
                const RVHandle loft =
                    Component(path, ComponentType::kFlexible, SectionShape::kRectangular, "400", "200");
                StandIn::HostCall call(engine.Parametrics());
                RVParametricObj parametric(loft);
                EXPECT_TRUE(parametric.Set(ComponentParam::kLoftSurface, true));
                EXPECT_TRUE(parametric.Set(ComponentParam::kLoftRule, false));
                EXPECT_TRUE(parametric.Set(ComponentParam::kSegmentDistance, 200.0));
                EXPECT_TRUE(parametric.Set(ComponentParam::kSegmentDepth, 25.0));
                Recalculate(loft);
                return loft;
            }
            case GridKind::kRoundedProfile: {
                const RVHandle path =
                    sdk.CreatePolygon3D({Placed({{0, 0, 0}, {2500, 0, 500}}, corner, degrees), false});
                const RVHandle duct =
                    Component(path, ComponentType::kSegment, SectionShape::kRectangular, "400", "200");
                StandIn::HostCall call(engine.Parametrics());
                const RVHandle group = sdk.CreateEmptyGroup();
                sdk.AddObjectToContainer(sdk.CreateRoundedRectangle({120, -200, -80, 200}, 60, 30), group);
                EXPECT_TRUE(sdk.SetParametricProfileGroup(duct, group));
                Recalculate(duct);
                return duct;
            }
        }
        return nullptr;
    }

    // The kernel's volume of every solid each kind of duct draws.
    std::array<double, 4> Volumes(const std::vector<std::pair<GridKind, RVHandle>>& made) {
        std::array<double, 4> volumes{};
        for (const auto& [kind, object] : made)
            for (const StandIn::Geometry::Solid& solid :
                 StandIn::ObjectSolids(doc(), engine.Solids(), engine.Resolve(object)))
                volumes[static_cast<size_t>(kind)] += solid.Volume();
        return volumes;
    }
};

TEST_F(DuctGridDrawingTest, SolidsOfTheGridKeepTheVolumesTheyWereFirstBuiltWith) {
    std::vector<std::pair<GridKind, RVHandle>> made;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const GridKind kind = kKinds[static_cast<size_t>(row + column) % kKinds.size()];
            const RVPoint3D corner{4000.0 * column, 4000.0 * row, 500.0 * (row % 3)};
            const double degrees = 22.5 * ((row * 8 + column) % 16);
            made.emplace_back(kind, Cell(kind, corner, degrees));
            ASSERT_NE(made.back().second, nullptr);
        }
    const std::array<double, 4> volumes = Volumes(made);
    // Recorded from the first build of the drawing, when every solid was
    // built for its body alone, each kind's solids in cubic millimetres.
    const std::array<double, 4> recorded{45088137.803, 31887149.855, 4638087094.454, 3200343173.036};
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_NEAR(volumes[kind], recorded[kind], 1e-4 * recorded[kind]);
    }
    for (const StandIn::PlacedSolid& placed : StandIn::DrawingSolids(doc(), engine.Solids()))
        EXPECT_TRUE(placed.solid.IsValidClosedSolid()) << placed.object;
    ASSERT_TRUE(DrawPictures(engine, "duct-grid"));
}

}  // namespace
