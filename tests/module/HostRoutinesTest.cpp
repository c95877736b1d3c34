#include <set>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/HostRoutines.h"
#include "core/host/InstanceReset.h"
#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using StandIn::ObjectId;

class HostRoutinesTest : public ModuleFixture {};

TEST_F(HostRoutinesTest, AssociationsLinkAndUnlinkObjects) {
    const RVHandle object = gSDK->CreateEmptyGroup();
    const RVHandle associated = gSDK->CreateEmptyGroup();
    const RVHandle byValue = gSDK->CreateEmptyGroup();
    AddObjectAssociation(object, associated);
    AddObjectAssociationValue(object, static_cast<int64_t>(reinterpret_cast<intptr_t>(byValue)));
    RVHandle linked = nullptr;
    int16_t kind = 0;
    ASSERT_EQ(gSDK->GetAssociationCount(associated), 1);
    ASSERT_TRUE(gSDK->GetAssociation(associated, 0, linked, kind));
    EXPECT_EQ(linked, object);
    ASSERT_EQ(gSDK->GetAssociationCount(byValue), 1);
    RemoveObjectAssociation(object, associated);
    EXPECT_EQ(gSDK->GetAssociationCount(associated), 0);
    // A value that names no object links nothing.
    AddObjectAssociationValue(object, 12345);
    EXPECT_EQ(gSDK->GetAssociationCount(object), 0);
}

TEST_F(HostRoutinesTest, ImportsAtMostTheFirstResourceOfThatNameAndFreesTheList) {
    StandIn::Document& d = doc();
    StandIn::CreateSymbolDefinition(d, "Tick");
    // The document's own list: the import of a resource it holds is the resource itself.
    const ObjectId before = static_cast<ObjectId>(d.SlotCount());
    ImportResourceByName(RVResourceType::kSymbolDefinition, 0, "", "TICK");
    EXPECT_EQ(d.SlotCount(), before);
    ImportResourceByName(RVResourceType::kSymbolDefinition, 0, "", "Cross");
    EXPECT_EQ(d.SlotCount(), before);
    EXPECT_EQ(engine.Library().OpenListCount(), 0u);
}

TEST_F(HostRoutinesTest, RunToolByNameReportsWhetherTheHostHasTheTool) {
    EXPECT_TRUE(RunToolByName("tz_DuctSystem Tool"));
    EXPECT_EQ(engine.Session().activeTool, "tz_DuctSystem Tool");
    EXPECT_FALSE(RunToolByName("tz_Unknown Tool"));
    EXPECT_FALSE(RunToolByName(""));
    EXPECT_EQ(engine.Session().activeTool, "tz_DuctSystem Tool");
}

class ResetAllInstancesTest : public ModuleFixture {
protected:
    ResetAllInstancesTest() {
        StandIn::DefineParametricFormat(doc(), "NK_SymbolObject", "Symbol Object");
        StandIn::DefineParametricFormat(doc(), "NK_ClassLegend", "Class Legend");
    }
    std::vector<ObjectId> Make(const char* name, int count) {
        std::vector<ObjectId> made;
        for (int i = 0; i < count; ++i)
            made.push_back(StandIn::CreateParametricObject(doc(), name, doc().ActiveLayer()));
        return made;
    }
};

TEST_F(ResetAllInstancesTest, RegeneratesEveryInstanceOnceBehindOneProgressDisplay) {
    const std::vector<ObjectId> symbols = Make("NK_SymbolObject", 1000);
    Make("NK_ClassLegend", 3);
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Updating SymbolObjects");
    step.SetCommit(true);
    ResetAllInstances("nk_symbolobject", true);
    step.End();

    EXPECT_EQ(engine.Journal().Regenerations(), symbols);
    ASSERT_EQ(engine.Journal().Progress().Displays().size(), 1u);
    const auto& display = engine.Journal().Progress().Displays()[0];
    EXPECT_EQ(display.text, "Updating all instances of: nk_symbolobject");
    EXPECT_EQ(display.steps, 1000);
    ASSERT_EQ(display.positions.size(), 1000u);
    EXPECT_EQ(display.positions.front(), 0);
    EXPECT_EQ(display.positions.back(), 999);
    EXPECT_TRUE(display.closed);
    // Every instance was recorded in the step (by the module, and its rebuild
    // by the host).
    std::set<ObjectId> recorded;
    for (const auto& record : engine.Undo().History().back().records) recorded.insert(record.id);
    EXPECT_EQ(recorded, std::set<ObjectId>(symbols.begin(), symbols.end()));
}

TEST_F(ResetAllInstancesTest, WithoutProgressTheDisplayIsOnlyClosed) {
    Make("NK_ClassLegend", 2);
    ResetAllInstances("NK_ClassLegend", false);
    EXPECT_EQ(engine.Journal().Regenerations().size(), 2u);
    EXPECT_TRUE(engine.Journal().Progress().Displays().empty());
}

TEST_F(ResetAllInstancesTest, NothingToResetOpensNoDisplay) {
    ResetAllInstances("NK_SymbolObject", true);  // defined, no instance
    ResetAllInstances("NK_Missing", true);
    ResetAllInstances("", true);
    EXPECT_TRUE(engine.Journal().Regenerations().empty());
    EXPECT_TRUE(engine.Journal().Progress().Displays().empty());
}

TEST_F(HostRoutinesTest, WorksheetRowTextGoesIntoTheRowsFirstCell) {
    const RVHandle sheet = gSDK->CreateWorksheet("Report", 4, 3);
    SetWorksheetRowText(sheet, 2, "=COUNT()");
    SetWorksheetRowText(nullptr, 2, "ignored");
    SetWorksheetRowText(sheet, 9, "outside");
    TXString cell;
    ASSERT_TRUE(gSDK->GetWorksheetCellFormula(sheet, 2, 0, cell));
    EXPECT_EQ(cell, "=COUNT()");
    ASSERT_TRUE(gSDK->GetWorksheetCellFormula(sheet, 2, 1, cell));
    EXPECT_EQ(cell, "");
}
