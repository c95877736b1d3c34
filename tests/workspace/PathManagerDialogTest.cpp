/*
 * Tests for CPathManagerDialog, driven through scripted dialog runs. Each test stores a
 * path-manager document with ManageThree, queues the steps the host replays, and runs the dialog.
 * It then checks the list model as first shown or as closed, the cPathManager read back from the
 * document, and the saved settings written for managed dialogs. The fixture lists WithTemp before
 * ModuleFixture so the temporary user folder exists before ModuleFixture is built on it. Row
 * numbers are looked up once by name, because the dialog's rows follow the manager's node order.
 */
#include <algorithm>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "TempFolder.h"
#include "UserFolder.h"
#include "filing/HostChoosers.h"
#include "rvfc/SDKLayer.h"
#include "workspace/CMenu_PathManager.h"
#include "workspace/paths/CPathManagerDialog.h"

using namespace Norvaskel;
using RVFC::RVUI::CPathManagerDialog;
using StandIn::DialogModel;
using StandIn::DialogScript;
using StandIn::ListBrowserModel;

namespace path_manager_dialog_tests {

// Held in its own base so the TempFolder is constructed before ModuleFixture, which receives a
// config built from it; base classes initialise in declaration order.
struct WithTemp {
    TempFolder temp;
};

}  // namespace path_manager_dialog_tests

class PathManagerDialogTest : public path_manager_dialog_tests::WithTemp, public ModuleFixture {
protected:
    static constexpr int32_t kList = CPathManagerDialog::kList;
    // Expected text colours: rows of enabled dialogs use kWhite and rows that are not enabled use
    // kGrey, as the tests below check.
    static constexpr int32_t kWhite = 0xFFFFFF;
    static constexpr int32_t kGrey = 0x888888;
    // Image indices of the active column: "no" is added first.
    static constexpr int32_t kNo = 0;
    static constexpr int32_t kYes = 1;

    // Expectations compare against the localised table "PathManager" rather than literals, so they
    // hold whatever that table contains.
    static TXString Localised(const char* key) { return TXString::LoadLocalized("PathManager", key); }
    // Index of the first node with that exact name, or -1. Column 0 of the dialog lists node names
    // in Nodes order, so this index is also the dialog row.
    static int32_t RowOf(const cPathManager& manager, const TXString& name) {
        const auto it = std::find_if(manager.Nodes.begin(), manager.Nodes.end(),
                                     [&](const PathManagerNode& node) { return node.Name == name; });
        return it == manager.Nodes.end() ? -1 : static_cast<int32_t>(it - manager.Nodes.begin());
    }

    // Each fresh cPathManager rebuilds the node list, so the three rows are found before any test
    // stores anything. The order is by name and does not depend on the stored choices.
    PathManagerDialogTest() : ModuleFixture(UserFolderConfig(temp)) {
        open = RowOf(cPathManager(), Localised("OpenDrawing"));
        pdf = RowOf(cPathManager(), Localised("Import_PDF"));
        folder = RowOf(cPathManager(), "Choose folder");
    }

    // The document manages three dialogs under the global folder "/proj":
    // open drawing with the global folder, PDF import in its sub-folder
    // "Imports", the folder chooser in its own folder "/own".
    void ManageThree(bool active = true) {
        // Starts from whatever the document holds now; only the three rows below are changed
        // before Save.
        cPathManager manager;
        manager.IsActive = active;
        manager.GlobalPath = "/proj";
        PathManagerNode& a = manager.Nodes[size_t(open)];
        a.Enabled = true;
        a.Mode = PMS_ProjectDefault;
        // Kept on a project-default row so a later switch to its own folder can show that this
        // earlier value is still what gets applied.
        a.CustomPath = "/earlier";
        PathManagerNode& b = manager.Nodes[size_t(pdf)];
        b.Enabled = true;
        b.Mode = PMS_Relative;
        b.RelativePath = "Imports";
        // Left not enabled: it shows as kNo and is never written to the saved settings.
        PathManagerNode& c = manager.Nodes[size_t(folder)];
        c.Mode = PMS_Custom;
        c.CustomPath = "/own";
        // Without Save the dialog, which reads the document, would see none of these choices.
        manager.Save();
    }
    // Queues one dialog run, runs it, and fails the test if the host refused any scripted step. It
    // returns RunDialog's result, which is 1 after OK.
    int32_t Run(const DialogScript& script) {
        engine.Dialogs().Script(script);
        CPathManagerDialog dialog;
        const int32_t result = dialog.RunDialog({});
        ExpectNoRefusedSteps(*engine.Dialogs().LastRun());
        return result;
    }
    // List state when the dialog closed, after all scripted edits. Shown gives the state when it
    // opened. Neither checks that the list item exists.
    const ListBrowserModel& Closed() { return engine.Dialogs().LastRun()->closed.Find(kList)->list; }
    const ListBrowserModel& Shown() { return engine.Dialogs().LastRun()->shown.Find(kList)->list; }
    // Reads one saved setting. Use Written to tell an absent key from an empty value.
    TXString Saved(const char* category, const char* key) {
        TXString value;
        engine.SavedSettings().Read(category, key, value);
        return value;
    }
    bool Written(const char* category, const char* key) { return engine.SavedSettings().Contains(category, key); }

