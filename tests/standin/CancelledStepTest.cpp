// A step the module cancels puts its objects back as they were before it:
// the rebuilds asked for while it was open go with it, and none runs later
// outside any step.
#include <gtest/gtest.h>

#include <string>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/records/ComponentCodes.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace {

class CancelledStepTest : public ModuleFixture {
protected:
    RVHandle Placeholder() {
        const StandIn::HostCall call(engine.Parametrics());
        const RVHandle path = engine.SDK().CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false});
        return Norvaskel::CreateMEPPlaceholderOnPath(path, Norvaskel::Discipline::kDucting);
    }
};

TEST_F(CancelledStepTest, ARebuildAskedForInACancelledStepDoesNotRunAfterIt) {
    const RVHandle run = Placeholder();
    const std::string before = doc().Dump();
    const size_t rebuilds = engine.Parametrics().Recalculations().size();
    {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->BeginUndoEvent(RVUndoEvent::kCommand);
        gSDK->UndoRecordBeforeModify(run);
        ASSERT_TRUE(gSDK->ResetObject(run));
        gSDK->CancelUndoEvent();
    }
    EXPECT_EQ(engine.Parametrics().Recalculations().size(), rebuilds);
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "") << "nothing changed outside a step";
}

TEST_F(CancelledStepTest, ARebuildAskedForBeforeTheStepStillRuns) {
    const RVHandle run = Placeholder();
    const StandIn::ObjectId id = engine.Resolve(run);
    {
        const StandIn::HostCall call(engine.Parametrics());
        ASSERT_TRUE(gSDK->ResetObject(run));
        gSDK->BeginUndoEvent(RVUndoEvent::kCommand);
        ASSERT_TRUE(gSDK->ResetObject(run));
        gSDK->CancelUndoEvent();
    }
    ASSERT_FALSE(engine.Parametrics().Recalculations().empty());
    EXPECT_EQ(engine.Parametrics().Recalculations().back(), id);
}

}  // namespace
