/*
 * Drives void objects through the fixture's engine and checks what regeneration stores: gross
 * sizes derived from clearance settings, the drawn opening, creation data and comments, status
 * history, the IFC entity, the number and per-void settings. Void builds each void from a
 * two-point 3D polygon path with no solid, then drains the parametric queue, so every test reads
 * values only after regeneration has run. Clearances are written into the document settings before
 * a void is made, so its first regeneration already uses them. Results are read back through
 * parametric parameters, the void's properties or its stored comments.
 */
#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "IfcDataInterface.h"
#include "ModuleFixture.h"
#include "core/records/SharedParams.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKTraversal.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVVoidObj;

namespace {

class VoidObjectTest : public ModuleFixture {
protected:
    // A void along x at height 3000, 400 long, through no host.
    RVHandle Void(int32_t shape, double width, double height, int32_t discipline) {
        VoidProperties properties;
        properties.shape = shape;
        properties.netWidth = width;
        properties.netHeight = height;
        properties.discipline = discipline;
        const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 3000}, {400, 0, 3000}}, false});
        const RVHandle created = RVVoidObj::CreateVoid(path, nullptr, properties, VoidSettingsRecord());
        Regenerated();
        return created;
    }
    // The host regenerates what was asked for when the call that asked ends.
    void Regenerated() { engine.Parametrics().Drain(); }
    void Regenerate(RVHandle v) {
        sdk.RegenerateObject(v);
        Regenerated();
    }
    // Column indexes the per-discipline arrays of the document settings; the tests use 0 for
    // mechanical and 1 for plumbing. Around is added to the rectangular sides, above is added over
    // the rectangular top, and circular is added around round voids.
    void SetClearances(int column, double around, double above, double circular) {
        VoidSettingsRecord settings = LoadVoidSettings(nullptr);
        settings.aroundRectangular[static_cast<size_t>(column)] = around;
        settings.aboveRectangular[static_cast<size_t>(column)] = above;
        settings.aroundCircular[static_cast<size_t>(column)] = circular;
        SaveVoidSettings(settings, nullptr);
    }
    // Returns an empty string both when the IFC interface cannot be obtained and when the object
    // has no entity, so the two cases look the same to the tests.
    TXString Entity(RVHandle object) {
        const RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
        TXString entity;
        if (ifc) ifc->GetEntity(object, entity);
        return entity;
    }

    HostSDK& sdk = engine.SDK();
};

TEST_F(VoidObjectTest, GrossSizesAddTheDisciplinesClearancesRoundedUpToTheStep) {
    SetClearances(0, 50, 50, 50);  // mechanical
    SetClearances(1, 50, 75, 50);  // plumbing
    struct Case {
        int32_t shape;
        double width, height;
        int32_t discipline;
        double grossWidth, grossHeight;
    };
    // With a step of 25: round 100 mechanical gives 100 + 2 × 50 = 200. Round 110 has half-width
    // 55 + 50 = 105, which rounds up to 125, giving 250. Rectangular plumbing 200 × 100 gives 200
    // + 2 × 50 = 300 wide and 50 + 50 below plus 50 + 75 above = 225 high. Without a tolerance,
    // the noisy width 200.0000002 would round up to 225.
    for (const Case& c : {
             Case{0, 100, 0, kVoidMechanical, 200, 0},         // round: the height stays as stored
             Case{1, 200, 100, kVoidPlumbing, 300, 225},       // 100 below, 125 above
             Case{2, 200, 100, kVoidPlumbing, 300, 225},       // oval as rectangular
             Case{1, 200, 100, kVoidArchitectural, 200, 100},  // no column: no clearance
             Case{1, 200, 100, kVoidStructural, 200, 100},
             Case{0, 110, 0, kVoidMechanical, 250, 0},  // 105 rises to 125
             // A crossing measured with the noise of the solid operations
             // stays on its step.
             Case{0, 100.0000002, 0, kVoidMechanical, 200, 0},
             Case{1, 100.0000002, 99.9999998, kVoidMechanical, 200, 200},
             Case{-1, 200, 100, kVoidMechanical, 0, 0},  // no shape: both kept
         }) {
        const RVHandle v = Void(c.shape, c.width, c.height, c.discipline);
        ASSERT_NE(v, nullptr);
        RVParametricObj object(v);
        EXPECT_DOUBLE_EQ(object.Get(VoidParam::kGrossWidth), c.grossWidth) << c.shape << "/" << c.discipline;
        EXPECT_DOUBLE_EQ(object.Get(VoidParam::kGrossHeight), c.grossHeight) << c.shape << "/" << c.discipline;
    }
}