    int32_t open = -1;
    int32_t pdf = -1;
    int32_t folder = -1;
};

// Columns checked here: 0 is the name, 2 the active image index, 3 the mode as a choice list, 4
// the sub-folder, and 5 the resulting folder. Column 4 is editable only in relative mode and
// column 5 only in own-folder mode.
TEST_F(PathManagerDialogTest, EveryDialogIsARowShowingHowItsFolderIsFormed) {
    ManageThree();
    Run(DialogScript().Cancel());
    const DialogModel& shown = engine.Dialogs().LastRun()->shown;
    EXPECT_EQ(shown.title, Localised("menu_title"));
    EXPECT_EQ(shown.Find(CPathManagerDialog::kEnable)->state, 1);
    // The global folder is shown but cannot be typed into; it changes only through kChooseFolder.
    EXPECT_EQ(shown.Find(CPathManagerDialog::kPathField)->text, "/proj");
    EXPECT_FALSE(shown.Find(CPathManagerDialog::kPathField)->enabled);
    EXPECT_FALSE(shown.Find(CPathManagerDialog::kFilter)->visible);

    const ListBrowserModel& list = Shown();
    // 64 is the built-in table size when no extra node file is present.
    ASSERT_EQ(list.RowCount(), 64);
    EXPECT_EQ(ColumnTexts(list, 0), [] {
        std::vector<TXString> names;
        for (const PathManagerNode& node : cPathManager().Nodes) names.push_back(node.Name);
        return names;
    }());
    EXPECT_EQ(list.IndexValue(open, 2), kYes);
    EXPECT_EQ(list.Text(open, 3), Localised("PMS_ProjectDefault"));
    // A project-default row shows the global folder, not its stored "/earlier".
    EXPECT_EQ(list.Text(open, 5), "/proj");
    EXPECT_EQ(list.CellOption(open, 0, RVListCellOption::kTextColor), kWhite);
    EXPECT_EQ(list.Text(pdf, 3), Localised("PMS_Relative"));
    EXPECT_EQ(list.Text(pdf, 4), "Imports");
    // The sub-folder is joined to the global folder with one separator: "/proj" + "/" + "Imports".
    EXPECT_EQ(list.Text(pdf, 5), "/proj/Imports");
    EXPECT_EQ(list.EditMode(pdf, 4), RVListCellEdit::kText);
    EXPECT_EQ(list.EditMode(pdf, 5), RVListCellEdit::kNone);
    EXPECT_EQ(list.IndexValue(folder, 2), kNo);
    EXPECT_EQ(list.Text(folder, 5), "/own");
    EXPECT_EQ(list.EditMode(folder, 5), RVListCellEdit::kText);
    EXPECT_EQ(list.EditMode(folder, 4), RVListCellEdit::kNone);
    EXPECT_EQ(list.CellOption(folder, 5, RVListCellOption::kTextColor), kGrey);
    EXPECT_EQ(list.EditMode(folder, 3), RVListCellEdit::kChoiceList);
}

// OK rewrites the stored document unchanged and writes the folders of enabled rows: "/proj" for
// open drawing and "/proj/Imports" for PDF import. The folder chooser row is not enabled, so its
// key stays unwritten.
TEST_F(PathManagerDialogTest, OkWithoutChangesStoresAgainAndAppliesTheManagedFolders) {
    ManageThree();
    EXPECT_EQ(Run(DialogScript().OK()), 1);
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"), "/proj");
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TImport_PDF/"), "/proj/Imports");
    EXPECT_FALSE(Written("FolderChooserDialog", "default_path/TChoose_folder/"));
    const cPathManager stored;
    EXPECT_TRUE(stored.IsActive);
    EXPECT_EQ(stored.Nodes[size_t(pdf)].RelativePath, "Imports");
}

