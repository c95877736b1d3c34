// The connector association dialogs over an air terminal with connectors of
// two kinds: both ends written at once as one undo step, the To choices
// following the From choice, labels as the list shows them.
#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ConnectorAssociations.h"
#include "dialogs/settings/CMEPSettingsDialog_NewAssociation.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/systems/ObjectAssociation.h"
#include "rvfc/SDKLayer.h"

namespace connector_association_tests {

using namespace Norvaskel;
using RVFC::PluginSupport::CConnectorAssociation;
using RVFC::RVUI::CMEPSettingsDialog_ConnectorAssociations;
using RVFC::RVUI::CMEPSettingsDialog_NewAssociation;
using StandIn::DialogModel;
using StandIn::DialogScript;
using List = CMEPSettingsDialog_ConnectorAssociations;
using Pair = CMEPSettingsDialog_NewAssociation;

// Connectors 0, 1 and 3 are duct connectors, 2 a pipe connector.
class ConnectorAssociationDialogsTest : public ModuleFixture {
protected:
    // Builds an air terminal whose profile group holds four connectors, so every test starts from
    // the same objects. The definitions are ensured first, the connectors are created inside the
    // group, and only then is the group made the terminal's profile. Connectors 0 and 1 get
    // descriptions, so their labels end with them; 2 and 3 keep none.
    ConnectorAssociationDialogsTest() {
        for (const char* name : {"NK_AirTerminal", "NK_DuctConnector", "NK_PipeConnector"})
            engine.Parametrics().EnsureDefinition(doc(), name);
        terminal = gSDK->CreateParametricObject("NK_AirTerminal");
        const RVHandle group = gSDK->CreateEmptyGroup();
        for (const char* kind : {"NK_DuctConnector", "NK_DuctConnector", "NK_PipeConnector", "NK_DuctConnector"})
            StandIn::CreateParametricObject(doc(), kind, engine.Resolve(group));
        gSDK->SetParametricProfileGroup(terminal, group);
        // Set reports whether the write took, and its result must be read. A failed write here
        // would make the label checks below fail for the wrong reason.
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(Connector(0)).Set(SharedParam::kDescription, "Supply in"));
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(Connector(1)).Set(SharedParam::kDescription, "Supply out"));
    }
    // Asks the terminal for its index-th connector on every call. The tests rely on these indexes
    // following the creation order in the constructor.
    RVHandle Connector(size_t index) { return RVMEPEquipmentObj(terminal).GetConnectorHandle(index); }
    // Loads the association record stored on the connector and returns one side of it as internal
    // indexes. With from false it gives the connectors this one leads to; with from true, the
    // connectors that lead to it, as Associate writes them. Comparing with Index checks what is
    // stored, not what a dialog shows.
    static std::vector<int32_t> List_(RVHandle connector, bool from) {
        CConnectorAssociation associations(connector);
        associations.Load();
        return associations.GetList(from);
    }
    int32_t Index(RVHandle object) { return gSDK->GetObjectInternalIndex(object); }
    // Stores one association without a dialog, writing both ends. The From connector lists To as a
    // target, and the To connector lists From with from set. Each side is loaded before AddObject,
    // so entries it already holds are saved along with the new one.
    void Associate(size_t from, size_t to) {
        CConnectorAssociation a(Connector(from));
        a.Load();
        a.AddObject(Connector(to), false);
        a.Save();
        CConnectorAssociation b(Connector(to));
        b.Load();
        b.AddObject(Connector(from), true);
        b.Save();
    }
    // The texts of a pull-down as the dialog showed it after setup.
    static std::vector<TXString> Choices(const DialogModel& d, int32_t item) {
        std::vector<TXString> texts;
        for (const StandIn::MenuChoice& choice : d.Find(item)->choices) texts.push_back(choice.text);
        return texts;
    }

    RVHandle terminal = nullptr;
};