TEST_F(VoidObjectTest, ARegeneratedVoidDrawsItsOpeningAlongItsPath) {
    SetClearances(1, 50, 75, 50);
    const RVHandle v = Void(1, 200, 100, kVoidPlumbing);
    ASSERT_NE(v, nullptr);
    RVBox3D box;
    // The box spans the 400 path length in x and the gross width 300 across it, and runs from 100
    // below to 125 above the path height of 3000.
    ASSERT_TRUE(sdk.GetObjectBounds3D(v, box));
    EXPECT_NEAR(box.min.x, 0, 1e-6);
    EXPECT_NEAR(box.max.x, 400, 1e-6);
    EXPECT_NEAR(box.max.y - box.min.y, 300, 1e-6);
    EXPECT_NEAR(box.min.z, 3000 - 100, 1e-6);
    EXPECT_NEAR(box.max.z, 3000 + 125, 1e-6);

    // Drawing again replaces the drawing rather than adding to it.
    const std::string once = doc().Dump();
    Regenerate(v);
    RVBox3D again;
    ASSERT_TRUE(sdk.GetObjectBounds3D(v, again));
    EXPECT_EQ(again, box);
    // Comparing dump sizes is enough to catch a second copy of the drawing being added.
    EXPECT_EQ(doc().Dump().size(), once.size());
}

TEST_F(VoidObjectTest, ANewVoidCarriesItsDataTheDocumentIdentifierAndACreationComment) {
    // Creation comments record this identity text, which is checked below as desk-7.
    engine.Settings().SetIdentityText("desk-7");
    VoidProperties properties;
    properties.shape = 0;
    properties.netWidth = 100;
    properties.discipline = kVoidElectrical;
    properties.sourceIndex = 42;
    const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 0}, {100, 0, 0}}, false});
    RVHandle v = nullptr;
    // The void made inside this step is removed when the step is undone. Only one void is counted
    // later: the one made afterwards from the path prepared above.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        v = RVVoidObj::CreateVoid(sdk.CreatePolygon3D({{{0, 0, 0}, {100, 0, 0}}, false}), nullptr, properties,
                                  VoidSettingsRecord());
        Regenerated();
    }));
    v = RVVoidObj::CreateVoid(path, nullptr, properties, VoidSettingsRecord());
    Regenerated();
    ASSERT_NE(v, nullptr);
    const VoidProperties read = RVVoidObj(v).GetProperties();
    EXPECT_EQ(read.discipline, kVoidElectrical);
    EXPECT_EQ(read.sourceIndex, 42);
    // hostIndex was never set, so it reads -1, and a new void starts as pending.
    EXPECT_EQ(read.hostIndex, -1);
    EXPECT_EQ(read.status, kVoidPending);
    EXPECT_EQ(read.documentIdentifier, LoadVoidSettings(nullptr).documentIdentifier);
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(v);
    // Exactly one comment is expected, the creation one; it is not a status change and carries no
    // status.
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0].text, TXString::LoadLocalized("ProvisionForVoids", "Message_Created"));
    EXPECT_EQ(comments[0].identity, "desk-7");
    EXPECT_FALSE(comments[0].statusChange);
    EXPECT_EQ(comments[0].status, kVoidNoStatus);
    EXPECT_EQ(RVVoidObj::CollectVoidHandles(kVoidListTraversal).size(), 1u);

    // With commentOnCreation off in the document settings, a new void gets no comments. A null
    // path makes CreateVoid return null.
    VoidSettingsRecord quiet = LoadVoidSettings(nullptr);
    quiet.commentOnCreation = false;
    SaveVoidSettings(quiet, nullptr);
    EXPECT_TRUE(LoadVoidComments(Void(0, 100, 0, kVoidOther)).empty());
    EXPECT_EQ(RVVoidObj::CreateVoid(nullptr, nullptr, properties, VoidSettingsRecord()), nullptr);
}

TEST_F(VoidObjectTest, ASolidHandedToANewVoidBecomesItsOwnDrawing) {
    // The 100 × 100 rectangle extruded by 200 is handed over as the void's drawing, in place of
    // one generated from the path.
    const RVHandle profile = sdk.CreateRectangle({.top = 50, .left = -50, .bottom = -50, .right = 50});
    const RVHandle solid = sdk.CreateExtrusion(profile, 0, 200);
    ASSERT_NE(solid, nullptr);
    VoidProperties properties;
    properties.shape = 1;
    const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 0}, {100, 0, 0}}, false});
    const RVHandle v = RVVoidObj::CreateVoid(path, solid, properties, VoidSettingsRecord());
    Regenerated();
    ASSERT_NE(v, nullptr);
    const RVHandle group = RVParametricObj(v).GetProfileGroup();
    ASSERT_NE(group, nullptr);
    // The solid is moved under the void's profile group, and that group hangs under the void.
    EXPECT_EQ(sdk.GetParentObject(solid), group);
    EXPECT_EQ(sdk.GetParentObject(group), v);
}

