#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "Pictures.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVWallObj.h"
#include "rvfc/SDKLayer.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidStorage.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVVoidObj;
using RVFC::RVObjects::RVWallObj;

namespace voids_in_wall_test {

constexpr double kThickness = 250;

// A wall 6 m long along x, 250 thick and 3 m high, and voids made and
// inserted into it as the provision-for-voids run makes them.
class VoidsInWallTest : public ModuleFixture {
protected:
    VoidsInWallTest() { wall = sdk.CreateWall({{0, 0}, {6000, 0}, kThickness, 3000}); }

    double Volume(RVHandle h) { return engine.Solids().Of(doc(), engine.Resolve(h)).Volume(); }
    // The volume of what a placed object draws.
    double DrawnVolume(RVHandle object) {
        double volume = 0;
        for (RVHandle m = sdk.GetFirstMemberObject(object); m; m = sdk.GetNextObject(m))
            volume += sdk.GetObjectTypeCode(m) == RVObjectType::kGroup ? DrawnVolume(m) : Volume(m);
        return volume;
    }

    // A crossing w wide and h high centred at (x, 0, z): its solid centred on
    // the new void's origin, the void inserted into the wall where its
    // centre lies and the free-standing one deleted, in one step.
    RVHandle InsertVoid(double x, double z, double w, double h) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Create voids");
        const RVHandle outline = sdk.CreateRectangle({kThickness / 2, -w / 2, -kThickness / 2, w / 2});
        const RVHandle solid = sdk.CreateExtrusion(outline, -h / 2, h / 2);
        sdk.DeleteObject(outline, 0);
        VoidProperties candidate;
        candidate.netWidth = w;
        candidate.netHeight = h;
        candidate.shape = 1;
        candidate.hostIndex = sdk.GetObjectInternalIndex(wall);
        const RVHandle made = RVVoidObj::CreateVoid(nullptr, solid, candidate, {});
        EXPECT_NE(made, nullptr);
        sdk.MoveObject3D(made, x, 0, z, false);
        RVWallInsertionInfo info;
        info.object = made;
        info.elevation = z;
        info.mode = 2;
        const UndoScope recording;
        recording.RecordBeforeModify(wall);
        EXPECT_EQ(sdk.InsertObjectInWall(wall, RVWallObj(wall).OffsetAlong({x, 0}), 1, info),
                  RVWallInsertion::kInserted);
        recording.RecordBeforeDelete(made);
        sdk.DeleteObject(made, 1);
        sdk.RegenerateObject(wall);
        step.End();
        engine.Parametrics().Drain();
        RVHandle last = nullptr;
        for (RVHandle m = sdk.GetFirstMemberObject(wall); m; m = sdk.GetNextObject(m)) last = m;
        return last;
    }

    HostSDK& sdk = engine.SDK();
    RVHandle wall = nullptr;
};

// The openings take the clearances as a slab's do: 50 on every side, each
// half size rounded up to the 25 step.
constexpr double kFirstOpening = 500.0 * kThickness * 400;   // of 400 x 300
constexpr double kSecondOpening = 700.0 * kThickness * 600;  // of 600 x 500

TEST_F(VoidsInWallTest, AWallWithTwoVoidsHasTheirOpeningsAndEachVoidBodyTheVolumeItsSizesGive) {
    const double whole = 6000.0 * kThickness * 3000;
    const RVHandle first = InsertVoid(1500, 1000, 400, 300);
    const RVHandle second = InsertVoid(4000, 2200, 600, 500);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(DrawnVolume(first), kFirstOpening, 1e-2);
    EXPECT_NEAR(DrawnVolume(second), kSecondOpening, 1e-2);
    EXPECT_NEAR(Volume(wall), whole - kFirstOpening - kSecondOpening, 1e-1);
    EXPECT_TRUE(engine.Solids().Of(doc(), engine.Resolve(wall)).IsValidClosedSolid());
    EXPECT_EQ(RVVoidObj(first).GetProperties().hostIndex, sdk.GetObjectInternalIndex(wall));
    RVBox3D box;
    ASSERT_TRUE(sdk.GetObjectBounds3D(second, box));
    EXPECT_NEAR((box.min.x + box.max.x) / 2, 4000, 1e-6);
    EXPECT_NEAR((box.min.z + box.max.z) / 2, 2200, 1e-6);
    EXPECT_TRUE(DrawPictures(engine, "wall-with-two-voids"));

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_NEAR(Volume(wall), whole - kFirstOpening, 1e-1) << "undoing the second run closes its opening";
}

TEST_F(VoidsInWallTest, AnAcceptedVoidInItsWallCutsWithItsHoleSolid) {
    const RVHandle v = InsertVoid(3000, 1500, 400, 300);
    ASSERT_EQ(sdk.GetObjectHoleGeometry(v), nullptr) << "a pending void hands over no hole";
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Status");
        RVVoidObj(v).SetStatus(kVoidAccepted, false);
        sdk.RegenerateObject(v);
    }
    engine.Parametrics().Drain();
    const RVHandle hole = sdk.GetObjectHoleGeometry(v);
    ASSERT_NE(hole, nullptr);
    EXPECT_NEAR(Volume(hole), kFirstOpening, 1e-2);
    EXPECT_NEAR(Volume(wall), 6000.0 * kThickness * 3000 - kFirstOpening, 1e-1);
    ASSERT_TRUE(SaveAndReopen(engine));
}

}  // namespace voids_in_wall_test
