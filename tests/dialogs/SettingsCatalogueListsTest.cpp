/*
 * Tests the catalogue lists of the ducting settings dialog, and one removal in the electrical
 * settings dialog, by driving each dialog with scripts and then reading back the shared material
 * folder and the document's records. The fixture seeds material files and reloads the material
 * support's catalogue, so the dialog opens on known sizes, and it runs the ducting dialog with its
 * sub-dialog scripts queued in the order they open. The tests cover new, edited, deleted and
 * duplicated materials and their sizes, same-named family types told apart by row, class colours
 * and insulation types kept at once. The last test removes an electrical type together with the
 * circuits of its systems.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CircuitType.h"
#include "DialogReaders.h"
#include "ResourceFolderFixture.h"
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFamilyType.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulationRange.h"
#include "dialogs/settings/CMEPSettingsDialog_NewMaterial.h"
#include "model/circuits/CircuitLookups.h"
#include "model/circuits/CircuitParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/InsulationTypes.h"
#include "settings/MEPSystems.h"
#include "settings/MaterialFolder.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace settings_catalogue_lists_tests {

using Frame = RVFC::RVUI::CMepSettingsDialog;
using MaterialDialog = RVFC::RVUI::CMEPSettingsDialog_NewMaterial;
using DimensionDialog = RVFC::RVUI::CMEPSettingsDialog_NewDimension;
using TypeDialog = RVFC::RVUI::CMEPSettingsDialog_NewFamilyType;
using InsulationDialog = RVFC::RVUI::CMEPSettingsDialog_NewInsulation;
using RangeDialog = RVFC::RVUI::CMEPSettingsDialog_NewInsulationRange;
using RerureVidez::Objects::IMEPMaterialSupport;

// A size-dialog script that enters a nominal name, outer size and wall thickness and says OK.
DialogScript Size(const char* nominal, double outer, double thickness) {
    return DialogScript()
        .SetText(DimensionDialog::kNominal, nominal)
        .SetReal(DimensionDialog::kOuter, outer)
        .SetReal(DimensionDialog::kThickness, thickness)
        .OK();
}

class SettingsCatalogueListsTest : public ResourceFolderFixture {
protected:
    // Runs the ducting settings dialog with the script; the queued scripts
    // after it answer its sub-dialogs in the order they open.
    int32_t RunDuctSettings(DialogScript script, std::vector<DialogScript> subDialogs = {}) {
        // The main script is queued first and the sub-dialog scripts after it, used in the order
        // the sub-dialogs open.
        engine.Dialogs().Script(std::move(script));
        for (DialogScript& sub : subDialogs) engine.Dialogs().Script(std::move(sub));
        CDuctSettingsDialog dialog;
        return dialog.RunDialog({});
    }
    // Reads the ducting material files from the folder itself, not the catalogue the dialog holds.
    std::vector<MaterialRecord> StoredMaterials() const { return MaterialFolder(Discipline::kDucting).ReadMaterials(); }
    // The pointer points into `materials`, so callers keep that vector alive while they use it;
    // when no material has the name, nullptr comes back.
    const MaterialRecord* Stored(const std::vector<MaterialRecord>& materials, const char* name) const {
        const auto found = std::find_if(materials.begin(), materials.end(),
                                        [&](const MaterialRecord& m) { return m.Name == TXString(name); });
        return found == materials.end() ? nullptr : &*found;
    }
    // A catalogue file written before the dialog opens, read by the catalogue.
    void SeedMaterial(const std::string& name, const std::string& sizes) {
        // Writes the roughness line, the column header and the given size rows, then reloads the
        // catalogue so the dialog sees the file.
        WriteResource("Ducting - Materials/" + name + ".csv",
                      "Roughness;0.15\nArticle;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;"
                      "UseInLists;UseForSizing\n" +
                          sizes);
        RVFC::RVCOMPtr<IMEPMaterialSupport>(IMEPMaterialSupport::kID)->ReloadMaterials(ToCode(Discipline::kDucting));
    }
    // The pull-down position of a seeded material.
    int32_t MaterialPosition(const char* name) {
        // Positions count from 0 in catalogue order, with no "-" entry before them; -1 when the
        // name isn't found.
        const auto materials = RVFC::RVCOMPtr<IMEPMaterialSupport>(IMEPMaterialSupport::kID)
                                   ->GetMaterialsCopy(ToCode(Discipline::kDucting));
        for (size_t i = 0; i < materials.size(); ++i)
            if (materials[i].Name == TXString(name)) return static_cast<int32_t>(i);
        return -1;
    }
};

TEST_F(SettingsCatalogueListsTest, ANewMaterialWithTwoSizesIsStoredSortedOnOkAndNotAtAllOnCancel) {
    SeedMaterial("Copper", ";DN 10;10;9;0.5;3000;TRUE;TRUE;TRUE;TRUE\n");
    // Cancel runs first, so the OK run starts from the same seeded folder.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        std::vector<TXString> segmentRows;
        double roughnessShown = 0;
        DialogScript script = DialogScript()
                                  .Click(Frame::kNewMaterial)
                                  .Click(Frame::kNewDimension)
                                  .Click(Frame::kNewDimension)
                                  .Check([&](const DialogModel& d) {
                                      segmentRows = ColumnTexts(d, Frame::kSegmentDimensions);
                                      roughnessShown = d.Find(Frame::kRoughness)->real;
                                  });
        ok ? script.OK() : script.Cancel();
        // The new-material dialog answers first, then the two size dialogs, DN 200 before DN 100.
        EXPECT_EQ(RunDuctSettings(std::move(script), {DialogScript()
                                                          .SetText(MaterialDialog::kName, "Galvanised")
                                                          .SetReal(MaterialDialog::kRoughness, 0.1)
                                                          .OK(),
                                                      Size("DN 200", 200, 1), Size("DN 100", 100, 0.8)}),
                  ok ? 1 : 2);
        ExpectNoRefusedSteps(engine);
        // The sizes are listed sorted, DN 100 before DN 200, though entered the other way round.
        EXPECT_EQ(segmentRows, (std::vector<TXString>{"DN 100", "DN 200"}));
        EXPECT_DOUBLE_EQ(roughnessShown, 0.1);
        const std::vector<MaterialRecord> stored = StoredMaterials();
        const MaterialRecord* galvanised = Stored(stored, "Galvanised");
        if (!ok) {
            EXPECT_EQ(galvanised, nullptr) << "Cancel writes no catalogue file";
            continue;
        }
        ASSERT_NE(galvanised, nullptr);
        ASSERT_EQ(galvanised->Dimensions.size(), 2u);
        EXPECT_EQ(galvanised->Dimensions[0].Nominal, TXString("DN 100"));
        // Inner is outer minus twice the thickness: 100 - 2 × 0.8 = 98.4.
        EXPECT_DOUBLE_EQ(galvanised->Dimensions[0].Inner, 98.4);
        EXPECT_DOUBLE_EQ(galvanised->Roughness, 0.1);
        // The seeded Copper file is still there after the new material is stored.
        EXPECT_NE(Stored(stored, "Copper"), nullptr);
    }
}

TEST_F(SettingsCatalogueListsTest, SizesAreEditedDeletedAndFlaggedByTheirRowEvenWhenTwoShareANominalSize) {
    // Two sizes named "X": the second row is the one acted on.
    SeedMaterial("Steel",
                 ";X;10;9;0.5;3000;TRUE;TRUE;TRUE;TRUE\n;X;20;19;0.5;3000;TRUE;TRUE;TRUE;TRUE\n"
                 ";Y;30;29;0.5;3000;TRUE;TRUE;TRUE;TRUE\n");
    double editedOuterShown = 0;
    std::vector<TXString> generalAfterDelete, segmentAfterDelete;
    // The edit dialog's outer value at open tells which of the two X rows was opened.
    const DialogScript edit =
        DialogScript()
            .Check([&](const DialogModel& d) { editedOuterShown = d.Find(DimensionDialog::kOuter)->real; })
            .SetReal(DimensionDialog::kOuter, 40)
            .OK();
    // Edits segment row 1 (the second X), then deletes general row 0 (the first X), then clicks
    // the height flag of general row 1.
    EXPECT_EQ(RunDuctSettings(DialogScript()
                                  .Choose(Frame::kMaterials, MaterialPosition("Steel"))
                                  .Choose(Frame::kComponentTabs, 1)
                                  .SelectRows(Frame::kSegmentDimensions, {1})
                                  .Click(Frame::kEditDimension)
                                  .Choose(Frame::kComponentTabs, 0)
                                  .SelectRows(Frame::kGeneralDimensions, {0})
                                  .Click(Frame::kDeleteDimension)
                                  .Check([&](const DialogModel& d) {
                                      generalAfterDelete = ColumnTexts(d, Frame::kGeneralDimensions);
                                      segmentAfterDelete = ColumnTexts(d, Frame::kSegmentDimensions);
                                  })
                                  .ClickCell(Frame::kGeneralDimensions, 1, 2)  // height flag of the moved X
                                  .OK(),
                              {edit}),
              1);
    ExpectNoRefusedSteps(engine);
    // 20 is the second X's outer size; the first X has 10.
    EXPECT_DOUBLE_EQ(editedOuterShown, 20) << "the second X, not the first";
    // The edited X moved below Y, and both tabs show the same order.
    EXPECT_EQ(generalAfterDelete, (std::vector<TXString>{"Y", "X"}));
    EXPECT_EQ(segmentAfterDelete, generalAfterDelete);
    const std::vector<MaterialRecord> stored = StoredMaterials();
    const MaterialRecord* steel = Stored(stored, "Steel");
    ASSERT_NE(steel, nullptr);
    ASSERT_EQ(steel->Dimensions.size(), 2u);
    EXPECT_EQ(steel->Dimensions[0].Nominal, TXString("Y"));
    // Y's height flag is as seeded; the edited X had its height flag cleared by the click, while
    // its width flag stays set.
    EXPECT_TRUE(steel->Dimensions[0].UseAsHeight);
    EXPECT_DOUBLE_EQ(steel->Dimensions[1].Outer, 40) << "the edited X moved to its sorted place";
    EXPECT_FALSE(steel->Dimensions[1].UseAsHeight);
    EXPECT_TRUE(steel->Dimensions[1].UseAsWidth);
}

TEST_F(SettingsCatalogueListsTest, DuplicatingAMaterialAsksForANameUntilNoMaterialBearsItInAnyCase) {
    SeedMaterial("Steel", ";DN 10;10;9;0.5;3000;TRUE;TRUE;TRUE;TRUE\n");
    std::vector<TXString> proposals;
    // Each name prompt records the text it shows in item 3 before typing into it.
    const auto ask = [&](const char* typed) {
        return DialogScript()
            .Check([&](const DialogModel& d) { proposals.push_back(d.Find(3)->text); })
            .SetText(3, typed)
            .OK();
    };
    EXPECT_EQ(
        RunDuctSettings(
            DialogScript().Choose(Frame::kMaterials, MaterialPosition("Steel")).Click(Frame::kDuplicateMaterial).OK(),
            {ask("STEEL"), ask("Steel copy")}),
        1);
    // The first prompt proposes the source's name; "STEEL" matches "Steel" apart from case, so it
    // is refused and shown again as the next proposal.
    EXPECT_EQ(proposals, (std::vector<TXString>{"Steel", "STEEL"}));
    const std::vector<MaterialRecord> stored = StoredMaterials();
    const MaterialRecord* copy = Stored(stored, "Steel copy");
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Dimensions.size(), 1u);
    EXPECT_EQ(copy->Dimensions[0].Nominal, TXString("DN 10"));
    // The source material is still stored beside the copy.
    EXPECT_NE(Stored(stored, "Steel"), nullptr);
}

class FamilyTypeListTest : public SettingsCatalogueListsTest {
protected:
    // Two types of family 0 share the name "Twin"; only the second has a system.
    FamilyTypeListTest() {
        for (FamilyTypeRecord* twin : {&first, &second}) {
            twin->Name = "Twin";
            twin->Family = 0;
            AddFamilyType(Discipline::kDucting, *twin);
        }
        system.Name = "Twin 1";
        system.Family = 0;
        system.FamilyType = second.Id;
        AddSystem(Discipline::kDucting, system);
    }
    // The shown row of a type once its family's row (the first) is opened.
    int32_t RowOf(const FamilyTypeRecord& type) const {
        // Rows count from 1 because row 0 is the family's own row; types of other families are
        // skipped.
        int32_t row = 1;
        for (const FamilyTypeRecord& each : LoadFamilyTypes(Discipline::kDucting)) {
            if (each.Family != type.Family) continue;
            if (each.Id == type.Id) return row;
            ++row;
        }
        return -1;
    }
    bool Stored(const FamilyTypeRecord& type) const {
        const std::vector<FamilyTypeRecord> types = LoadFamilyTypes(Discipline::kDucting);
        return std::any_of(types.begin(), types.end(), [&](const FamilyTypeRecord& t) { return t.Id == type.Id; });
    }
    // Opens family 0's row, selects the second twin and clicks remove; the caller ends the script
    // with OK or Cancel.
    DialogScript RemoveSecond() const {
        return DialogScript()
            .ClickCell(Frame::kFamilyTypes, 0, 0)
            .SelectRows(Frame::kFamilyTypes, {RowOf(second)})
            .Click(Frame::kRemoveFamilyType);
    }

    // Filled with the ids `AddFamilyType` and `AddSystem` give them in the constructor.
    FamilyTypeRecord first;
    FamilyTypeRecord second;
    MEPSystemRecord system;
};

TEST_F(FamilyTypeListTest, DeletingTheSecondOfTwoSameNamedTypesDeletesThatOneWithItsSystemAfterAsking) {
    // The scripted answer 1 lets the removal of a type with a system go ahead.
    engine.Alerts().ScriptAnswer(1);
    EXPECT_EQ(RunDuctSettings(RemoveSecond().OK()), 1);
    ExpectNoRefusedSteps(engine);
    const auto& alerts = engine.Alerts().Entries();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().message, TXString::LoadLocalized("MEPSystem", "Alert_RemoveFamilyType_Title"));
    // The question has advice text as well as its title.
    EXPECT_FALSE(alerts.back().advice.IsEmpty()) << "it says what becomes of the systems";
    EXPECT_TRUE(Stored(first));
    EXPECT_FALSE(Stored(second));
    // The second type's system goes with it; the first type is kept.
    EXPECT_TRUE(GetSystemsOfFamilyType(Discipline::kDucting, second.Id).empty());
}

TEST_F(FamilyTypeListTest, ANoToTheQuestionOrACancelOfTheSettingsKeepsBothTypesAndTheSystem) {
    struct Case {
        int16_t answer;
        bool ok;
    };
    // Answer 0 with OK keeps both types and the system, and answer 1 followed by Cancel of the
    // settings keeps them too.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.answer);
        engine.Alerts().ScriptAnswer(c.answer);
        DialogScript script = RemoveSecond();
        c.ok ? script.OK() : script.Cancel();
        EXPECT_EQ(RunDuctSettings(std::move(script)), c.ok ? 1 : 2);
        EXPECT_TRUE(Stored(first));
        EXPECT_TRUE(Stored(second));
        EXPECT_EQ(GetSystemsOfFamilyType(Discipline::kDucting, second.Id).size(), 1u);
    }
}

TEST_F(FamilyTypeListTest, EditingTheSecondOfTwoSameNamedTypesEditsThatOneAndATypeWithoutSystemsGoesWithoutAQuestion) {
    TXString nameShown;
    const DialogScript rename = DialogScript()
                                    .Check([&](const DialogModel& d) { nameShown = d.Find(TypeDialog::kName)->text; })
                                    .SetText(TypeDialog::kName, "Twin B")
                                    .OK();
    const size_t alerts = engine.Alerts().Entries().size();
    EXPECT_EQ(RunDuctSettings(DialogScript()
                                  .ClickCell(Frame::kFamilyTypes, 0, 0)
                                  .SelectRows(Frame::kFamilyTypes, {RowOf(second)})
                                  .Click(Frame::kEditFamilyType)
                                  .SelectRows(Frame::kFamilyTypes, {RowOf(first)})
                                  .Click(Frame::kRemoveFamilyType)
                                  .OK(),
                              {rename}),
              1);
    ExpectNoRefusedSteps(engine);
    // The edit dialog opened on a type named "Twin", and the stored rename shows it was the second
    // twin's.
    EXPECT_EQ(nameShown, TXString("Twin"));
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts) << "no systems, no question";
    EXPECT_FALSE(Stored(first));
    ASSERT_TRUE(Stored(second));
    EXPECT_EQ(FindFamilyType(Discipline::kDucting, 0, second.Id).Name, TXString("Twin B"));
}

TEST_F(FamilyTypeListTest, ATypeWithAClassShowsItsNameInTheClassColourAndTheBySizeGroupTakesItsRoom) {
    const int32_t classId = gSDK->CreateClass("M-Supply");
    RVClassAttributes attributes;
    ASSERT_TRUE(gSDK->GetClassPenAttributes(classId, attributes));
    // Foreground colour components of 0x1200, 0x3400 and 0xFFFF, so the cell colour expected below
    // packs their high bytes as 0x12, 0x34 and 0xFF.
    attributes.penForeground = {0x1200, 0x3400, 0xFFFF};
    ASSERT_TRUE(gSDK->SetClassAttributes(classId, attributes));
    second.ClassIndex = classId;
    UpdateFamilyType(Discipline::kDucting, second);
    // Column 1 of the family-type list shows the class name.
    constexpr int32_t kClassColumn = 1;
    TXString className;
    int64_t colour = -1;
    int64_t noColour = -1;
    int16_t width = 0;
    int16_t height = 0;
    EXPECT_EQ(
        RunDuctSettings(DialogScript()
                            .ClickCell(Frame::kFamilyTypes, 0, 0)
                            .Check([&](const DialogModel& d) {
                                const StandIn::ListBrowserModel& list = d.Find(Frame::kFamilyTypes)->list;
                                className = list.Text(RowOf(second), kClassColumn);
                                colour = list.CellOption(RowOf(second), kClassColumn, RVListCellOption::kTextColor);
                                noColour = list.CellOption(RowOf(first), kClassColumn, RVListCellOption::kTextColor);
                                width = d.Find(Frame::kFittingLinesBySize)->width;
                                height = d.Find(Frame::kFittingLinesBySize)->height;
                            })
                            .Cancel()),
        2);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(className, TXString("M-Supply"));
    // 0x1234FF comes from the high byte of each component, in the order the components were given.
    EXPECT_EQ(colour, 0x1234FF);
    EXPECT_EQ(noColour, 0) << "a type without a class gives its cell no colour";
    // The by-size group's expected size is 250 by 100.
    EXPECT_EQ(width, 250);
    EXPECT_EQ(height, 100);
}

TEST_F(SettingsCatalogueListsTest, InsulationTypesAreWrittenAtOnceAndAnEditThatRemovesEveryRangeStoresThat) {
    std::vector<TXString> listed;
    // The type dialog names "Wool" and adds one range (start 0, thickness 30); the edit dialog
    // later removes that range.
    const DialogScript create =
        DialogScript().SetText(InsulationDialog::kName, "Wool").Click(InsulationDialog::kAddRange).OK();
    const DialogScript range = DialogScript().SetReal(RangeDialog::kStart, 0).SetReal(RangeDialog::kThickness, 30).OK();
    const DialogScript removeRange =
        DialogScript().SelectRows(InsulationDialog::kRanges, {0}).Click(InsulationDialog::kRemoveRange).OK();
    int32_t id = -1;
    size_t rangesBeforeEdit = 0;
    // The check reads the stored insulations and ranges while the settings dialog is still open,
    // after the type dialog's OK.
    EXPECT_EQ(RunDuctSettings(DialogScript()
                                  .Click(Frame::kNewInsulation)
                                  .Check([&](const DialogModel& d) {
                                      listed = ColumnTexts(d, Frame::kInsulationTypes);
                                      const std::vector<InsulationRecord> types = LoadInsulations(Discipline::kDucting);
                                      if (types.empty()) return;
                                      id = types.front().ID;
                                      InsulationRangeList all;
                                      (void)ReadInsulationRanges(Discipline::kDucting, all, false);
                                      rangesBeforeEdit = GetRangesOfInsulation(all, id, false).size();
                                  })
                                  .SelectRows(Frame::kInsulationTypes, {0})
                                  .Click(Frame::kEditInsulation)
                                  .OK(),
                              {create, range, removeRange}),
              1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(listed, std::vector<TXString>{"Wool"});
    // The range is stored as soon as the type dialog says OK, before the settings dialog ends.
    EXPECT_EQ(rangesBeforeEdit, 1u) << "stored as soon as the type dialog said OK";
    ASSERT_NE(id, -1);
    InsulationRangeList all;
    (void)ReadInsulationRanges(Discipline::kDucting, all, false);
    // After the edit removes the only range, none is stored for the type.
    EXPECT_TRUE(GetRangesOfInsulation(all, id, false).empty());

    // Removing it takes no question; Cancel of the settings brings it back.
    EXPECT_EQ(
        RunDuctSettings(DialogScript()
                            .SelectRows(Frame::kInsulationTypes, {0})
                            .Click(Frame::kRemoveInsulation)
                            .Check([&](const DialogModel& d) { listed = ColumnTexts(d, Frame::kInsulationTypes); })
                            .Cancel()),
        2);
    EXPECT_TRUE(listed.empty());
    // The Cancel brings the removed insulation type back.
    EXPECT_EQ(LoadInsulations(Discipline::kDucting).size(), 1u);
}

TEST_F(SettingsCatalogueListsTest, DeletingAnElectricalTypeDeletesTheCircuitObjectsOfItsSystemsAndNoOthers) {
    // Defines the circuit object type so circuits can be placed below.
    DefineCircuitType(doc());
    FamilyTypeRecord lights;
    lights.Name = "Lights";
    lights.Family = 0;
    AddFamilyType(Discipline::kElectrical, lights);
    const auto addSystem = [](int32_t familyType, const char* name) {
        MEPSystemRecord system;
        system.Name = name;
        system.Family = 0;
        system.FamilyType = familyType;
        AddSystem(Discipline::kElectrical, system);
        return system.Id;
    };
    // Places a circuit object and sets its system id.
    const auto placeCircuit = [](int32_t systemId) {
        const RVHandle circuit = gSDK->CreateParametricAtPoint("NK_ElectricalCircuit", 0, 0, 0, 0);
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(circuit).Set(CircuitParam::kSystemID, systemId));
        return circuit;
    };
    // Systems L1 and L2 of the lights type, each with one circuit.
    for (const char* name : {"L1", "L2"}) placeCircuit(addSystem(lights.Id, name));
    int32_t otherType = -1;
    // The first electrical type other than lights gets system P1 with the circuit that must stay.
    for (const FamilyTypeRecord& type : LoadFamilyTypes(Discipline::kElectrical))
        if (type.Id != lights.Id && otherType == -1) otherType = type.Id;
    const int32_t kept = addSystem(otherType, "P1");
    placeCircuit(kept);
    ASSERT_EQ(GetAllCircuitObjects().size(), 3u);
    size_t circuitsAfterRemoval = 0;
    // Counts the family-0 types listed before lights, starting at 1 for the family row; the loop
    // stops at lights or at the first type of another family.
    int32_t row = 1;
    for (const FamilyTypeRecord& type : LoadFamilyTypes(Discipline::kElectrical)) {
        if (type.Family != 0 || type.Id == lights.Id) break;
        ++row;
    }
    // Answer 1 lets the removal of the lights type, which has systems, go ahead.
    engine.Alerts().ScriptAnswer(1);
    engine.Dialogs().Script(
        DialogScript()
            .ClickCell(Frame::kFamilyTypes, 0, 0)
            .SelectRows(Frame::kFamilyTypes, {row})
            .Click(Frame::kRemoveFamilyType)
            .Check([&](const DialogModel&) { circuitsAfterRemoval = GetAllCircuitObjects().size(); })
            .OK());
    CElectricalSettingsDialog dialog;
    EXPECT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    // Two circuits are already gone while the dialog is still open.
    EXPECT_EQ(circuitsAfterRemoval, 1u);
    const std::vector<RVHandle> circuits = GetAllCircuitObjects();
    ASSERT_EQ(circuits.size(), 1u);
    // The remaining circuit is the one whose system is P1.
    EXPECT_EQ(RVFC::RVObjects::RVParametricObj(circuits[0]).Get(CircuitParam::kSystemID), kept);
    EXPECT_TRUE(GetSystemsOfFamilyType(Discipline::kElectrical, lights.Id).empty());
}

}  // namespace settings_catalogue_lists_tests
