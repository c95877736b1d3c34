// What the settings dialog's OK keeps: a whole session in the ducting
// settings (a new material with two sizes, a family type, an insulation type
// with two thickness ranges and a new flow unit) is kept exactly, in the
// document as one step and in the material folder, and Cancel keeps nothing;
// a catalogue that cannot be written is reported and keeps the dialog open,
// so Cancel still takes the whole run back.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ResourceFolderFixture.h"
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFamilyType.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulationRange.h"
#include "dialogs/settings/CMEPSettingsDialog_NewMaterial.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "settings/InsulationTypes.h"
#include "settings/MaterialFolder.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace settings_dialog_store_tests {

// The ducting dialog with one material added to its catalogue at setup, as
// the material list's New button does.
class DuctDialogAddingAMaterial : public CDuctSettingsDialog {
public:
    // Keeps the name until OnSetup appends the material; the tests expect the catalogue file to be
    // named after it plus ".csv".
    explicit DuctDialogAddingAMaterial(TXString name) : m_name(std::move(name)) {}
    // Calls the base setup first so the catalogue it loads is in place, then appends one record
    // the way the New button would. Setting m_materialsChanged marks the catalogue as changed, and
    // the OK test relies on OK writing it out.
    void OnSetup() override {
        CDuctSettingsDialog::OnSetup();
        MaterialRecord material;
        material.Name = m_name;
        material.Roughness = 0.15;
        m_materials.push_back(material);
        m_materialsChanged = true;
    }

private:
    // Used as given, so a case can pass a name such as "../Outside" that is not a plain file name.
    TXString m_name;
};

// Writes the default profile before each test. Folder() is the ducting materials folder under the
// fixture's temporary path; these tests create it, remove it or replace it with a file.
class SettingsDialogStoreTest : public ResourceFolderFixture {
protected:
    SettingsDialogStoreTest() { WriteDefaultProfile(0); }
    std::filesystem::path Folder() const { return temp.path() / "Norvaskel" / "Ducting - Materials"; }
};

}  // namespace settings_dialog_store_tests

using namespace settings_dialog_store_tests;

// This fixture does not create the materials folder, so it is made here first. A run result of 1
// is OK, as the other tests here read it (ok ? 1 : 2).
TEST_F(SettingsDialogStoreTest, AChangedCatalogueIsWrittenIntoTheMaterialFolderOnOk) {
    std::filesystem::create_directories(Folder());
    engine.Dialogs().Script(DialogScript().OK());
    DuctDialogAddingAMaterial dialog("Galvanised steel");
    // Stops the test before the file check if the dialog did not end with OK.
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "Galvanised steel.csv"));
}

// Each case breaks the write in a different way. The script asks for OK once and then Cancel, so
// the run can only end with 2 if the failed OK left the dialog open.
TEST_F(SettingsDialogStoreTest, ACatalogueThatCannotBeWrittenIsReportedOnceAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        const char* material;
        // When true, a resource file takes the folder's name, so nothing can be written into it.
        bool folderIsAFile;
        // The expected title of the one alert the case raises.
        TXString alert;
    };
    // "../Outside" is refused as a material name. "Copper" is a valid name but meets the file in
    // place of the folder.
    const std::vector<Case> cases{
        {"a name no file can have", "../Outside", false,
         TXString::LoadLocalized("Global", "Alert_InvalidMaterialName_Title")},
        {"a folder that cannot be written", "Copper", true,
         TXString::LoadLocalized("MEPSettings", "Alert_MaterialsNotSaved_Title")},
    };
    // Each case rebuilds the folder from nothing, so the previous case's file or folder cannot
    // leak into it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Folder());
        if (c.folderIsAFile)
            WriteResource("Ducting - Materials", "not a folder");
        else
            std::filesystem::create_directories(Folder());
        // Counters are left out of the dump, so the comparison afterwards sees only what the
        // dialog saved or took back.
        const std::string before = DumpApartFromCounters(doc());
        // Alerts pile up across cases, so each case counts only the alerts added after this
        // baseline.
        const size_t alerts = engine.Alerts().Entries().size();
        bool openAfterOk = false;
        // The click leaves a pending settings change for OK to save. The Check step sets
        // openAfterOk only if the dialog is still running after the refused OK; Cancel then closes
        // it.
        engine.Dialogs().Script(DialogScript()
                                    .Click(RVFC::RVUI::CMepSettingsDialog::kExtrudeContent)
                                    .OK()
                                    .Check([&](const DialogModel&) { openAfterOk = true; })
                                    .Cancel());
        {
            // The block destroys the dialog before the checks below, so they see the document as
            // the dialog leaves it.
            DuctDialogAddingAMaterial dialog(c.material);
            EXPECT_EQ(dialog.RunDialog({}), 2);
        }
        EXPECT_TRUE(openAfterOk);
        // Exactly one more alert: the failure is reported once, not once per attempt.
        ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
        EXPECT_EQ(engine.Alerts().Entries().back().message, c.alert);
        // Folder()/"../Outside.csv" would resolve to temp/Norvaskel/Outside.csv, so this checks
        // that the invalid name wrote nothing outside the folder.
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "Norvaskel" / "Outside.csv"));
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "") << "the saved settings are taken back";
    }
}

