#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/RVMEPComponentObj.h"
#include "rvfc/RVParametricObj.h"
#include "settings/DocumentSettingsCheck.h"

using namespace Norvaskel;

namespace {

class ConnectionSearchTest : public ModuleFixture {
protected:
    ConnectionSearchTest() { VerifyDocumentSettings(); }

    // A straight duct segment of 400 x 200 from `a` to `b`, recalculated.
    RVHandle Duct(const RVPoint3D& a, const RVPoint3D& b, ComponentType type = ComponentType::kSegment) {
        MEPComponentProperties properties;
        properties.ComponentType = type;
        properties.Width = "400";
        properties.Height = "200";
        StandIn::HostCall call(engine.Parametrics());
        return CreateMEPComponentOnPath(engine.SDK().CreatePolygon3D({{a, b}, false}), Discipline::kDucting, properties,
                                        0, {});
    }

    static std::vector<RVHandle> Others(const std::vector<ComponentConnection>& found) {
        std::vector<RVHandle> others;
        for (const ComponentConnection& c : found) others.push_back(c.Other);
        return others;
    }

    static std::vector<ComponentConnection> Neighbours(RVHandle component,
                                                       const std::vector<RVHandle>& candidates = {}) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        const auto wrapper = CreateMEPComponentObj(component, discipline, type);
        return wrapper ? wrapper->FindConnectedNeighbours(candidates) : std::vector<ComponentConnection>{};
    }
};

TEST_F(ConnectionSearchTest, ADuctMadeOnAPathRecalculatesToItsLength) {
    const RVHandle duct = Duct({0, 0, 0}, {5000, 0, 0});
    ASSERT_NE(duct, nullptr);
    const RVFC::RVObjects::RVParametricObj object(duct);
    EXPECT_DOUBLE_EQ(object.Get(SharedParam::kLength), 5000);
    EXPECT_EQ(object.Get(SharedParam::kWidthText), TXString("400"));
    EXPECT_EQ(object.Get(SharedParam::kHeightText), TXString("200"));
}

TEST_F(ConnectionSearchTest, MovingThePathEndAndRecalculatingIsUndoneExactly) {
    const RVHandle duct = Duct({0, 0, 0}, {5000, 0, 0});
    HostSDK& sdk = engine.SDK();
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        Norvaskel::UndoScope().RecordBeforeModify(duct);
        StandIn::HostCall call(engine.Parametrics());
        ASSERT_TRUE(sdk.SetParametricPath(duct, sdk.CreatePolygon3D({{{0, 0, 0}, {6000, 0, 0}}, false})));
        sdk.ResetObject(duct);
    }));
    // Redone outside a step, the recalculation follows the new end.
    {
        StandIn::HostCall call(engine.Parametrics());
        sdk.SetParametricPath(duct, sdk.CreatePolygon3D({{{0, 0, 0}, {6000, 0, 0}}, false}));
        sdk.ResetObject(duct);
    }
    EXPECT_DOUBLE_EQ(RVFC::RVObjects::RVParametricObj(duct).Get(SharedParam::kLength), 6000);
}

TEST_F(ConnectionSearchTest, EndsWithinTheToleranceConnectAndEndsBeyondItDoNot) {
    struct Case {
        double gap;
        bool connected;
    };
    for (const Case& c : {Case{0, true}, Case{0.05, true}, Case{0.2, false}}) {
        SCOPED_TRACE(c.gap);
        const RVHandle first = Duct({0, 0, 0}, {1000, 0, 0});
        const RVHandle second = Duct({1000 + c.gap, 0, 0}, {2000, 0, 0});
        const std::vector<ComponentConnection> found = Neighbours(first, {first, second});
        EXPECT_EQ(Others(found), c.connected ? std::vector<RVHandle>{second} : std::vector<RVHandle>{});
        if (c.connected) {
            EXPECT_EQ(found[0].OwnPointIndex, 1);
            EXPECT_EQ(found[0].OtherPointIndex, 0);
        }
        engine.SDK().DeleteObject(first, 0);
        engine.SDK().DeleteObject(second, 0);
    }
}

