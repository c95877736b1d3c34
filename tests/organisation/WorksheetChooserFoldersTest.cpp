#include <filesystem>
#include <string>

#include "ModuleFixture.h"
#include "TempFolder.h"
#include "dialogs/DialogScript.h"
#include "filing/HostChoosers.h"
#include "organisation/worksheets/CWorksheetManagerDialog.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVUI::CWorksheetManagerDialog;
using StandIn::DialogScript;

namespace worksheet_chooser_folders_tests {

namespace fs = std::filesystem;

// A folder "sheets" holding a workbook, and one worksheet to export.
class WorksheetChooserFoldersTest : public WithTempFolder, public ModuleFixture {
protected:
    WorksheetChooserFoldersTest() {
        temp.Write("sheets/pumps.xlsx", "not a workbook");
        fs::create_directories(temp.path() / "other");
        gSDK->CreateWorksheet("Pumps", 1, 1);
    }

    std::string Sheets() const { return (temp.path() / "sheets").string(); }
    std::string Missing() const { return (temp.path() / "gone").string(); }

    // The remembered paths the choosers start from, each with where the
    // chooser is to open: "" stands for the host's own default.
    struct Case {
        std::string saved;
        std::string opens;
    };
    std::vector<Case> Cases() const {
        return {
            {Sheets(), Sheets()},
            {Sheets() + "/", Sheets()},
            {"", ""},
            {Missing(), ""},
            {Missing() + "/pumps.xlsx", ""},       // neither the workbook nor its folder is there
            {Sheets() + "/pumps.xlsx", Sheets()},  // a workbook opens in its folder
            {Sheets() + "/gone.xlsx", ""},         // a workbook no longer there
            {"sheets", ""},                        // not a full path
        };
    }

    void Remember(const char* key, const std::string& path) {
        engine.SavedSettings().Write(kWorksheetPathCategory, key, TXString(path));
    }
    TXString Remembered(const char* key) {
        TXString value;
        engine.SavedSettings().Read(kWorksheetPathCategory, key, value);
        return value;
    }
    // Where the last chooser opened; "" when that was the host's default.
    std::string LastOpened(const fs::path& byDefault) {
        const auto& opened = engine.Session().choosersOpened;
        if (opened.empty()) return "no chooser";
        return opened.back().folder == byDefault ? std::string() : opened.back().folder.string();
    }
};

TEST_F(WorksheetChooserFoldersTest, TheImportOpensWhereItLastReadFrom) {
    const fs::path byDefault = StandIn::DefaultChooserFolder(engine.Session(), engine.GetConfig());
    ASSERT_NE(byDefault, temp.path() / "sheets");
    for (const Case& c : Cases()) {
        Remember(kImportPathKey, c.saved);
        cWorksheetManager().ImportWorksheets();  // no script: the user cancels
        EXPECT_EQ(LastOpened(byDefault), c.opens) << "saved: " << c.saved;
        EXPECT_EQ(Remembered(kImportPathKey), TXString(c.saved)) << "a cancelled import remembers nothing new";
    }

    // Nothing remembered yet.
    engine.SavedSettings().Clear();
    cWorksheetManager().ImportWorksheets();
    EXPECT_EQ(LastOpened(byDefault), "");
}

TEST_F(WorksheetChooserFoldersTest, APickedWorkbookMakesItsFolderTheNextStart) {
    Remember(kImportPathKey, (temp.path() / "other").string());
    engine.Dialogs().Script(DialogScript().SetText(StandIn::ChooserItem::kName, Sheets() + "/pumps.xlsx").OK());
    cWorksheetManager().ImportWorksheets();  // the file does not open as a workbook: passed over
    EXPECT_EQ(engine.Session().choosersOpened.back().folder, temp.path() / "other");
    EXPECT_EQ(Remembered(kImportPathKey), TXString(Sheets() + "/"));

    // The folder is remembered, not the session's last choice.
    engine.Session().lastChosenFolder = temp.path() / "other";
    cWorksheetManager().ImportWorksheets();
    EXPECT_EQ(engine.Session().choosersOpened.back().folder, temp.path() / "sheets");
}

TEST_F(WorksheetChooserFoldersTest, TheExportTargetsChooserOpensInTheFolderOfTheLastTarget) {
    const fs::path byDefault = StandIn::DefaultChooserFolder(engine.Session(), engine.GetConfig());
    // A workbook target (one sheet per worksheet) and a folder target (one
    // workbook per worksheet) each open in their folder.
    for (const int32_t mode : {CWorksheetManagerDialog::kExportAsTabs, CWorksheetManagerDialog::kExportAsFiles})
        for (const Case& c : Cases()) {
            Remember(kExportPathKey, c.saved);
            engine.Session().choosersOpened.clear();
            CWorksheetManagerDialog dialog;
            // Switching the mode empties the target field; the chooser still
            // opens where the last export went.
            engine.Dialogs().Script(DialogScript().Click(mode).Click(CWorksheetManagerDialog::kChooseTarget).Cancel());
            dialog.RunDialog({});
            EXPECT_EQ(LastOpened(byDefault), c.opens) << "mode " << mode << ", saved: " << c.saved;
        }
}

TEST_F(WorksheetChooserFoldersTest, ATargetChosenInTheDialogIsWhereItsChooserOpensNext) {
    Remember(kExportPathKey, Sheets() + "/pumps.xlsx");
    CWorksheetManagerDialog dialog;
    engine.Dialogs().Script(DialogScript()
                                .Click(CWorksheetManagerDialog::kChooseTarget)
                                .Click(CWorksheetManagerDialog::kChooseTarget)
                                .Cancel());
    engine.Dialogs().Script(
        DialogScript().SetText(StandIn::ChooserItem::kName, (temp.path() / "other/new.xlsx").string()).OK());
    dialog.RunDialog({});
    const auto& opened = engine.Session().choosersOpened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].folder, temp.path() / "sheets");
    EXPECT_EQ(opened[1].folder, temp.path() / "other");
    EXPECT_EQ(engine.Dialogs().Runs().back().closed.Find(CWorksheetManagerDialog::kTargetPath)->text,
              TXString((temp.path() / "other/new.xlsx").string()));
}

// The path manager may remember a folder where the export keeps its target.
// Writing one workbook of tabs, a folder is no target to offer; a workbook
// is, and the folder chooser of the other mode takes any path it opens in.
TEST_F(WorksheetChooserFoldersTest, ARememberedFolderIsNoWorkbookTargetForTabs) {
    const std::vector<Case> cases = {
        {Sheets() + "/", ""},
        {Sheets(), ""},
        {Missing() + "/", ""},
        {Sheets() + "/pumps.xlsx", Sheets() + "/pumps.xlsx"},
        {Missing() + "/new.xlsx", Missing() + "/new.xlsx"},
    };
    for (const Case& c : cases) {
        Remember(kExportPathKey, c.saved);
        CWorksheetManagerDialog dialog;
        engine.Dialogs().Script(DialogScript().Cancel());
        dialog.RunDialog({});
        EXPECT_EQ(engine.Dialogs().Runs().back().closed.Find(CWorksheetManagerDialog::kTargetPath)->text,
                  TXString(c.opens))
            << "saved: " << c.saved;
        EXPECT_EQ(Remembered(kExportPathKey), TXString(c.saved)) << "cancelled: the remembered target stays";
    }
}

}  // namespace worksheet_chooser_folders_tests