// kEnable starts ticked (state 1); one click clears it, so OK stores management off, and nothing
// is applied.
TEST_F(PathManagerDialogTest, UntickingStoresManagementOffAndWritesNothing) {
    ManageThree();
    Run(DialogScript().Click(CPathManagerDialog::kEnable).OK());
    EXPECT_FALSE(cPathManager().IsActive);
    EXPECT_FALSE(Written("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"));
    EXPECT_FALSE(Written("IFileChooserDialog", "default_path/TImport_PDF/"));
}

// Two runs are queued: the path manager, then the folder chooser that kChooseFolder opens inside
// it. The chosen folder gets a trailing "/", and the PDF row shows chosen + "Imports" with no
// doubled separator. The own-folder row keeps "/own".
TEST_F(PathManagerDialogTest, ChoosingAFolderShowsItInEveryRowThatUsesIt) {
    ManageThree();
    const std::filesystem::path project = temp.path() / "Project A";
    std::filesystem::create_directories(project);
    const TXString chosen = TXString(project.string()) + "/";
    engine.Dialogs().Script(DialogScript().Click(CPathManagerDialog::kChooseFolder).OK());
    engine.Dialogs().Script(DialogScript().SetText(StandIn::ChooserItem::kName, TXString(project.string())).OK());
    CPathManagerDialog dialog;
    EXPECT_EQ(dialog.RunDialog({}), 1);
    // Checks the refused steps of both queued runs, not only the last one.
    ExpectNoRefusedSteps(engine);

    const ListBrowserModel& list = Closed();
    EXPECT_EQ(engine.Dialogs().LastRun()->closed.Find(CPathManagerDialog::kPathField)->text, chosen);
    EXPECT_EQ(list.Text(open, 5), chosen);
    EXPECT_EQ(list.Text(pdf, 5), chosen + "Imports");
    EXPECT_EQ(list.Text(folder, 5), "/own");
    EXPECT_EQ(cPathManager().GlobalPath, chosen);
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TImport_PDF/"), chosen + "Imports");
}

// With management off, edits still reach every selected row and are stored, but nothing is
// applied. Clicking the active cell of the folder row turns it from kNo to kYes. The other two
// rows were already kYes and stay so, so the clicked row's new value is copied rather than each
// row being toggled.
TEST_F(PathManagerDialogTest, AChangeInOneSelectedRowGoesToEverySelectedRow) {
    ManageThree(false);
    const int32_t rows[] = {open, pdf, folder};
    std::vector<int32_t> selected(std::begin(rows), std::end(rows));
    // Passed in ascending order; rows keeps the original order for the checks.
    std::sort(selected.begin(), selected.end());
    Run(DialogScript()
            .SelectRows(kList, selected)
            .EditCell(kList, folder, 3, Localised("PMS_Relative"))
            .Check([&](const DialogModel& dialog) {
                const ListBrowserModel& list = dialog.Find(kList)->list;
                for (const int32_t row : rows) {
                    EXPECT_EQ(list.Text(row, 3), Localised("PMS_Relative")) << row;
                    EXPECT_EQ(list.EditMode(row, 4), RVListCellEdit::kText) << row;
                }
            })
            .ClickCell(kList, folder, 2)
            .Check([&](const DialogModel& dialog) {
                const ListBrowserModel& list = dialog.Find(kList)->list;
                for (const int32_t row : rows) {
                    EXPECT_EQ(list.IndexValue(row, 2), kYes) << row;
                    EXPECT_EQ(list.CellOption(row, 1, RVListCellOption::kTextColor), kWhite) << row;
                }
            })
            .EditCell(kList, open, 4, "Shared")
            .OK());
    const cPathManager stored;
    for (const int32_t row : rows) {
        EXPECT_EQ(stored.Nodes[size_t(row)].Mode, PMS_Relative) << row;
        EXPECT_TRUE(stored.Nodes[size_t(row)].Enabled) << row;
        EXPECT_EQ(stored.Nodes[size_t(row)].RelativePath, "Shared") << row;
    }
    // Management is off: nothing reaches the saved settings.
    EXPECT_FALSE(Written("IFileChooserDialog", "default_path/TImport_PDF/"));
}

