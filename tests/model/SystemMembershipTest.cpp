#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "model/systems/CMEPSystemConnected.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::PluginSupport::CMEPSystemConnected;

class SystemMembershipTest : public ModuleFixture {
protected:
    SystemMembershipTest() {
        supply.Id = 0;
        exhaust.Id = 1;
    }
    RVHandle Anchor(const MEPSystemRecord& system) { return GetSystemSettingsFormat(Discipline::kDucting, system); }
    int32_t Index(RVHandle object) { return gSDK->GetObjectInternalIndex(object); }
    std::vector<int32_t> Listed(RVHandle owner) { return CMEPSystemConnected(owner).GetIndices(); }

    const RVHandle connector = gSDK->CreateEmptyGroup();
    MEPSystemRecord supply, exhaust;
};

TEST_F(SystemMembershipTest, BothSidesListEachJoin) {
    AddToSystemConnections(connector, Discipline::kDucting, supply);
    AddToSystemConnections(connector, Discipline::kDucting, supply);
    AddToSystemConnections(connector, Discipline::kDucting, exhaust);
    const RVHandle supplyAnchor = gSDK->FindObjectByName("SSettings_Ducting_0");
    ASSERT_NE(supplyAnchor, nullptr);
    EXPECT_EQ(gSDK->GetFieldCount(supplyAnchor), 0);
    EXPECT_EQ(Listed(connector),
              (std::vector<int32_t>{Index(supplyAnchor), Index(supplyAnchor), Index(Anchor(exhaust))}));
    EXPECT_EQ(Listed(supplyAnchor), (std::vector<int32_t>{Index(connector), Index(connector)}));

    RemoveFromSystemConnections(connector, Discipline::kDucting, supply);
    EXPECT_EQ(Listed(connector), (std::vector<int32_t>{Index(supplyAnchor), Index(Anchor(exhaust))}));
    EXPECT_EQ(Listed(supplyAnchor), (std::vector<int32_t>{Index(connector)}));

    // An object that was never listed changes nothing.
    const RVHandle other = gSDK->CreateEmptyGroup();
    RemoveFromSystemConnections(other, Discipline::kDucting, supply);
    EXPECT_EQ(Listed(supplyAnchor), (std::vector<int32_t>{Index(connector)}));
    EXPECT_TRUE(Listed(other).empty());
    AddToSystemConnections(nullptr, Discipline::kDucting, supply);
    AddToSystemConnections(connector, static_cast<Discipline>(7), supply);
    EXPECT_EQ(Listed(supplyAnchor), (std::vector<int32_t>{Index(connector)}));
}

TEST_F(SystemMembershipTest, TheLastLeaveRemovesTheData) {
    AddToSystemConnections(connector, Discipline::kDucting, supply);
    RemoveFromSystemConnections(connector, Discipline::kDucting, supply);
    int32_t count = -1;
    EXPECT_FALSE(gSDK->GetTaggedDataCount(Anchor(supply), RVTag("NKCO"), 0, count));
    EXPECT_FALSE(gSDK->GetTaggedDataCount(connector, RVTag("NKCO"), 0, count));
}

TEST_F(SystemMembershipTest, OnlyPositiveIndicesAreObjects) {
    const uint32_t tag = RVTag("NKCO");
    gSDK->CreateTaggedDataArray(connector, tag, 0, RVTaggedDataKind::kInt32Array, 5);
    const int32_t stored[] = {0, 42, -3, 7, -2147483647 - 1};
    for (int32_t i = 0; i < 5; ++i) gSDK->SetTaggedDataInt(connector, tag, 0, i, stored[i]);
    CMEPSystemConnected list(connector);
    EXPECT_EQ(list.GetIndices(), (std::vector<int32_t>{42, 7}));

    // The owner never lists itself: its entry is saved as 0 and read as nothing.
    list.AddObject(connector);
    list.Save();
    int32_t count = 0, value = -1;
    ASSERT_TRUE(gSDK->GetTaggedDataCount(connector, tag, 0, count));
    EXPECT_EQ(count, 3);
    gSDK->GetTaggedDataInt(connector, tag, 0, 2, value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Listed(connector), (std::vector<int32_t>{42, 7}));

    list.Clear();
    EXPECT_FALSE(list.RemoveObject(connector));
    list.Save();
    EXPECT_FALSE(gSDK->GetTaggedDataCount(connector, tag, 0, count));
}

TEST_F(SystemMembershipTest, LinksAreUndoneAndSaved) {
    AddToSystemConnections(connector, Discipline::kDucting, exhaust);
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        AddToSystemConnections(connector, Discipline::kDucting, supply);
        RemoveFromSystemConnections(connector, Discipline::kDucting, exhaust);
    }));

    AddToSystemConnections(connector, Discipline::kDucting, supply);
    const int32_t connectorIndex = Index(connector);
    const std::vector<int32_t> before = Listed(connector);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = gSDK->GetObjectByInternalIndex(connectorIndex);
    EXPECT_EQ(Listed(reopened), before);
    EXPECT_EQ(Listed(gSDK->FindObjectByName("SSettings_Ducting_0")), (std::vector<int32_t>{connectorIndex}));
}