// The index of connection points must give what the walk over every
// candidate gives, in the same order, for every component of a network.
TEST_F(ConnectionSearchTest, TheIndexFindsWhatTheWalkOverEveryCandidateFinds) {
    std::vector<RVHandle> all;
    // A grid of runs meeting at their ends, with one stray end nearly on a node.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const double x = column * 1000.0;
            const double y = row * 1000.0;
            all.push_back(Duct({x, y, 0}, {x + 1000, y, 0}));
            all.push_back(Duct({x, y, 0}, {x, y + 1000, 0}));
        }
    all.push_back(Duct({2000.04, 2000, 0}, {2000.04, 2000, 3000}));
    for (RVHandle component : all) {
        const std::vector<ComponentConnection> indexed = Neighbours(component);
        const std::vector<ComponentConnection> walked = Neighbours(component, all);
        ASSERT_EQ(indexed.size(), walked.size());
        for (size_t i = 0; i < indexed.size(); ++i) {
            EXPECT_EQ(indexed[i].Other, walked[i].Other);
            EXPECT_EQ(indexed[i].OwnPointIndex, walked[i].OwnPointIndex);
            EXPECT_EQ(indexed[i].OtherPointIndex, walked[i].OtherPointIndex);
        }
    }
}

TEST_F(ConnectionSearchTest, TheIndexFindsTheGroupsEndingOnARunAsTheWalkDoes) {
    std::vector<RVHandle> all;
    // A long run across many cells, one short and one rising through space,
    // each with groups ending on its middle, and a run just beside one.
    all.push_back(Duct({0, 0, 0}, {20000, 0, 0}, ComponentType::kSegmentGroup));
    all.push_back(Duct({0, 3000, 0}, {900, 3000, 0}, ComponentType::kSegmentGroup));
    all.push_back(Duct({-4000, -4000, -4000}, {9000, 9000, 9000}, ComponentType::kSegmentGroup));
    all.push_back(Duct({12345.6, 0, 0}, {12345.6, 2000, 0}, ComponentType::kSegmentGroup));
    all.push_back(Duct({450, 3000, 0}, {450, 5000, 0}, ComponentType::kSegmentGroup));
    all.push_back(Duct({2500, 2500, 2500}, {2500, 2500, 0}, ComponentType::kSegmentGroup));
    all.push_back(Duct({7000, 0.05, 0}, {7000, -1000, 0}, ComponentType::kSegmentGroup));
    all.push_back(Duct({7000, 0.5, 0}, {7000, 1000, 0}, ComponentType::kSegmentGroup));
    for (RVHandle component : all) {
        const std::vector<ComponentConnection> indexed = Neighbours(component);
        const std::vector<ComponentConnection> walked = Neighbours(component, all);
        ASSERT_EQ(indexed.size(), walked.size());
        for (size_t i = 0; i < indexed.size(); ++i) {
            EXPECT_EQ(indexed[i].Other, walked[i].Other);
            EXPECT_EQ(indexed[i].OwnPointIndex, walked[i].OwnPointIndex);
            EXPECT_EQ(indexed[i].OnRun, walked[i].OnRun);
        }
    }
    EXPECT_EQ(Others(Neighbours(all[3])), std::vector<RVHandle>{all[0]});
    EXPECT_EQ(Others(Neighbours(all[4])), std::vector<RVHandle>{all[1]});
    EXPECT_EQ(Others(Neighbours(all[5])), std::vector<RVHandle>{all[2]});
    EXPECT_EQ(Others(Neighbours(all[6])), std::vector<RVHandle>{all[0]});
    EXPECT_TRUE(Neighbours(all[7]).empty()) << "half a unit off the run";
}

TEST_F(ConnectionSearchTest, TheIndexFollowsTheDocumentWhenAComponentIsAdded) {
    const RVHandle first = Duct({0, 0, 0}, {1000, 0, 0});
    EXPECT_TRUE(Neighbours(first).empty());
    const RVHandle second = Duct({1000, 0, 0}, {1000, 1000, 0});
    EXPECT_EQ(Others(Neighbours(first)), std::vector<RVHandle>{second});
}

TEST_F(ConnectionSearchTest, SelectingDownwardsFollowsTheRunFromTheSelectedComponent) {
    std::vector<RVHandle> run;
    for (int i = 0; i < 5; ++i) run.push_back(Duct({i * 1000.0, 0, 0}, {(i + 1) * 1000.0, 0, 0}));
    const RVHandle apart = Duct({0, 5000, 0}, {1000, 5000, 0});
    engine.SDK().SetObjectSelected(run[2], 1);
    SelectConnectedComponents(true);
    for (size_t i = 0; i < run.size(); ++i) EXPECT_EQ(engine.SDK().IsObjectSelected(run[i]), i >= 2) << i;
    EXPECT_FALSE(engine.SDK().IsObjectSelected(apart));
}

}  // namespace
