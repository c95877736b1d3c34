#include "Layers.h"
#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/CSelectLayersDialog.h"

using namespace RVFC::RVUI;
using StandIn::DialogScript;
using StandIn::ListBrowserModel;
using StandIn::ObjectId;

namespace {

// Layers in host order: Design Layer-1 (design), Plan (sheet), Roof (design), Detail (sheet).
class SelectLayersDialogTest : public ModuleFixture {
protected:
    SelectLayersDialogTest()
        : design1(doc().ActiveLayer()),
          plan(StandIn::CreateLayer(doc(), "Plan", RVLayerType::kSheet)),
          roof(StandIn::CreateLayer(doc(), "Roof", RVLayerType::kDesign)),
          detail(StandIn::CreateLayer(doc(), "Detail", RVLayerType::kSheet)) {}

    int32_t Index(ObjectId layer) { return doc().Get(layer)->internalIndex; }
    const ListBrowserModel& ShownList() { return engine.Dialogs().LastRun()->shown.Find(3)->list; }
    std::vector<std::pair<std::string, int32_t>> ShownRows() {
        std::vector<std::pair<std::string, int32_t>> rows;
        const ListBrowserModel& list = ShownList();
        for (int32_t row = 0; row < list.RowCount(); ++row)
            rows.emplace_back(list.Text(row, 1).str(), list.IndexValue(row, 0));
        return rows;
    }

    ObjectId design1, plan, roof, detail;
};

using Rows = std::vector<std::pair<std::string, int32_t>>;

}  // namespace

TEST_F(SelectLayersDialogTest, FilterChoosesTheLayersListed) {
    CSelectLayersDialog all(CSelectLayersDialog::kAllLayers);
    all.RunDialog({});
    // With no preselection, every listed row shows image 1, unticked.
    EXPECT_EQ(ShownRows(), (Rows{{"Design Layer-1", 1}, {"Plan", 1}, {"Roof", 1}, {"Detail", 1}}));

    CSelectLayersDialog sheets(RVLayerType::kSheet);
    sheets.RunDialog({});
    EXPECT_EQ(ShownRows(), (Rows{{"Plan", 1}, {"Detail", 1}}));

    // A filter value that no layer here has leaves the list empty.
    CSelectLayersDialog none(3);
    none.RunDialog({});
    EXPECT_EQ(ShownList().RowCount(), 0);
}

TEST_F(SelectLayersDialogTest, ResultFollowsTheHostsLayerOrderAndDropsUnlistedLayers) {
    // Creating and then deleting an object gives an internal index that no longer belongs to
    // anything, which the result must drop.
    const RVHandle gone = gSDK->CreateEmptyGroup();
    const int32_t goneIndex = gSDK->GetObjectInternalIndex(gone);
    gSDK->DeleteObject(gone, 1);
    // The roof goes to the front of the layer order.
    doc().Move(roof, doc().Root(), 0);

    CSelectLayersDialog dialog(RVLayerType::kDesign);
    // The preselection mixes a sheet layer that the design filter does not list, the deleted
    // index, and the two design layers in an order unlike the host's.
    dialog.SetSelectedLayers({Index(design1), Index(plan), goneIndex, Index(roof)});
    engine.Dialogs().Script(DialogScript().OK());
    EXPECT_EQ(dialog.RunDialog({}), 1);
    // Both design layers show ticked (image 0), in host order, with Roof first after the move.
    EXPECT_EQ(ShownRows(), (Rows{{"Roof", 0}, {"Design Layer-1", 0}}));
    // The result follows host order and drops Plan and the deleted index, because neither was
    // listed.
    EXPECT_EQ(dialog.GetSelectedLayers(), (std::vector<int32_t>{Index(roof), Index(design1)}));
}

TEST_F(SelectLayersDialogTest, ClickingTheTickColumnTicksAndUnticks) {
    CSelectLayersDialog dialog(CSelectLayersDialog::kAllLayers);
    dialog.SetSelectedLayers({Index(plan)});
    // Cell clicks on item 3 are given as row then column: row 1 (Plan) in the tick column unticks
    // it, row 3 (Detail) ticks it, and a click on row 2's name column changes nothing.
    engine.Dialogs().Script(DialogScript().ClickCell(3, 1, 0).ClickCell(3, 3, 0).ClickCell(3, 2, 1).OK());
    dialog.RunDialog({});
    EXPECT_EQ(dialog.GetSelectedLayers(), (std::vector<int32_t>{Index(detail)}));

    CSelectLayersDialog untick(CSelectLayersDialog::kAllLayers);
    untick.SetSelectedLayers({Index(plan)});
    engine.Dialogs().Script(DialogScript().ClickCell(3, 1, 0).OK());
    untick.RunDialog({});
    EXPECT_TRUE(untick.GetSelectedLayers().empty());
}

TEST_F(SelectLayersDialogTest, CancelGivesBackThePreselection) {
    // 999999 matches no layer, yet Cancel returns the preselection exactly as it was set, without
    // filtering it.
    const std::vector<int32_t> preselection{Index(detail), Index(plan), 999999};
    CSelectLayersDialog dialog(CSelectLayersDialog::kAllLayers);
    dialog.SetSelectedLayers(preselection);
    engine.Dialogs().Script(DialogScript().ClickCell(3, 0, 0).Cancel());
    EXPECT_EQ(dialog.RunDialog({}), 2);
    EXPECT_EQ(dialog.GetSelectedLayers(), preselection);
}

TEST_F(SelectLayersDialogTest, ListShowsTickChoicesWithTheHostsImages) {
    {
        // The dialog lives in its own block, so it is destroyed before the saved settings are
        // checked; the run record outlives it.
        CSelectLayersDialog dialog(CSelectLayersDialog::kAllLayers);
        dialog.RunDialog({});
    }
    const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
    EXPECT_EQ(run.title, TXString("Select Layers"));
    EXPECT_TRUE(run.shown.widthResizable && run.shown.heightResizable);
    const ListBrowserModel& list = ShownList();
    EXPECT_EQ(list.Images(), (std::vector<TXString>{"Rerurevidez/Standard Images/Visible.png",
                                                    "Rerurevidez/Standard Images/Invisible.png"}));
    const ListBrowserModel::Column& tick = *list.GetColumn(0);
    EXPECT_EQ(tick.title, TXString("Visible"));
    EXPECT_EQ(tick.width, 50);
    EXPECT_EQ(tick.kind, 2);
    EXPECT_EQ(tick.choices, (std::vector<ListBrowserModel::Choice>{{"yes", 0}, {"no", 1}}));
    EXPECT_EQ(tick.options, (std::map<int32_t, int64_t>{{937, 1}, {943, 1}}));
    EXPECT_EQ(list.GetColumn(1)->title, TXString("Name"));
    EXPECT_EQ(list.GetColumn(1)->width, 150);
    EXPECT_EQ(list.options,
              (std::map<int32_t, int64_t>{{934, 0}, {939, 1}, {1075, 0}, {1091, 1}, {1093, 1}, {1266, 1}}));
    // After the run, the settings under Norvaskel/SelectLayers hold both the title key and the
    // list key.
    EXPECT_TRUE(engine.SavedSettings().Contains("Norvaskel/SelectLayers", "Select Layers"));
    EXPECT_TRUE(engine.SavedSettings().Contains("Norvaskel/SelectLayers", "LBCOL2"));
}
