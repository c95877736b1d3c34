// Redo as the user meets it: a duct run drawn with the module's tool, undone
// and redone, is the drawing as it was drawn, and undoing it again gives back
// the drawing before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingSession.h"

namespace {

class RedoSessionTest : public ::testing::Test {
protected:
    StandIn::Document& doc() { return host.engine.GetDocument(); }
    StandIn::UndoManager& undo() { return host.engine.Undo(); }

    // Draws a run through the points; the steps the module made for it.
    size_t DuctRun(const std::vector<RVPoint3D>& points) {
        const size_t before = undo().History().size();
        EXPECT_TRUE(host.engine.Tools().Choose("tz_DuctComponent Tool"));
        for (const RVPoint3D& p : points) host.engine.Tools().Click(p);
        host.engine.Tools().Complete();
        host.engine.Tools().Deactivate();
        return undo().History().size() - before;
    }

    SessionHost host;
};

TEST_F(RedoSessionTest, ADuctRunUndoneAndRedoneIsExactlyTheRunAsDrawn) {
    const std::string before = doc().Dump();
    const size_t steps = DuctRun({{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}});
    ASSERT_GT(steps, 0u);
    const std::string drawn = doc().Dump();
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < steps; ++i) ASSERT_TRUE(undo().UndoLast());
        EXPECT_EQ(doc().Dump(), before) << "round " << round;
        for (size_t i = 0; i < steps; ++i) ASSERT_TRUE(undo().RedoLast());
        EXPECT_EQ(doc().Dump(), drawn) << "round " << round;
    }
}

TEST_F(RedoSessionTest, AnUndoneRunCannotBeRedoneOnceAnotherIsDrawn) {
    const size_t steps = DuctRun({{0, 0, 0}, {3000, 0, 0}});
    ASSERT_GT(steps, 0u);
    for (size_t i = 0; i < steps; ++i) ASSERT_TRUE(undo().UndoLast());
    ASSERT_GT(DuctRun({{0, 2000, 0}, {3000, 2000, 0}}), 0u);
    const std::string drawn = doc().Dump();
    EXPECT_EQ(undo().RedoCount(), 0u);
    EXPECT_FALSE(undo().RedoLast());
    EXPECT_EQ(doc().Dump(), drawn);
}

// The placeholder tool's type is defined in the steps of choosing the tool;
// with those undone, the next run defines it again outside any step, as the
// host defines a type when first asked, and undoing the run keeps it.
TEST_F(RedoSessionTest, ATypeDefinedAgainByARunOutsideItsStepsStaysWhenTheRunIsUndone) {
    const size_t before = undo().History().size();
    ASSERT_TRUE(host.engine.Tools().Choose("tz_CableCarrierPlaceholder Tool"));
    while (undo().History().size() > before) ASSERT_TRUE(undo().UndoLast());
    ASSERT_EQ(doc().FindByName("NK_CablecarrierPlaceholder"), 0u);
    const size_t steps = undo().History().size();
    host.engine.Tools().Click({5000, 4000, 0});
    host.engine.Tools().Click({5000, 3000, 0});
    host.engine.Tools().Complete();
    const StandIn::ObjectId type = doc().FindByName("NK_CablecarrierPlaceholder");
    ASSERT_NE(type, 0u);
    ASSERT_GT(undo().History().size(), steps);
    for (size_t i = steps; i < undo().History().size(); ++i)
        EXPECT_FALSE(type >= undo().History()[i].madeFrom && type < undo().History()[i].madeUntil)
            << "made in step " << i;
    while (undo().History().size() > steps) ASSERT_TRUE(undo().UndoLast());
    EXPECT_EQ(doc().FindByName("NK_CablecarrierPlaceholder"), type);
}

}  // namespace