// Only the end of each label is compared, so the part naming the kind is not pinned down. The
// description wins over the name.
TEST_F(ConnectorAssociationDialogsTest, LabelsNameTheKindThenTheDescriptionOrElseTheName) {
    MEPConnectorData data;
    data.Kind = ConnectorKind::kDuct;
    data.Description = "Supply in";
    const TXString duct = FormatConnectorLabel(data);
    EXPECT_TRUE(duct.str().ends_with(": Supply in")) << duct.str();
    data.Description.Clear();
    data.Name = "C-7";
    EXPECT_TRUE(FormatConnectorLabel(data).str().ends_with(": C-7"));
    // Freshly read data hold no name: the label ends with the colon and blank.
    data.Name.Clear();
    EXPECT_TRUE(FormatConnectorLabel(data).str().ends_with(": "));
}

TEST_F(ConnectorAssociationDialogsTest, AnObjectWithoutAssociationsListsNothingAndOffersOnlyAdd) {
    // Each flag starts opposite to what is expected, so a Check step that never ran fails instead
    // of passing.
    bool add = false;
    bool edit = true;
    bool remove = true;
    bool cancelShown = true;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    add = d.Find(List::kAdd)->enabled;
                                    edit = d.Find(List::kEdit)->enabled;
                                    remove = d.Find(List::kRemove)->enabled;
                                    // Item 2 is the Cancel button. With it hidden, the list dialog
                                    // can only close through OK, which is why the run returns 1.
                                    cancelShown = d.Find(2)->visible;
                                    EXPECT_EQ(d.Find(List::kList)->list.RowCount(), 0);
                                })
                                .OK());
    CMEPSettingsDialog_ConnectorAssociations dialog(terminal);
    EXPECT_EQ(dialog.RunDialog({}), 1);
    EXPECT_TRUE(add);
    EXPECT_FALSE(edit);
    EXPECT_FALSE(remove);
    EXPECT_FALSE(cancelShown);
}

