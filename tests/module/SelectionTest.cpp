#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "core/host/Selection.h"
#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using StandIn::ObjectId;

// Objects selected on two layers, the active one and another, and one left
// unselected.
class SelectionTest : public ModuleFixture {
protected:
    SelectionTest() {
        StandIn::Document& d = doc();
        const ObjectId other = StandIn::CreateLayer(d, "Other", 1);
        a = d.Create(RVObjectType::kGroup, d.ActiveLayer());
        b = d.Create(RVObjectType::kGroup, d.ActiveLayer());
        c = d.Create(RVObjectType::kGroup, other);
        for (ObjectId id : {a, c}) gSDK->SetObjectSelected(handle(id), 1);
    }
    ObjectId a = 0, b = 0, c = 0;
};

TEST_F(SelectionTest, DeselectingClearsTheSelectionOfEveryLayerInOneWalk) {
    EXPECT_EQ(GetSelectedObjects(), (std::vector<RVHandle>{handle(a), handle(c)}));
    DeselectAll();
    EXPECT_TRUE(GetSelectedObjects().empty());
    EXPECT_FALSE(gSDK->IsObjectSelected(handle(b)));
}

TEST_F(SelectionTest, ARecordedDeselectionIsGivenBackByUndo) {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Select");
        step.SetCommit(true);
        DeselectAll(&step);
        step.RecordSelectionChange(handle(b));
        gSDK->SetObjectSelected(handle(b), 1);
    }
    EXPECT_EQ(GetSelectedObjects(), std::vector<RVHandle>{handle(b)});
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(GetSelectedObjects(), (std::vector<RVHandle>{handle(a), handle(c)}));
}
