/*
 * Drives the dialog that picks which void mappings a run uses, with scripted clicks, selections
 * and model checks. Choose queues a script, runs the dialog over the offered mappings and returns
 * the chosen mappings' names. The tests check the order of the chosen names, which items are
 * enabled, and that the dialog changes neither the document nor the undo history.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "voids/dialogs/CMEPSettingsDialog_SelectVoidMappings.h"

using namespace Norvaskel;
using RVFC::RVUI::CMEPSettingsDialog_SelectVoidMappings;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace select_void_mappings_dialog_test {

using Dialog = CMEPSettingsDialog_SelectVoidMappings;

std::vector<VoidMappingRecord> Offered(std::initializer_list<const char*> names) {
    std::vector<VoidMappingRecord> mappings;
    // Every mapping gets the same host and collider identifier, so only the names tell them apart.
    for (const char* name : names) mappings.push_back({name, {"{H}"}, {"{C}"}});
    return mappings;
}

std::vector<std::string> Names(const std::vector<VoidMappingRecord>& mappings) {
    std::vector<std::string> names;
    for (const VoidMappingRecord& m : mappings) names.push_back(m.name.str());
    return names;
}

class SelectVoidMappingsDialogTest : public ModuleFixture {
protected:
    // The chosen mappings' names after the script; the dialog's result in `result`.
    std::vector<std::string> Choose(std::vector<VoidMappingRecord> offered, DialogScript script,
                                    int32_t* result = nullptr) {
        // The script must be queued before RunDialog, which plays it back.
        engine.Dialogs().Script(std::move(script));
        Dialog dialog(std::move(offered));
        const int32_t ran = dialog.RunDialog({});
        if (result) *result = ran;
        return Names(dialog.GetSelectedMappings());
    }
};

TEST_F(SelectVoidMappingsDialogTest, ChosenMappingsComeInListOrderWhicheverWayTheyWereSelected) {
    const auto offered = Offered({"Walls", "Slabs", "Shafts"});
    struct Case {
        DialogScript script;
        std::vector<std::string> chosen;
    };
    // Rows picked as 2 then 0 still come back in list order. Select All overrides a partial
    // selection. Cancel returns no mappings even with a row selected.
    Case cases[] = {
        {DialogScript().SelectRows(Dialog::kList, {2, 0}).OK(), {"Walls", "Shafts"}},
        {DialogScript().SelectRows(Dialog::kList, {1}).SetState(Dialog::kSelectAll, 1).OK(),
         {"Walls", "Slabs", "Shafts"}},
        {DialogScript().SelectRows(Dialog::kList, {1}).Cancel(), {}},
    };
    for (Case& c : cases) EXPECT_EQ(Choose(offered, std::move(c.script)), c.chosen);
}

TEST_F(SelectVoidMappingsDialogTest, OkWaitsForASelectionAndTheListRestsWhileAllAreChosen) {
    bool okWithNothing = true, listWithAll = true, okWithAll = false;
    // Item 1 is read here as the OK button. RunDialog returns 1 after OK.
    const auto enabled = [](const DialogModel& model, int32_t item) { return model.Find(item)->enabled; };
    int32_t result = 0;
    const auto chosen = Choose(Offered({"Walls"}),
                               DialogScript()
                                   .Check([&](const DialogModel& m) { okWithNothing = enabled(m, 1); })
                                   .SetState(Dialog::kSelectAll, 1)
                                   .Check([&](const DialogModel& m) {
                                       // While Select All is on, the list is disabled and OK is
                                       // enabled.
                                       listWithAll = enabled(m, Dialog::kList);
                                       okWithAll = enabled(m, 1);
                                   })
                                   .OK(),
                               &result);
    EXPECT_FALSE(okWithNothing);
    EXPECT_FALSE(listWithAll);
    EXPECT_TRUE(okWithAll);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, std::vector<std::string>{"Walls"});
}

TEST_F(SelectVoidMappingsDialogTest, TheListShowsOneRowPerMappingAndChangesNothing) {
    const std::string before = doc().Dump();
    DialogModel seen;
    // The model is copied while the dialog is open, then the dialog is cancelled.
    Choose(Offered({"Walls", "Slabs"}), DialogScript().Check([&](const DialogModel& m) { seen = m; }).Cancel());
    const StandIn::ListBrowserModel& list = seen.Find(Dialog::kList)->list;
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(seen.title, TXString::LoadLocalized("ProvisionForVoids", "SelectMappings"));
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_TRUE(engine.Undo().History().empty());
}

}  // namespace select_void_mappings_dialog_test