TEST_F(ConnectorAssociationDialogsTest, AddingWritesBothEndsInOneUndoStepAndListsThePair) {
    // The document and the undo history are taken before the dialog runs. This lets the single
    // undo at the end be shown to bring back exactly this state.
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    // Two scripts are queued. The first drives the list dialog, and its Add click opens the pair
    // dialog, which takes the second.
    engine.Dialogs().Script(DialogScript().Click(List::kAdd).OK());
    // From: "-", then the four connectors; connector 0 is choice 1, and the
    // To choices then hold connectors 1 and 3.
    engine.Dialogs().Script(DialogScript().Choose(Pair::kFrom, 1).Choose(Pair::kTo, 1).OK());
    CMEPSettingsDialog_ConnectorAssociations dialog(terminal);
    EXPECT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(List_(Connector(0), false), std::vector<int32_t>{Index(Connector(1))});
    EXPECT_EQ(List_(Connector(1), true), std::vector<int32_t>{Index(Connector(0))});
    EXPECT_TRUE(List_(Connector(0), true).empty());
    ASSERT_EQ(dialog.GetPairs().size(), 1u);
    EXPECT_EQ(dialog.GetPairs()[0], (AssociationPair{Connector(0), Connector(1)}));
    const StandIn::ListBrowserModel& rows = engine.Dialogs().LastRun()->closed.Find(List::kList)->list;
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_TRUE(rows.Text(0, 0).str().ends_with(": Supply in"));
    EXPECT_TRUE(rows.Text(0, 1).str().ends_with(": Supply out"));
    // One step holds both ends: undone, neither keeps the association.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

// Connector 0 already leads to 1, and the pair dialog is handed that same pair, so it can leave
// out targets taken in either direction. The connector list passed in fixes the From choice order
// used by Case.
TEST_F(ConnectorAssociationDialogsTest, ToChoicesOfferOnlyConnectorsOfTheSameKindNotYetAssociatedEitherWay) {
    Associate(0, 1);
    struct Case {
        int32_t from;    // From choice: 0 "-", k connector k-1
        size_t targets;  // To choices besides "-"
    };
    const Case cases[] = {
        {1, 1},  // connector 0: 1 is taken, 2 is a pipe connector, 3 remains
        {2, 1},  // connector 1: 0 is taken the other way round, 3 remains
        {3, 0},  // the pipe connector: no other pipe connector
        {0, 4},  // none chosen: every connector
    };
    for (const Case& c : cases) {
        std::vector<TXString> to;
        bool okEnabled = true;
        engine.Dialogs().Script(DialogScript()
                                    .Choose(Pair::kFrom, c.from)
                                    .Check([&](const DialogModel& d) {
                                        to = Choices(d, Pair::kTo);
                                        okEnabled = d.Find(1)->enabled;
                                    })
                                    .Cancel());
        CMEPSettingsDialog_NewAssociation dialog({Connector(0), Connector(1), Connector(2), Connector(3)},
                                                 {{Connector(0), Connector(1)}});
        // Cancel closes the pair dialog with 2. The To choices were already read by the Check
        // while the dialog was open.
        EXPECT_EQ(dialog.RunDialog({}), 2);
        ASSERT_EQ(to.size(), c.targets + 1) << c.from;
        EXPECT_EQ(to[0], TXString("-"));
        EXPECT_FALSE(okEnabled) << "the To choice starts again at -";
    }
}

// Rows follow the order the associations were stored in: row 0 is 0 to 1 and row 1 is 0 to 3. Edit
// on row 1 must leave 0 to 3 stored on both ends. Remove on row 0 clears 0 to 1 from both
// connectors, and the whole run is one undo step.
TEST_F(ConnectorAssociationDialogsTest, RemovingTakesBothEndsOutAndEditChangesNothing) {
    Associate(0, 1);
    Associate(0, 3);
    const size_t steps = engine.Undo().History().size();
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(List::kList, {1})
                                .Click(List::kEdit)
                                .SelectRows(List::kList, {0})
                                .Click(List::kRemove)
                                .OK());
    CMEPSettingsDialog_ConnectorAssociations dialog(terminal);
    EXPECT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(List_(Connector(0), false), std::vector<int32_t>{Index(Connector(3))});
    EXPECT_TRUE(List_(Connector(1), true).empty());
    EXPECT_EQ(List_(Connector(3), true), std::vector<int32_t>{Index(Connector(0))});
    EXPECT_EQ(engine.Undo().History().size(), steps + 1);
}

// Connector 3 is stored first in connector 0's list and then deleted. The dialog drops it from its
// pairs, but the stored list still begins with the index taken before deletion.
TEST_F(ConnectorAssociationDialogsTest, ATargetThatIsGoneIsLeftOutOfTheListButStaysStored) {
    Associate(0, 3);
    Associate(0, 1);
    const int32_t gone = Index(Connector(3));
    gSDK->DeleteObject(Connector(3), 0);
    engine.Dialogs().Script(DialogScript().OK());
    CMEPSettingsDialog_ConnectorAssociations dialog(terminal);
    EXPECT_EQ(dialog.RunDialog({}), 1);
    ASSERT_EQ(dialog.GetPairs().size(), 1u);
    EXPECT_EQ(dialog.GetPairs()[0].to, Connector(1));
    EXPECT_EQ(List_(Connector(0), false).front(), gone);
}

// Without an object there is nothing to lay out. RunDialog returns 0 and no dialog is opened, so
// no script is queued.
TEST_F(ConnectorAssociationDialogsTest, ANullObjectFailsTheLayout) {
    CMEPSettingsDialog_ConnectorAssociations dialog(nullptr);
    EXPECT_EQ(dialog.RunDialog({}), 0);
    EXPECT_EQ(engine.Dialogs().OpenCount(), 0u);
}

}  // namespace connector_association_tests
