#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "core/records/SharedParams.h"
#include "dialogs/DialogScript.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "geometry/Solid.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVMEPJunctionObj.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class DuctRunTest : public ComponentDrawingFixture {
protected:
    RVHandle Part(ComponentType type, std::vector<RVPoint3D> points) {
        return Run(Discipline::kDucting, std::move(points), "200", "200", type, SectionShape::kRound);
    }
    std::vector<RVPoint3D> Ends(RVHandle object) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        std::vector<RVPoint3D> points;
        if (auto wrapper = CreateMEPComponentObj(object, discipline, type)) wrapper->GetConnectionPoints(points);
        return points;
    }
    static bool Meet(const std::vector<RVPoint3D>& a, const std::vector<RVPoint3D>& b) {
        for (const RVPoint3D& p : a)
            for (const RVPoint3D& q : b)
                if (std::hypot(p.x - q.x, p.y - q.y, p.z - q.z) < 0.1) return true;
        return false;
    }
    std::string Host(const std::string& command, const std::filesystem::path& file, const std::filesystem::path& out) {
        return fmt::format("'{}' {} '{}' '{}' >/dev/null", NK_RVHOST, command, file.string(), out.string());
    }
};

TEST_F(DuctRunTest, ARunOfGroupsElbowJunctionAndTransitionStaysOneConnectedRunThroughSaveAndDrawing) {
    std::vector<RVHandle> run;
    run.push_back(Part(ComponentType::kSegmentGroup, {{0, 0, 0}, {2000, 0, 0}}));
    run.push_back(Part(ComponentType::kElbow, {{2000, 0, 0}, {2500, 0, 0}, {2500, 500, 0}}));
    run.push_back(Part(ComponentType::kSegmentGroup, {{2500, 500, 0}, {2500, 3000, 0}}));
    run.push_back(Part(ComponentType::kJunction, {{2500, 3000, 0}, {2500, 3600, 0}}));
    {
        StandIn::HostCall call(engine.Parametrics());
        JunctionLeg leg;
        leg.Direction = {1, 0, 0};
        RVFC::RVObjects::RVMEPJunctionObj(run.back()).WriteLegs({leg});
        sdk.ResetObject(run.back());
    }
    {
        StandIn::HostCall call(engine.Parametrics());
        run.push_back(Part(ComponentType::kTransition, {{2500, 3600, 0}, {2500, 3750, 0}}));
        EXPECT_TRUE(RVParametricObj(run.back()).Set(ComponentParam::kEndWidth, "100"));
        EXPECT_TRUE(RVParametricObj(run.back()).Set(SharedParam::kEndShape, "0"));
        sdk.ResetObject(run.back());
    }
    ASSERT_TRUE(SaveAndReopen(engine));
    // The reopened document has handles of its own; the run is its top-level
    // components in drawing order.
    std::vector<RVHandle> all;
    run.clear();
    for (RVHandle h : CollectMEPComponentHandles(all, Discipline::kDucting))
        if (sdk.GetObjectTypeCode(sdk.GetParentObject(h)) != RVObjectType::kParametric) run.push_back(h);
    ASSERT_EQ(run.size(), 5u);
    for (size_t i = 1; i < run.size(); ++i) EXPECT_TRUE(Meet(Ends(run[i - 1]), Ends(run[i]))) << "joint " << i;
    EXPECT_EQ(Ends(run[3]).size(), 3u) << "the junction's leg end is a connection point";

    double volume = 0;
    std::function<void(RVHandle)> add = [&](RVHandle container) {
        volume += Volume(container) + Volume(container, RVObjectType::kSolid);
        for (RVHandle m = sdk.GetFirstMemberObject(container); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kParametric) add(m);
    };
    for (RVHandle part : run) add(part);
    const double wall = std::numbers::pi * (100.0 * 100 - 99 * 99);
    const double straight = wall * (2000 + 2500 + 600 + 300);
    EXPECT_GT(volume, straight) << "the elbow and the transition add theirs";

    const char* keep = std::getenv("NK_RUN_OUTPUT");
    const TempFolder temp;
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.path();
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder / "run.rvdoc", error)) << error;
    ASSERT_EQ(std::system(Host("plan", folder / "run.rvdoc", folder / "run.svg").c_str()), 0);
    ASSERT_EQ(std::system(Host("model", folder / "run.rvdoc", folder / "run.step").c_str()), 0);
    ASSERT_EQ(std::system(Host("model", folder / "run.rvdoc", folder / "run.stl").c_str()), 0);
    double written = 0;
    for (const auto& body : StandIn::Geometry::ReadStep(folder / "run.step")) {
        EXPECT_TRUE(body.IsValidClosedSolid());
        written += body.Volume();
    }
    EXPECT_NEAR(written, volume, volume * 1e-6) << "the model holds every body drawn";
}

// Every component of a connected run draws its fitting lines from the ducting
// settings: a new length asks each one to regenerate once, and each runs
// once, however many neighbours it has.
TEST_F(DuctRunTest, ANewFittingLineLengthRegeneratesEachComponentOfARunOnce) {
    std::vector<RVHandle> run;
    run.push_back(Part(ComponentType::kSegment, {{0, 0, 0}, {2000, 0, 0}}));
    run.push_back(Part(ComponentType::kElbow, {{2000, 0, 0}, {2500, 0, 0}, {2500, 500, 0}}));
    run.push_back(Part(ComponentType::kSegment, {{2500, 500, 0}, {2500, 2500, 0}}));
    run.push_back(Part(ComponentType::kElbow, {{2500, 2500, 0}, {2500, 3000, 0}, {3000, 3000, 0}}));
    run.push_back(Part(ComponentType::kSegment, {{3000, 3000, 0}, {5000, 3000, 0}}));
    for (size_t n = 1; n < run.size(); ++n) ASSERT_TRUE(Meet(Ends(run[n - 1]), Ends(run[n])));
    const size_t asked = engine.Journal().Regenerations().size();
    const size_t ran = engine.Parametrics().Recalculations().size();
    engine.Dialogs().Script(
        StandIn::DialogScript().SetReal(RVFC::RVUI::CMepSettingsDialog::kFittingLineLength, 12).OK());
    ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
    ASSERT_EQ(engine.Dialogs().LastRun()->result, 1);
    const auto since = [](const std::vector<StandIn::ObjectId>& all, size_t from, StandIn::ObjectId object) {
        return std::count(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(), object);
    };
    for (const RVHandle component : run) {
        const StandIn::ObjectId id = engine.Resolve(component);
        EXPECT_EQ(since(engine.Journal().Regenerations(), asked, id), 1) << id;
        EXPECT_EQ(since(engine.Parametrics().Recalculations(), ran, id), 1) << id;
    }
}

}  // namespace