// Switching open drawing to its own folder keeps "/proj" on screen and makes column 5 editable.
// The stored CustomPath stays "/earlier", and that is what OK applies. Only typing into column 5
// replaces it, as the second run shows with "/typed".
TEST_F(PathManagerDialogTest, SwitchingToItsOwnFolderKeepsTheRowsEarlierFolderUntilEdited) {
    ManageThree();
    Run(DialogScript()
            .EditCell(kList, open, 3, Localised("PMS_Custom"))
            .Check([&](const DialogModel& dialog) {
                const ListBrowserModel& list = dialog.Find(kList)->list;
                EXPECT_EQ(list.Text(open, 5), "/proj");
                EXPECT_EQ(list.EditMode(open, 5), RVListCellEdit::kText);
            })
            .OK());
    EXPECT_EQ(cPathManager().Nodes[size_t(open)].Mode, PMS_Custom);
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"), "/earlier");

    Run(DialogScript().EditCell(kList, open, 5, "/typed").OK());
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"), "/typed");
}

// Run is not used because every step here is expected to be refused. The refused steps are column
// 5 of a project-default row, column 4 of an own-folder row, a mode text no choice matches, and
// the disabled path field. That makes four, and nothing changes in the store.
TEST_F(PathManagerDialogTest, TheHostRefusesEditsTheRowsModeDoesNotAllow) {
    ManageThree();
    engine.Dialogs().Script(DialogScript()
                                .EditCell(kList, open, 5, "/x")   // project folder: not editable
                                .EditCell(kList, folder, 4, "x")  // own folder: no sub-folder
                                .EditCell(kList, folder, 3, "No such mode")
                                .SetText(CPathManagerDialog::kPathField, "/typed")
                                .OK());
    CPathManagerDialog dialog;
    dialog.RunDialog({});
    EXPECT_EQ(engine.Dialogs().LastRun()->refused.size(), 4u);
    const cPathManager stored;
    EXPECT_EQ(stored.GlobalPath, "/proj");
    EXPECT_EQ(stored.Nodes[size_t(folder)].Mode, PMS_Custom);
}

// An empty sub-folder shows the global folder alone. With no global folder the PDF row shows just
// "Imports". On apply, that value and the empty project-default folder are both refused and not
// written, and an alert whose advice names the PDF dialog reports it.
TEST_F(PathManagerDialogTest, ARowWithAnEmptyPartShowsWhatItHasAndAppliesOnlyAFolderPath) {
    ManageThree();
    Run(DialogScript()
            .EditCell(kList, pdf, 4, "")
            .Check([&](const DialogModel& dialog) { EXPECT_EQ(dialog.Find(kList)->list.Text(pdf, 5), "/proj"); })
            .Cancel());

    cPathManager manager;
    manager.GlobalPath.Clear();
    manager.Save();
    Run(DialogScript().OK());
    EXPECT_EQ(Shown().Text(pdf, 5), "Imports");
    // "Imports" alone is no folder: it is refused and the user told so.
    EXPECT_FALSE(Written("IFileChooserDialog", "default_path/TImport_PDF/"));
    EXPECT_FALSE(Written("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"));
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().message, Localised("Alert_FoldersRefused"));
    EXPECT_NE(engine.Alerts().Entries().back().advice.str().find(Localised("Import_PDF").str()), std::string::npos);
}

TEST_F(PathManagerDialogTest, CancelAfterEditsLeavesTheDocumentAndTheSettingsAlone) {
    ManageThree();
    // The whole document is dumped so any stored change at all, not only the path-manager record,
    // would fail the comparison.
    const std::string before = doc().Dump();
    Run(DialogScript()
            .Click(CPathManagerDialog::kEnable)
            .EditCell(kList, pdf, 3, Localised("PMS_Custom"))
            .ClickCell(kList, folder, 2)
            .Cancel());
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_FALSE(Written("IFileChooserDialog", "default_path/TImport_PDF/"));
    EXPECT_FALSE(Written("FolderChooserDialog", "default_path/TChoose_folder/"));
}

// The menu sink's OnExecute runs the same dialog; the queued OK then applies the stored folders.
TEST_F(PathManagerDialogTest, TheMenuCommandRunsTheDialog) {
    ManageThree();
    engine.Dialogs().Script(DialogScript().OK());
    CMenu_PathManager::Sink sink(RVFC::GetHostCallback());
    sink.OnExecute(0);
    ASSERT_NE(engine.Dialogs().LastRun(), nullptr);
    EXPECT_EQ(engine.Dialogs().LastRun()->title, Localised("menu_title"));
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"), "/proj");
}
