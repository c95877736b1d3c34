/*
 * Checks NK_ASSERT in both build kinds. With NK_ASSERTIONS, a false condition prints its file,
 * line and condition text, then aborts. The same stop guards object wrappers given a handle of
 * another kind, and PositionOffset given an index outside the grid. Without it, the condition is
 * never evaluated.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "objects/array/ArrayGrid.h"
#include "rvfc/Assert.h"
#include "rvfc/RVGroupObj.h"
#include "rvfc/RVTextBlockObj.h"

using namespace RVFC::RVObjects;

namespace {

#if defined(NK_ASSERTIONS)

TEST(AssertionTest, AFalseConditionNamesItsPlaceAndAborts) {
    int checked = 0;
    // The death test runs the statement in a child process, so its increment never reaches this
    // checked. The next line then takes it from 0 to exactly 1.
    EXPECT_DEATH(NK_ASSERT(++checked > 1), "AssertionTest\\.cpp:[0-9]+: assertion failed: \\+\\+checked > 1");
    NK_ASSERT(++checked == 1);
    EXPECT_EQ(checked, 1) << "a true condition is evaluated once and goes on";
}

class AssertionWrapperTest : public ModuleFixture {
protected:
    HostSDK& sdk = engine.SDK();
};

// A wrapper that takes any handle stops at one of another kind; no object
// (null or gone) is still allowed, and answers as none.
TEST_F(AssertionWrapperTest, AWrapperOverAHandleOfAnotherKindStops) {
    // Three objects of different kinds, so each wrapper can be handed one that is not its own.
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle text = sdk.CreateTextBlock("T", {0, 0}, false, 0);
    const RVHandle format = sdk.CreateRecordFormat("Kinds");
    ASSERT_TRUE(group && text && format);

    EXPECT_DEATH(static_cast<void>(RVTextBlockObj(group)), "assertion failed: IsNoneOrOfType");
    EXPECT_DEATH(static_cast<void>(RVGroupObj(text)), "assertion failed: IsNoneOrOfType");
    EXPECT_DEATH(static_cast<void>(RVGroupObj(format)), "assertion failed: IsNoneOrOfType");

    EXPECT_EQ(RVTextBlockObj(text).GetText(), TXString("T"));
    EXPECT_EQ(RVGroupObj(group).GetHandle(), group);
    // A wrapper over null holds no object and tests false instead of stopping.
    EXPECT_FALSE(RVGroupObj(nullptr));
    EXPECT_TRUE(RVObject(text).DeleteObject(false));
    // After the delete, the handle counts as no object: GetText answers empty instead of failing
    // the kind check.
    EXPECT_EQ(RVTextBlockObj(text).GetText(), TXString()) << "a deleted text is no object";
}

TEST(AssertionArrayGridTest, AnOffsetOutsideTheGridStops) {
    Norvaskel::ArrayLayout layout;
    layout.counts = {2, 3, 1};
    layout.distance = {100, 100, 100};
    // Index {2,3,1} is the grid's upper corner. The outside cases go past the x count of 2, below
    // the lowest y index with 0, and past the z count of 1.
    EXPECT_EQ(Norvaskel::PositionOffset(layout, {2, 3, 1}).y, 300);
    for (const Norvaskel::GridIndex outside : {Norvaskel::GridIndex{3, 1, 1}, {1, 0, 1}, {1, 1, 2}})
        EXPECT_DEATH(Norvaskel::PositionOffset(layout, outside), "assertion failed: IsInGrid");
}

#else

// A shipping build never evaluates the condition, so its increment never runs and checked stays 0.
TEST(AssertionTest, AShippingBuildNeverEvaluatesTheCondition) {
    int checked = 0;
    NK_ASSERT(++checked > 1);
    EXPECT_EQ(checked, 0);
}

#endif

}  // namespace