namespace settings_dialog_session_tests {

using Frame = RVFC::RVUI::CMepSettingsDialog;
using MaterialDialog = RVFC::RVUI::CMEPSettingsDialog_NewMaterial;
using DimensionDialog = RVFC::RVUI::CMEPSettingsDialog_NewDimension;
using TypeDialog = RVFC::RVUI::CMEPSettingsDialog_NewFamilyType;
using InsulationDialog = RVFC::RVUI::CMEPSettingsDialog_NewInsulation;
using RangeDialog = RVFC::RVUI::CMEPSettingsDialog_NewInsulationRange;
// kUnits.flow.second is the choice control the session sets to index 1; the OK test reads it back
// as Unit_Flow_Time == 1.
constexpr auto& kUnits = RVFC::RVUI::kDuctUnitsTabIds;

// Creates the materials folder up front, so on OK the new material's file can be written. After
// Cancel, the tests can check that the folder is still empty.
class SettingsDialogSessionTest : public ResourceFolderFixture {
protected:
    SettingsDialogSessionTest() {
        WriteDefaultProfile(0);
        std::filesystem::create_directories(temp.path() / "Norvaskel" / "Ducting - Materials");
    }

    // The session, ended with OK or Cancel; the sub-dialogs' scripts follow
    // the main one in the order the dialogs open.
    int32_t RunSession(bool ok) {
        // Each click opens a sub-dialog. The queued scripts after this one are used in opening
        // order: material, two dimensions, family type, then insulation, whose two Add Range
        // clicks open two range dialogs.
        DialogScript main = DialogScript()
                                .Click(Frame::kNewMaterial)
                                .Click(Frame::kNewDimension)
                                .Click(Frame::kNewDimension)
                                .Click(Frame::kNewFamilyType)
                                .Click(Frame::kNewInsulation)
                                .Choose(kUnits.flow.second, 1);
        // The ternary is used only for its effect of appending the closing step to main.
        ok ? main.OK() : main.Cancel();
        engine.Dialogs().Script(std::move(main));
        engine.Dialogs().Script(
            DialogScript().SetText(MaterialDialog::kName, "Galvanised").SetReal(MaterialDialog::kRoughness, 0.1).OK());
        // The sizes are entered 200 first, so the ascending order the OK test expects must come
        // from the code, not from input order.
        for (const auto& [nominal, outer] : {std::pair{"DN 200", 200.0}, std::pair{"DN 100", 100.0}})
            engine.Dialogs().Script(DialogScript()
                                        .SetText(DimensionDialog::kNominal, nominal)
                                        .SetReal(DimensionDialog::kOuter, outer)
                                        .SetReal(DimensionDialog::kThickness, 1)
                                        .OK());
        engine.Dialogs().Script(
            DialogScript().SetText(TypeDialog::kName, "Supply air").SetText(TypeDialog::kAbbreviation, "SA").OK());
        engine.Dialogs().Script(DialogScript()
                                    .SetText(InsulationDialog::kName, "Mineral wool")
                                    .Click(InsulationDialog::kAddRange)
                                    .Click(InsulationDialog::kAddRange)
                                    .OK());
        // Ranges entered 200 then 50; the OK test expects them stored as 50 then 200.
        for (const auto& [start, thickness] : {std::pair{200.0, 40.0}, std::pair{50.0, 20.0}})
            engine.Dialogs().Script(
                DialogScript().SetReal(RangeDialog::kStart, start).SetReal(RangeDialog::kThickness, thickness).OK());
        EXPECT_TRUE(engine.Menus().Run("DuctingSettings"));
        // A leftover script would mean a click opened no sub-dialog.
        EXPECT_EQ(engine.Dialogs().PendingScripts(), 0u) << "every dialog of the session opened";
        ExpectNoRefusedSteps(engine);
        // Returns the result of the last dialog run to close. The main dialog is the last to
        // close, so 1 means OK and 2 means Cancel.
        return engine.Dialogs().LastRun()->result;
    }
    // Returns file names in directory_iterator order, which is unspecified; the tests only compare
    // lists of at most one name.
    std::vector<TXString> MaterialFiles() const {
        std::vector<TXString> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "Norvaskel" / "Ducting - Materials"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Inside the namespace: its names stay clear of other test files' in a unity batch.
TEST_F(SettingsDialogSessionTest, OkKeepsExactlyTheSessionAsOneStepAndTheDialogShowsItAgain) {
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_EQ(RunSession(true), 1);

    // The folder holds only the new material's file, yet two records are read back, so the
    // placeholder has no file there.
    EXPECT_EQ(MaterialFiles(), std::vector<TXString>{"Galvanised.csv"});
    const std::vector<MaterialRecord> materials = MaterialFolder(Discipline::kDucting).ReadMaterials();
    ASSERT_EQ(materials.size(), 2u) << "the placeholder and the new material";
    const MaterialRecord& galvanised = materials[1];
    EXPECT_EQ(galvanised.Name, TXString("Galvanised"));
    ASSERT_EQ(galvanised.Dimensions.size(), 2u);
    // In ascending order, though "DN 200" was entered first.
    EXPECT_EQ(galvanised.Dimensions[0].Nominal, TXString("DN 100"));
    EXPECT_EQ(galvanised.Dimensions[1].Nominal, TXString("DN 200"));

    // The new type beside the types a new document starts with.
    const std::vector<FamilyTypeRecord> types = LoadFamilyTypes(Discipline::kDucting);
    // Exactly one "Supply air": OK added the type once and did not duplicate it.
    ASSERT_EQ(std::count_if(types.begin(), types.end(),
                            [](const FamilyTypeRecord& t) { return t.Name == TXString("Supply air"); }),
              1);
    // The count above guarantees that find_if hits, so dereferencing supply is sound.
    const auto supply = std::find_if(types.begin(), types.end(),
                                     [](const FamilyTypeRecord& t) { return t.Name == TXString("Supply air"); });
    EXPECT_EQ(supply->Abbreviation, TXString("SA"));
    const std::vector<InsulationRecord> insulations = LoadInsulations(Discipline::kDucting);
    ASSERT_EQ(insulations.size(), 1u);
    EXPECT_EQ(insulations[0].Name, TXString("Mineral wool"));
    InsulationRangeList ranges;
    ASSERT_TRUE(ReadInsulationRanges(Discipline::kDucting, ranges, false));
    ASSERT_EQ(ranges.size(), 2u);
    // Sorted by StartingFrom, so the 50 range comes first though it was entered second.
    EXPECT_DOUBLE_EQ(ranges[0].StartingFrom, 50);
    EXPECT_DOUBLE_EQ(ranges[1].StartingFrom, 200);
    // Each range is tied to the new insulation through its ID.
    EXPECT_EQ(ranges[0].TypeID, insulations[0].ID);
    EXPECT_EQ(DuctSettings().Unit_Flow_Time, 1);

    // Opened again, the dialog shows all of it.
    std::vector<TXString> materialChoices, familyRows, insulationRows;
    int32_t flowTime = -1;
    // A second run only reads the controls and cancels, so it changes nothing the undo check
    // depends on.
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    materialChoices = ChoiceTexts(d, Frame::kMaterials);
                                    familyRows = ColumnTexts(d, Frame::kFamilyTypes);
                                    insulationRows = ColumnTexts(d, Frame::kInsulationTypes);
                                    flowTime = d.Find(kUnits.flow.second)->selected;
                                })
                                .Cancel());
    ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
    // The placeholder plus "Galvanised", with the new material last.
    EXPECT_EQ(materialChoices.size(), 2u);
    EXPECT_EQ(materialChoices.back(), TXString("Galvanised"));
    // The new type's family shows as a container row, its types folded under it.
    EXPECT_NE(std::find(familyRows.begin(), familyRows.end(), GetFamilyName(Discipline::kDucting, supply->Family)),
              familyRows.end());
    EXPECT_EQ(insulationRows, std::vector<TXString>{"Mineral wool"});
    EXPECT_EQ(flowTime, 1);

    // One undo takes the document back exactly; the catalogue on disk is no
    // part of the document.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(SettingsDialogSessionTest, CancelKeepsNothingOfTheSessionInTheDocumentOrOnDisk) {
    const std::string before = DumpApartFromCounters(doc());
    // A Cancel result, and the empty folder shows that no catalogue file was written either.
    ASSERT_EQ(RunSession(false), 2);
    EXPECT_TRUE(MaterialFiles().empty());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

}  // namespace settings_dialog_session_tests
