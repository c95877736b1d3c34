#include <gtest/gtest.h>

#include <vector>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class EquipmentConnectionSearchTest : public ModuleFixture {
protected:
    // An air terminal at `at` with one connector of the kind at its origin
    // and, when asked, a second one 500 further along x.
    RVHandle Terminal(const RVPoint3D& at, ConnectorKind kind = ConnectorKind::kDuct, bool second = false) {
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), "NK_AirTerminal", doc().ActiveLayer());
        doc().Edit(id)->matrix = StandIn::PlacementAt(at, 0);
        const RVHandle group = gSDK->CreateEmptyGroup();
        const TXString name = ConnectorObjectName(kind);
        engine.Parametrics().EnsureDefinition(doc(), name);
        for (double x : second ? std::vector<double>{0, 500} : std::vector<double>{0}) {
            const StandIn::ObjectId c = StandIn::CreateParametricObject(doc(), name, engine.Resolve(group));
            doc().Edit(c)->matrix = StandIn::PlacementAt({x, 0, 0}, 0);
        }
        gSDK->SetParametricProfileGroup(handle(id), group);
        return handle(id);
    }

    // A straight segment of the discipline between the points.
    RVHandle Segment(Discipline discipline, const RVPoint3D& from, const RVPoint3D& to) {
        const RVHandle path = gSDK->CreatePolygon3D({{from, to}, false});
        const RVHandle segment = gSDK->CreateParametricOnPath(GetMEPComponentObjectName(discipline), path, nullptr);
        EXPECT_TRUE(RVParametricObj(segment).Set(SharedParam::kComponentType, "1"));
        return segment;
    }
};

TEST_F(EquipmentConnectionSearchTest, ASegmentEndingWithinTheToleranceIsFound) {
    const struct {
        double gap;
        size_t found;
    } cases[] = {{0.05, 1}, {0.1, 0}};
    for (const auto& c : cases) {
        const RVHandle terminal = Terminal({5000, 0, 0});
        const RVHandle segment = Segment(Discipline::kDucting, {0, 0, 0}, {5000 - c.gap, 0, 0});
        const std::vector<ComponentConnection> found = RVMEPEquipmentObj(terminal).FindConnectedComponents({});
        ASSERT_EQ(found.size(), c.found) << c.gap;
        if (c.found == 0) continue;
        EXPECT_EQ(found[0].Other, segment);
        EXPECT_EQ(found[0].OtherDiscipline, Discipline::kDucting);
        EXPECT_EQ(found[0].OwnPointIndex, 0);
        EXPECT_EQ(found[0].OtherPointIndex, 1);
        gSDK->DeleteObject(segment, 0);
        gSDK->DeleteObject(terminal, 0);
    }
}

TEST_F(EquipmentConnectionSearchTest, OnlyComponentsOfTheConnectorsDisciplineMatch) {
    const RVHandle terminal = Terminal({0, 0, 0});
    Segment(Discipline::kPiping, {0, 0, 0}, {0, 1000, 0});
    Segment(Discipline::kCableCarrier, {0, 0, 0}, {1000, 0, 0});
    EXPECT_TRUE(RVMEPEquipmentObj(terminal).FindConnectedComponents({}).empty());
}

TEST_F(EquipmentConnectionSearchTest, TheSearchWithCandidatesGivesWhatTheIndexGives) {
    const RVHandle terminal = Terminal({0, 0, 0}, ConnectorKind::kDuct, true);
    const RVHandle a = Segment(Discipline::kDucting, {0, -1000, 0}, {0, 0, 0});
    Segment(Discipline::kDucting, {2000, 0, 0}, {3000, 0, 0});
    const RVHandle b = Segment(Discipline::kDucting, {500, 0, 0}, {500, 1000, 0});
    const RVMEPEquipmentObj wrapper(terminal);
    const std::vector<ComponentConnection> indexed = wrapper.FindConnectedComponents({});
    ASSERT_EQ(indexed.size(), 2u);
    EXPECT_EQ(indexed[0].Other, a);
    EXPECT_EQ(indexed[1].Other, b);
    EXPECT_EQ(indexed[1].OwnPointIndex, 1);
    EXPECT_EQ(indexed[1].OtherPointIndex, 0);
    const std::vector<ComponentConnection> walked = wrapper.FindConnectedComponents({terminal, a, b});
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_EQ(walked[1].Other, b);
}

TEST_F(EquipmentConnectionSearchTest, AirTerminalsOnOnePointFindEachOther) {
    const RVHandle first = Terminal({100, 100, 0});
    const RVHandle second = Terminal({100, 100, 0});
    const RVHandle third = Terminal({100, 100, 0});
    Terminal({900, 100, 0});
    const std::vector<EquipmentConnection> found =
        RVMEPEquipmentObj(first).FindConnectedEquipment(Discipline::kDucting, {});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Other, second);
    EXPECT_EQ(found[1].Other, third);
    EXPECT_TRUE(RVMEPEquipmentObj(first).FindConnectedEquipment(Discipline::kPiping, {}).empty());
}

}  // namespace
