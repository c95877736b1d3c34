#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class PlaceholderTerminalTest : public ModuleFixture {
protected:
    PlaceholderTerminalTest() { engine.Updates().Start(); }

    // An air terminal at `at` with one duct connector at its origin.
    RVHandle Terminal(const RVPoint3D& at) {
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), "NK_AirTerminal", doc().ActiveLayer());
        doc().Edit(id)->matrix = StandIn::PlacementAt(at, 0);
        const RVHandle group = gSDK->CreateEmptyGroup();
        engine.Parametrics().EnsureDefinition(doc(), "NK_DuctConnector");
        m_connector = handle(StandIn::CreateParametricObject(doc(), "NK_DuctConnector", engine.Resolve(group)));
        gSDK->SetParametricProfileGroup(handle(id), group);
        return handle(id);
    }
    RVHandle Run(std::vector<RVPoint3D> points, bool reversed = false) {
        const RVHandle path = gSDK->CreatePolygon3D({std::move(points), false});
        const RVHandle made = CreateMEPPlaceholderOnPath(path, Discipline::kDucting);
        EXPECT_TRUE(RVParametricObj(made).Set(SharedParam::kDirectionIsReversed, reversed));
        return made;
    }
    void SetFlow(int32_t flow) {
        EXPECT_TRUE(RVParametricObj(m_connector).Set(ConnectorParam::kFlowDirection, TXString::FromInteger(flow)));
    }
    bool Reversed(RVHandle object) { return RVParametricObj(object).Get(SharedParam::kDirectionIsReversed); }
    std::vector<int32_t> Listed(RVHandle object, int32_t key) { return PlaceholderAssociation(object).GetIndices(key); }
    int32_t Index(RVHandle object) { return gSDK->GetObjectInternalIndex(object); }
    void Announce(RVHandle object) {
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPPlaceholderSupport> support(
            RerureVidez::Objects::IMEPPlaceholderSupport::kID);
        support->NotifyObjectChanged(object);
    }

    RVHandle m_connector = nullptr;
};

TEST_F(PlaceholderTerminalTest, AnEndOnATerminalsConnectorIsRecordedOnBothSides) {
    const RVHandle terminal = Terminal({0, 0, 0});
    SetFlow(1);
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle far = Run({{0, 500, 0}, {1000, 500, 0}});
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    RVMEPPlaceholderObj(far, true).UpdateAssociations();
    EXPECT_EQ(Listed(a, 0), (std::vector<int32_t>{Index(terminal)}));
    EXPECT_EQ(Listed(terminal, 0), (std::vector<int32_t>{Index(a)}));
    EXPECT_TRUE(Listed(far, 0).empty());
    // The connector supplies the run: nothing turns.
    EXPECT_FALSE(Reversed(a));
    // Recording again lists each touch once.
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    EXPECT_EQ(Listed(terminal, 0).size(), 1u);
}

TEST_F(PlaceholderTerminalTest, ARunFollowsTheFlowDirectionOfItsTerminalPlaceholderByPlaceholder) {
    const RVHandle terminal = Terminal({0, 0, 0});
    SetFlow(1);
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{1000, 0, 0}, {2000, 0, 0}});
    RVMEPPlaceholderObj(b, true).UpdateAssociations();
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    ASSERT_EQ(Listed(b, 0), (std::vector<int32_t>{Index(a)}));

    // Flow into the terminal: the whole run turns towards it.
    SetFlow(0);
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Flow");
        Announce(terminal);
    }
    EXPECT_TRUE(Reversed(a));
    EXPECT_TRUE(Reversed(b)) << "b carries the flow on into a";
    // Out of the terminal again: both turn back, and the walk ends at the
    // first placeholder that follows already.
    SetFlow(1);
    Announce(terminal);
    EXPECT_FALSE(Reversed(a));
    EXPECT_FALSE(Reversed(b));
    EXPECT_TRUE(RVParametricObj(b).Set(SharedParam::kDirectionIsReversed, true));
    Announce(terminal);
    EXPECT_TRUE(Reversed(b)) << "a followed already: the walk stopped there";
    // The turn was one step with the announcement.
    SetFlow(0);
    const std::string before = doc().Dump();
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Flow");
        Announce(terminal);
    }
    EXPECT_TRUE(Reversed(a));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(PlaceholderTerminalTest, AnAnnouncementOfSomethingElseTurnsNothing) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{1000, 0, 0}, {2000, 0, 0}});
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    Announce(b);
    Announce(nullptr);
    EXPECT_FALSE(Reversed(a));
    EXPECT_FALSE(Reversed(b));
}

}  // namespace