TEST_F(VoidObjectTest, AStatusChangeKeepsThePreviousStatusAndWritesOneHistoryComment) {
    const RVHandle v = Void(0, 100, 0, kVoidMechanical);
    ASSERT_NE(v, nullptr);
    // Accepted is set with a comment inside a step that is then undone, so afterwards the status
    // is pending again and that comment is gone.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        RVVoidObj(v).SetStatus(kVoidAccepted, true);
        Regenerated();
    }));
    RVVoidObj(v).SetStatus(kVoidPending, true);  // the value it has
    RVParametricObj object(v);
    // Setting the value the void already has still writes a history comment, and the previous
    // status records pending.
    EXPECT_EQ(object.Get(VoidParam::kStatus), "0");
    EXPECT_EQ(object.Get(VoidParam::kPrevStatus), "0");
    const VoidCommentRecord last = GetLastVoidComment(v);
    EXPECT_TRUE(last.statusChange);
    EXPECT_EQ(last.status, kVoidPending);
    // The comment text is the localized Status label, a colon, and the status name.
    EXPECT_EQ(last.text, TXString::LoadLocalized("Global", "param_Status") + ": " + GetVoidStatusName(kVoidPending));

    // The second argument controls the history comment: false stores status 2 but adds no comment.
    RVVoidObj(v).SetStatus(kVoidRejected, false);
    EXPECT_EQ(object.Get(VoidParam::kStatus), "2");
    EXPECT_EQ(LoadVoidComments(v).size(), 2u);  // the creation comment and the one above
}

TEST_F(VoidObjectTest, OnlyPendingAndAcceptedVoidsAreIfcOpenings) {
    const RVHandle v = Void(0, 100, 0, kVoidMechanical);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Entity(v), "IfcOpeningElement");
    // A rejected void loses its entity after regeneration, and returning it to pending restores
    // the entity.
    RVVoidObj(v).SetStatus(kVoidRejected, false);
    Regenerate(v);
    EXPECT_TRUE(Entity(v).IsEmpty());
    RVVoidObj(v).SetStatus(kVoidPending, false);
    Regenerate(v);
    EXPECT_EQ(Entity(v), "IfcOpeningElement");
}

TEST_F(VoidObjectTest, AVoidWithoutANumberTakesItFromItsNumberText) {
    const RVHandle v = Void(0, 100, 0, kVoidMechanical);
    ASSERT_NE(v, nullptr);
    RVParametricObj object(v);
    // Regeneration copies the number text into the numeric ID: a new void's text gives -1, and the
    // text 17 gives 17.
    Regenerate(v);
    EXPECT_EQ(object.Get(SharedParam::kID), -1);  // strID "-1"
    EXPECT_TRUE(object.Set(VoidParam::kStrID, "17"));
    Regenerate(v);
    EXPECT_EQ(object.Get(SharedParam::kID), 17);
}

TEST_F(VoidObjectTest, AVoidWithItsOwnSettingsIsSizedByThem) {
    const RVHandle v = Void(0, 100, 0, kVoidMechanical);
    ASSERT_NE(v, nullptr);
    // Settings saved on the void itself raise its circular clearance to 100, but they only count
    // once its kCustomSettings flag is set.
    VoidSettingsRecord own = LoadVoidSettings(nullptr);
    own.aroundCircular[0] = 100;
    SaveVoidSettings(own, v);
    RVParametricObj object(v);
    Regenerate(v);
    EXPECT_DOUBLE_EQ(object.Get(VoidParam::kGrossWidth), 200);  // the flag is cleared: the document's 50
    EXPECT_TRUE(object.Set(VoidParam::kCustomSettings, true));
    Regenerate(v);
    // Once the flag is on, the width is 100 + 2 × 100 = 300. Both the size and the flag survive
    // saving and reopening the document.
    EXPECT_DOUBLE_EQ(object.Get(VoidParam::kGrossWidth), 300);
    ASSERT_TRUE(SaveAndReopen(engine));
    const std::vector<RVHandle> voids = RVVoidObj::CollectVoidHandles(kVoidListTraversal);
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_DOUBLE_EQ(RVVoidObj(voids[0]).GetProperties().grossWidth, 300);
    EXPECT_TRUE(RVVoidObj(voids[0]).GetProperties().customSettings);
}

}  // namespace
