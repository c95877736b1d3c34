#include <gtest/gtest.h>

#include <string>

#include "ModuleFixture.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class InsertConnectorTest : public ModuleFixture {
protected:
    RVHandle Terminal() {
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        return gSDK->CreateParametricObject("NK_AirTerminal");
    }
    // The user confirms the type's defaults when the command asks.
    bool Run(int32_t item) {
        engine.Parametrics().ScriptDefaultsEdit({});
        return engine.Menus().Run("InsertConnector", item);
    }
    static std::vector<RVHandle> Connectors(RVHandle object) {
        std::vector<RVHandle> found;
        const RVHandle group = gSDK->GetParametricProfileGroup(object);
        if (!group) return found;
        for (RVHandle member = gSDK->GetFirstMemberObject(group); member; member = gSDK->GetNextObject(member))
            found.push_back(member);
        return found;
    }
};

TEST_F(InsertConnectorTest, EverySelectedObjectGetsOneDuctConnectorInOneUndoStep) {
    const RVHandle withGroup = Terminal();
    const RVHandle first = Terminal();
    const RVHandle last = Terminal();
    const RVHandle unselected = Terminal();
    // One already keeps a connector group.
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->AddObjectToContainer(CreateConnectorObject(ConnectorKind::kPipe, -1), group);
    ASSERT_TRUE(gSDK->SetParametricProfileGroup(withGroup, group));
    for (const RVHandle object : {withGroup, first, last}) RVFC::RVObjects::RVObject(object).SetSelected(true);
    const size_t steps = engine.Undo().History().size();
    const std::string before = doc().Dump();

    ASSERT_TRUE(Run(2));
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Insert Connectors"));
    EXPECT_EQ(Connectors(withGroup).size(), 2u) << "into the existing group";
    EXPECT_EQ(gSDK->GetParametricProfileGroup(withGroup), group);
    for (const RVHandle object : {withGroup, first, last}) {
        const RVHandle added = Connectors(object).back();
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(RVParametricObj(added).GetFormatName(), TXString("NK_DuctConnector"));
        EXPECT_EQ(RVParametricObj(added).Get(ConnectorParam::kFamily), TXString("4"));
        EXPECT_EQ(RVParametricObj(added).Get(ConnectorParam::kSystemIndex), -1);
        EXPECT_FALSE(RVFC::RVObjects::RVObject(added).IsSelected());
        EXPECT_EQ(RVMEPEquipmentObj(object).Connectors().back(), added);
    }
    EXPECT_TRUE(Connectors(unselected).empty());

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Connectors(withGroup).size(), 1u);
    for (const RVHandle object : {first, last}) EXPECT_EQ(gSDK->GetParametricProfileGroup(object), nullptr);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(InsertConnectorTest, NothingSelectedOrAnUnknownItemOpensNoStep) {
    const RVHandle terminal = Terminal();
    const size_t steps = engine.Undo().History().size();
    ASSERT_TRUE(Run(2));
    RVFC::RVObjects::RVObject(terminal).SetSelected(true);
    ASSERT_TRUE(Run(5));
    EXPECT_EQ(engine.Undo().History().size(), steps);
    EXPECT_TRUE(Connectors(terminal).empty());
}

TEST_F(InsertConnectorTest, AnObjectThatCannotKeepConnectorsIsLeftWithoutAnOrphanGroup) {
    const RVHandle line = gSDK->CreatePolygon3D({{{0, 0, 0}, {100, 0, 0}}, false});
    RVFC::RVObjects::RVObject(line).SetSelected(true);
    const std::string before = doc().Dump();
    ASSERT_TRUE(Run(3));
    const size_t steps = engine.Undo().History().size();
    ASSERT_GE(steps, 1u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

}  // namespace
