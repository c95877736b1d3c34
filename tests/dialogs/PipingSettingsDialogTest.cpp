// The piping settings dialog's own parts: the size texts, the family-type
// columns of fluid, temperature and filling, the fluids tab (every action
// written into the document at once, inside the dialog's step) and the
// floor-heating correction factors (a working copy written to the shared
// file on OK). A whole session is kept by OK as one step and in the file,
// and by Cancel not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ResourceFolderFixture.h"
#include "core/host/UndoScope.h"
#include "core/host/Units.h"
#include "dialogs/settings/CMEPSettingsDialog_NewCorrectionFactor.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFluid.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFluidData.h"
#include "dialogs/settings/CPipingSettingsDialog.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/DefaultProfile.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/FloorHeating.h"
#include "settings/Fluids.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace piping_settings_dialog_tests {

using Piping = CPipingSettingsDialog;
using Frame = RVFC::RVUI::CMepSettingsDialog;
using FluidDialog = RVFC::RVUI::CMEPSettingsDialog_NewFluid;
using RowDialog = RVFC::RVUI::CMEPSettingsDialog_NewFluidData;
using FactorDialog = RVFC::RVUI::CMEPSettingsDialog_NewCorrectionFactor;
// The piping units tab's item ids; the tests choose in `temperature.first` and
// `pressureDrop.first` as pull-downs, where the choice number picks the unit, such as 1 for the
// Fahrenheit marks expected below.
constexpr auto& kUnits = RVFC::RVUI::kPipingUnitsTabIds;
// Relative to the resource folder; the tests that need the real path build it as the temp folder
// plus "Norvaskel" plus this name.
constexpr const char* kFactorsFile = "Piping/FloorHeating/CorrectionFactors.csv";
// Three factors with indexes 1, 2 and 4, leaving 3 free, so the index given to a new factor shows
// that it follows the highest one (5 in the session test) rather than filling the gap.
constexpr const char* kSeededFactors =
    "Index;Name;Description;Factor\n1;Tiles;thin bed;1\n2;Stone;slabs;0.97\n4;Carpet;textile;0.62\n";

class PipingSettingsDialogTest : public ResourceFolderFixture {
protected:
    // Every test starts from profile 0 and the same three seeded factors, written before any
    // dialog opens.
    PipingSettingsDialogTest() {
        WriteDefaultProfile(0);
        WriteResource(kFactorsFile, kSeededFactors);
    }

    // Runs the dialog with the script; the queued scripts after it answer
    // its sub-dialogs in the order they open.
    int32_t Run(DialogScript script, std::vector<DialogScript> subDialogs = {}) {
        // The settings script is queued first, and each sub-dialog script after it is used by the
        // next sub-dialog to open; a list in the wrong order answers the wrong dialog.
        engine.Dialogs().Script(std::move(script));
        for (DialogScript& sub : subDialogs) engine.Dialogs().Script(std::move(sub));
        Piping dialog;
        const int32_t result = dialog.RunDialog({});
        // A script still pending means a sub-dialog the test counted on never opened.
        EXPECT_EQ(engine.Dialogs().PendingScripts(), 0u) << "every sub-dialog opened";
        return result;
    }
    // The run of the settings dialog itself, the first of the last Run.
    const StandIn::DialogRun& SettingsRun() {
        // Picks the first recorded run whose shown model has the fluids pull-down, which tells the
        // settings dialog apart from the sub-dialogs it opened.
        const auto& runs = engine.Dialogs().Runs();
        const auto found = std::find_if(runs.begin(), runs.end(), [](const StandIn::DialogRun& run) {
            return run.shown.Find(Piping::kFluids) != nullptr;
        });
        return *found;
    }

    // Reads the fluids again on each call, so it sees what the dialog stored; when no fluid has
    // the name, a default `Fluid` comes back, which the tests tell apart with `IsValid`.
    Fluid FluidNamed(const char* name) const {
        for (const Fluid& fluid : LoadFluids())
            if (fluid.Name == TXString(name)) return fluid;
        return {};
    }
    // The water fluid is found by its localized name, as the profile names it.
    Fluid Water() const { return FluidNamed(TXString::LoadLocalized("Global", "Fluid_Water").c_str()); }
    // A second fluid with two rows, stored in a step of its own.
    Fluid AddGlycol() {
        // The set-up is kept in an undo step of its own, so the document dump taken before a
        // dialog run already holds it, and undoing the dialog's step leaves it in place.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        Fluid glycol;
        glycol.Name = "Glycol";
        // Two rows, at -10 and 40 degrees, with the same viscosity and density.
        for (const double t : {-10.0, 40.0}) {
            FluidData row;
            row.Temperature = t;
            row.DynamicViscosity = 0.004;
            row.Density = 1040;
            glycol.Data.push_back(row);
        }
        AddFluid(glycol);
        // Read back by name so that the indexes that `AddFluid` gave the fluid and its rows are in
        // the returned value.
        return FluidNamed("Glycol");
    }
    // A piping type of family 0 with its fluid, row and filling.
    FamilyTypeRecord AddType(const char* name, int32_t fluid, int32_t row, double filling) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        FamilyTypeRecord type;
        type.Name = name;
        type.Family = 0;
        // `AddFamilyType` fills `type.Id`, which links the piping settings saved next to this
        // type.
        AddFamilyType(Discipline::kPiping, type);
        PipingFamilyTypeSettings settings;
        settings.Id = type.Id;
        settings.FluidIndex = fluid;
        settings.FluidDataIndex = row;
        settings.DegreeOfFilling = filling;
        settings.Save();
        return type;
    }
    // The position of a fluid in the pull-down: after "-", in the order the
    // fluids load.
    static int32_t ChoiceOf(const Fluid& fluid) {
        // Position 0 of the pull-down is "-", so the n-th loaded fluid (counting from 0) sits at n
        // + 1; for example, glycol loading first gives 1 and water after it gives 2. A fluid that
        // isn't loaded gives -1.
        const std::vector<Fluid> fluids = LoadFluids();
        for (size_t i = 0; i < fluids.size(); ++i)
            if (fluids[i].Index == fluid.Index) return static_cast<int32_t>(i) + 1;
        return -1;
    }
};

// The three own cells of a family type's row in list 16, as shown.
std::vector<TXString> TypeCells(const DialogModel& dialog, const FamilyTypeRecord& type) {
    const StandIn::ListBrowserModel& list = dialog.Find(Frame::kFamilyTypes)->list;
    for (int32_t row = 0; row < list.RowCount(); ++row)
        if (list.UserValue(row) == int64_t{type.Id} + 1)
            return {list.Text(row, Piping::kFluidColumn), list.Text(row, Piping::kTemperatureColumn),
                    list.Text(row, Piping::kFillingColumn)};
    return {"(no row)"};
}

// Joins a number and a unit mark with one space, for example "80" and the percent mark as "80
// %"-style text, matching how the dialog writes its cells.
TXString Marked(const char* number, const TXString& mark) { return TXString(number) + " " + mark; }

TEST_F(PipingSettingsDialogTest, TheDialogHasItsSizeTextsFluidsAndFloorHeatingTabsAndNoVerifyButton) {
    // Cancel ends the dialog with 2, and OK with 1, in every test here.
    ASSERT_EQ(Run(DialogScript().Cancel()), 2);
    const DialogModel& shown = SettingsRun().shown;
    // The layout checks: no verify button, the label group in the general pane, the fitting-lines
    // group placed against it, and the prefix and diameter-symbol items placed relative to the
    // label group and suffix caption.
    EXPECT_FALSE(shown.Find(Frame::kVerifyLayout)->visible);
    EXPECT_EQ(shown.Find(Piping::kLabelGroup)->container, Frame::kGeneralPane);
    EXPECT_EQ(shown.Find(Piping::kLabelGroup)->text, TXString("NK_MEPLabel"));
    EXPECT_EQ(shown.Find(Frame::kFittingLinesGroup)->reference, Piping::kLabelGroup);
    EXPECT_EQ(shown.Find(Piping::kPrefix)->container, Piping::kLabelGroup);
    EXPECT_EQ(shown.Find(Piping::kDiameterSymbol)->reference, Piping::kSuffixCaption);
    // The two own tabs come last among the main tabs, fluids first.
    const std::vector<StandIn::MenuChoice>& panes = shown.Find(Frame::kMainTabs)->choices;
    // The fluids pane must be second to last and the floor-heating pane last among the main tabs.
    ASSERT_GE(panes.size(), 2u);
    EXPECT_EQ(panes[panes.size() - 2].userValue, Piping::kFluidsPane);
    EXPECT_EQ(panes.back().userValue, Piping::kFloorHeatingPane);
    EXPECT_EQ(shown.Find(Piping::kCorrectionFactors)->container, Piping::kCorrectionFactorsPane);
    EXPECT_EQ(shown.Find(Piping::kFluidRows)->container, Piping::kFluidRowsGroup);
    // The family-type list has six columns, among them the fluid, temperature and filling columns.
    EXPECT_EQ(shown.Find(Frame::kFamilyTypes)->list.ColumnCount(), 6);
    EXPECT_EQ(shown.Find(Frame::kFamilyTypes)->list.GetColumn(Piping::kFluidColumn)->title,
              TXString::LoadLocalized("Global", "Fluid"));
    // Column 0 holds the names and column 2 the factors of the seeded file, in file order.
    EXPECT_EQ(ColumnTexts(shown, Piping::kCorrectionFactors), (std::vector<TXString>{"Tiles", "Stone", "Carpet"}));
    EXPECT_EQ(ColumnTexts(shown, Piping::kCorrectionFactors, 2), (std::vector<TXString>{"1", "0.97", "0.62"}));
}

TEST_F(PipingSettingsDialogTest, SizeTextsAndTheDiameterSymbolAreStoredAsTyped) {
    {
        // A stored prefix with a trailing space checks that the dialog shows it as stored, without
        // trimming.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        PipingSettings settings;
        settings.RoundPipeSizePrefix = "DN ";
        ASSERT_TRUE(settings.Save());
    }
    TXString shownPrefix;
    // Empties the prefix, gives the suffix a leading space and clicks the diameter symbol box,
    // which turns it off in the stored settings checked below.
    ASSERT_EQ(Run(DialogScript()
                      .Check([&](const DialogModel& d) { shownPrefix = d.Find(Piping::kPrefix)->text; })
                      .SetText(Piping::kPrefix, "")
                      .SetText(Piping::kSuffix, " mm")
                      .Click(Piping::kDiameterSymbol)
                      .OK()),
              1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(shownPrefix, TXString("DN "));
    const PipingSettings stored;
    // An empty text is stored empty; it doesn't fall back to the stored "DN ".
    EXPECT_EQ(stored.RoundPipeSizePrefix, TXString()) << "an emptied text stays empty";
    EXPECT_EQ(stored.RoundPipeSizeSuffix, TXString(" mm"));
    EXPECT_FALSE(stored.ShowDiameterSymbol);
}

TEST_F(PipingSettingsDialogTest, FamilyTypesShowTheirFluidTemperatureAndFillingInTheUnitShownNow) {
    const Fluid water = Water();
    // Water's 20-degree row gives the temperature cell a known value.
    const auto twenty =
        std::find_if(water.Data.begin(), water.Data.end(), [](const FluidData& row) { return row.Temperature == 20; });
    ASSERT_NE(twenty, water.Data.end());
    // Four types: one that resolves fully, one whose row index 9999 names no row, one with no
    // fluid (-1), and one whose fluid index 777 names no loaded fluid.
    const FamilyTypeRecord warm = AddType("A warm", water.Index, twenty->Index, 0.8);
    const FamilyTypeRecord noRow = AddType("B no row", water.Index, 9999, 1.0);
    const FamilyTypeRecord noFluid = AddType("C no fluid", -1, twenty->Index, 0.5);
    const FamilyTypeRecord goneFluid = AddType("D gone fluid", 777, twenty->Index, 0.25);
    std::vector<std::vector<TXString>> celsius, fahrenheit;
    std::vector<int64_t> alignment;
    // Builds a check callback that appends the three cells of each of the four types, in the order
    // warm, no row, no fluid, gone fluid.
    const auto look = [&](std::vector<std::vector<TXString>>& into) {
        return [&into, warm, noRow, noFluid, goneFluid](const DialogModel& d) {
            for (const FamilyTypeRecord& type : {warm, noRow, noFluid, goneFluid}) into.push_back(TypeCells(d, type));
        };
    };
    // Clicking cell (0, 0) opens family 0's row, so its types are listed before they are read.
    ASSERT_EQ(Run(DialogScript()
                      .ClickCell(Frame::kFamilyTypes, 0, 0)
                      .Check(look(celsius))
                      .Check([&](const DialogModel& d) {
                          const StandIn::ListBrowserModel& list = d.Find(Frame::kFamilyTypes)->list;
                          for (int32_t row = 0; row < list.RowCount(); ++row)
                              if (list.UserValue(row) == int64_t{warm.Id} + 1)
                                  for (const int32_t column :
                                       {Piping::kFluidColumn, Piping::kTemperatureColumn, Piping::kFillingColumn})
                                      alignment.push_back(list.CellOption(row, column, RVListJustify::kCellOption));
                      })
                      .Choose(kUnits.temperature.first, 1)
                      .Check(look(fahrenheit))
                      .Cancel()),
              2);
    ExpectNoRefusedSteps(engine);
    const TXString percent = GetPercentUnitMark(0);
    // 0.8 shows as "80" and 1.0 as "100". A missing row blanks only the temperature; fluid -1
    // blanks every cell, filling included; while fluid 777, which names nothing, blanks the fluid
    // and temperature but keeps its 25 percent filling.
    const std::vector<std::vector<TXString>> expectedCelsius{
        {water.Name, Marked("20", GetTemperatureUnitMark(0)), Marked("80", percent)},
        {water.Name, "", Marked("100", percent)},
        {"", "", ""},
        {"", "", Marked("25", percent)},
    };
    EXPECT_EQ(celsius, expectedCelsius);
    EXPECT_EQ(alignment, (std::vector<int64_t>{RVListJustify::kLeft, RVListJustify::kRight, RVListJustify::kRight}))
        << "names to the left, numbers to the right";
    ASSERT_EQ(fahrenheit.size(), 4u);
    // Choosing the second temperature unit turns 20 degrees Celsius into 68, since 20 × 9/5 + 32 =
    // 68.
    EXPECT_EQ(fahrenheit[0][1], Marked("68", GetTemperatureUnitMark(1)));
    // The row that has no temperature shows the same cells in either unit.
    EXPECT_EQ(fahrenheit[1], expectedCelsius[1]);
    PipingFamilyTypeSettings stored;
    ReadPipingFamilyTypeSettings(warm.Id, stored);
    // Changing the shown unit and then cancelling leaves the stored row index and the stored unit
    // (0) as they were.
    EXPECT_EQ(stored.FluidDataIndex, twenty->Index) << "the unit shown changes no stored value";
    EXPECT_EQ(PipingSettings().Unit_Temperature, 0);
}

TEST_F(PipingSettingsDialogTest, WithoutAChosenFluidItsRowsAreEmptyAndOnlyAddingAFluidIsOffered) {
    const Fluid water = Water();
    // `editRow` and `removeRow` start true and the other flags false, so a callback that never ran
    // fails the expectations below.
    struct Look {
        int32_t rows = -1;
        bool listEnabled = false, addRow = false, editFluid = false, removeFluid = false, editRow = true,
             removeRow = true, addFluid = false, editFactor = false;
        std::vector<TXString> firstRow;
    };
    Look none, chosen, oneRow, cleared, newPressure;
    const auto look = [](Look& into) {
        return [&into](const DialogModel& d) {
            const StandIn::DialogItem& list = *d.Find(Piping::kFluidRows);
            into.rows = list.list.RowCount();
            into.listEnabled = list.enabled;
            into.addRow = d.Find(Piping::kAddFluidRow)->enabled;
            into.editFluid = d.Find(Piping::kEditFluid)->enabled;
            into.removeFluid = d.Find(Piping::kRemoveFluid)->enabled;
            into.editRow = d.Find(Piping::kEditFluidRow)->enabled;
            into.removeRow = d.Find(Piping::kRemoveFluidRow)->enabled;
            into.addFluid = d.Find(Piping::kAddFluid)->enabled;
            into.editFactor = d.Find(Piping::kEditCorrectionFactor)->enabled;
            if (into.rows > 0) into.firstRow = {list.list.Text(0, 0), list.list.Text(0, 1), list.list.Text(0, 2)};
        };
    };
    ASSERT_EQ(Run(DialogScript()
                      .Check(look(none))
                      .Choose(Piping::kFluids, ChoiceOf(water))
                      .Check(look(chosen))
                      // The viscosity keeps the stored pressure unit until the settings are stored.
                      .Choose(kUnits.pressureDrop.first, PipingSettings().Unit_Pressure == 0 ? 1 : 0)
                      .Choose(Piping::kFluids, ChoiceOf(water))
                      .Check(look(newPressure))
                      .SelectRows(Piping::kFluidRows, {0})
                      .Check(look(oneRow))
                      // A pull-down that reports no choice stands for no fluid, as "-" does.
                      .Choose(Piping::kFluids, -1)
                      .Check(look(cleared))
                      .Cancel()),
              2);
    ExpectNoRefusedSteps(engine);
    // At open, "-" is the first choice and is selected.
    EXPECT_EQ(ChoiceTexts(SettingsRun().shown, Piping::kFluids).front(), TXString("-"));
    EXPECT_EQ(SettingsRun().shown.Find(Piping::kFluids)->selected, 0);
    EXPECT_EQ(none.rows, 0);
    EXPECT_FALSE(none.listEnabled || none.addRow || none.editFluid || none.removeFluid || none.editRow ||
                 none.removeRow);
    EXPECT_TRUE(none.addFluid);
    EXPECT_TRUE(none.editFactor) << "the factor buttons are never disabled";
    EXPECT_EQ(chosen.rows, static_cast<int32_t>(water.Data.size()));
    EXPECT_TRUE(chosen.listEnabled && chosen.addRow && chosen.editFluid && chosen.removeFluid);
    EXPECT_FALSE(chosen.editRow || chosen.removeRow) << "no row is selected yet";
    EXPECT_TRUE(oneRow.editRow && oneRow.removeRow);
    // The viscosity text keeps the stored pressure unit after the unit pull-down changes, because
    // only stored settings set it.
    EXPECT_EQ(newPressure.firstRow, chosen.firstRow);
    EXPECT_EQ(cleared.rows, 0);
    EXPECT_FALSE(cleared.listEnabled || cleared.addRow || cleared.editFluid || cleared.removeFluid || cleared.editRow ||
                 cleared.removeRow);
    // Water's coldest row: 0 °C, its viscosity in the stored pressure unit, density in kg/m³.
    const FluidData& coldest = water.Data.front();
    TXString viscosity, density;
    // The expected viscosity is built with the same number formatting, converted from the base
    // unit into the stored pressure unit.
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0,
                       ConvertPressureFromBase(PipingSettings().Unit_Pressure, coldest.DynamicViscosity, -1),
                       viscosity);
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, coldest.Density, density);
    EXPECT_EQ(chosen.firstRow,
              (std::vector<TXString>{Marked("0", GetTemperatureUnitMark(0)),
                                     viscosity + " " + GetViscosityUnitMark(PipingSettings().Unit_Pressure, 0),
                                     density + " " + GetDensityUnitMark(0, 7)}));
}

TEST_F(PipingSettingsDialogTest, AFluidCopiedFromAnotherGetsItsOwnIndexAndCopiesOfItsRowsUnderNewIds) {
    const Fluid glycol = AddGlycol();
    ASSERT_TRUE(glycol.IsValid());
    TXString chosenAfterAdd;
    // Adding a fluid opens the new-fluid dialog, which names the copy, asks to copy an existing
    // fluid and picks glycol.
    ASSERT_EQ(Run(DialogScript()
                      .Click(Piping::kAddFluid)
                      .Check([&](const DialogModel& d) {
                          const StandIn::DialogItem& menu = *d.Find(Piping::kFluids);
                          // `selected` indexes `choices` directly, so the name read is the text at
                          // the chosen position.
                          chosenAfterAdd = menu.choices[static_cast<size_t>(menu.selected)].text;
                      })
                      .OK(),
                  {DialogScript()
                       .SetText(FluidDialog::kName, "Glycol copy")
                       .Click(FluidDialog::kCopyExisting)
                       .ChooseText(FluidDialog::kExisting, "Glycol")
                       .OK()}),
              1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(chosenAfterAdd, TXString("Glycol copy")) << "the new fluid is chosen";
    const Fluid copy = FluidNamed("Glycol copy");
    const Fluid original = FluidNamed("Glycol");
    ASSERT_TRUE(copy.IsValid());
    // The copy gets an index of its own; each copied row points at the copy and keeps its
    // temperature, yet has an id no glycol row has.
    EXPECT_NE(copy.Index, glycol.Index);
    EXPECT_EQ(original.Data.size(), glycol.Data.size()) << "the copied fluid is untouched";
    ASSERT_EQ(copy.Data.size(), glycol.Data.size());
    for (size_t i = 0; i < copy.Data.size(); ++i) {
        EXPECT_EQ(copy.Data[i].FluidIndex, copy.Index);
        EXPECT_DOUBLE_EQ(copy.Data[i].Temperature, glycol.Data[i].Temperature);
        for (const FluidData& old : glycol.Data) EXPECT_NE(copy.Data[i].Index, old.Index);
    }
}

TEST_F(PipingSettingsDialogTest, EditingARowOfTheSecondFluidKeepsThatFluidChosenAndShowsTheChange) {
    const Fluid glycol = AddGlycol();
    const Fluid water = Water();
    // With glycol at 1, water is at 2, so the fluid being edited is not the first in the
    // pull-down.
    ASSERT_EQ(ChoiceOf(glycol), 1) << "glycol sorts before water";
    std::vector<TXString> temperatures;
    int32_t chosen = -1;
    // Selects water's second row (index 1) and edits its temperature to 7 in the row dialog.
    ASSERT_EQ(Run(DialogScript()
                      .Choose(Piping::kFluids, ChoiceOf(water))
                      .SelectRows(Piping::kFluidRows, {1})
                      .Click(Piping::kEditFluidRow)
                      .Check([&](const DialogModel& d) {
                          chosen = d.Find(Piping::kFluids)->selected;
                          temperatures = ColumnTexts(d, Piping::kFluidRows);
                      })
                      .OK(),
                  {DialogScript().SetReal(RowDialog::kTemperature, 7).OK()}),
              1);
    ExpectNoRefusedSteps(engine);
    // After the edit the pull-down still shows water, not the first fluid.
    EXPECT_EQ(chosen, ChoiceOf(water));
    ASSERT_EQ(temperatures.size(), water.Data.size());
    EXPECT_EQ(temperatures[1], Marked("7", GetTemperatureUnitMark(0)));
    const Fluid after = Water();
    // The edited row keeps its index, and its density is unchanged.
    EXPECT_EQ(after.Data[1].Index, water.Data[1].Index) << "the row keeps its id";
    EXPECT_DOUBLE_EQ(after.Data[1].Temperature, 7);
    EXPECT_DOUBLE_EQ(after.Data[1].Density, water.Data[1].Density);
}

TEST_F(PipingSettingsDialogTest, ARemovedFluidLeavesItsFamilyTypeNamingNothingAndItsIndexIsNeverGivenAgain) {
    const Fluid glycol = AddGlycol();
    // The type points at glycol's first row with a filling of 0.5.
    const FamilyTypeRecord type = AddType("Heating", glycol.Index, glycol.Data[0].Index, 0.5);
    std::vector<TXString> before, afterRemove;
    int32_t chosenAfterRemove = -1;
    ASSERT_EQ(Run(DialogScript()
                      .ClickCell(Frame::kFamilyTypes, 0, 0)
                      .Check([&](const DialogModel& d) { before = TypeCells(d, type); })
                      .Choose(Piping::kFluids, ChoiceOf(glycol))
                      .Click(Piping::kRemoveFluid)
                      .Check([&](const DialogModel& d) { chosenAfterRemove = d.Find(Piping::kFluids)->selected; })
                      // A new fluid right after must not take the removed one's place.
                      .Click(Piping::kAddFluid)
                      .Choose(kUnits.temperature.first, 0)
                      .Check([&](const DialogModel& d) { afterRemove = TypeCells(d, type); })
                      .OK(),
                  {DialogScript().SetText(FluidDialog::kName, "Brine").OK()}),
              1);
    ExpectNoRefusedSteps(engine);
    // Removing a fluid asks nothing, even though a type names it.
    EXPECT_EQ(engine.Alerts().Entries().size(), 0u) << "no question is asked";
    EXPECT_EQ(before[0], TXString("Glycol"));
    EXPECT_EQ(chosenAfterRemove, 0) << "no fluid is chosen after a removal";
    // The type's fluid and temperature cells go blank, but its 50 percent filling is still shown.
    EXPECT_EQ(afterRemove, (std::vector<TXString>{"", "", Marked("50", GetPercentUnitMark(0))}));
    EXPECT_FALSE(FluidNamed("Glycol").IsValid());
    const Fluid brine = FluidNamed("Brine");
    ASSERT_TRUE(brine.IsValid());
    // Brine's index is above the removed glycol's, so the freed index isn't given again.
    EXPECT_GT(brine.Index, glycol.Index);
    PipingFamilyTypeSettings settings;
    ReadPipingFamilyTypeSettings(type.Id, settings);
    // The stored type keeps the removed fluid's index.
    EXPECT_EQ(settings.FluidIndex, glycol.Index) << "the type keeps the index, which names no fluid";
}

TEST_F(PipingSettingsDialogTest, ARowIsAddedInTheShownUnitAndRemovedWithoutAQuestion) {
    const Fluid water = Water();
    std::vector<TXString> afterAdd, afterRemove;
    // Fahrenheit is chosen before the row dialog opens, so its 212 is read as Fahrenheit.
    ASSERT_EQ(Run(DialogScript()
                      .Choose(kUnits.temperature.first, 1)
                      .Choose(Piping::kFluids, ChoiceOf(water))
                      .Click(Piping::kAddFluidRow)
                      .Check([&](const DialogModel& d) { afterAdd = ColumnTexts(d, Piping::kFluidRows); })
                      .SelectRows(Piping::kFluidRows, {0})
                      .Click(Piping::kRemoveFluidRow)
                      .Check([&](const DialogModel& d) { afterRemove = ColumnTexts(d, Piping::kFluidRows); })
                      .OK(),
                  {DialogScript()
                       .SetReal(RowDialog::kTemperature, 212)
                       .SetReal(RowDialog::kViscosity, 0.0003)
                       .SetReal(RowDialog::kDensity, 958)
                       .OK()}),
              1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(engine.Alerts().Entries().size(), 0u);
    ASSERT_EQ(afterAdd.size(), water.Data.size() + 1);
    // 212 °F is 100 °C, the warmest row, so it sorts last.
    EXPECT_EQ(afterAdd.back(), Marked("212", GetTemperatureUnitMark(1))) << "100 °C sorts last";
    EXPECT_EQ(afterRemove.size(), water.Data.size()) << "the coldest row went";
    const Fluid after = Water();
    ASSERT_EQ(after.Data.size(), water.Data.size());
    // Stored in Celsius: (212 - 32) × 5/9 = 100, compared with a tolerance for the conversion.
    EXPECT_NEAR(after.Data.back().Temperature, 100, 1e-9);
    // Row 0 was removed, so water's former second row is now first.
    EXPECT_DOUBLE_EQ(after.Data.front().Temperature, water.Data[1].Temperature);
}

TEST_F(PipingSettingsDialogTest, EditAndRemoveOfCorrectionFactorsActOnTheFirstSelectedRow) {
    std::vector<TXString> afterEdit, afterRemove;
    // With rows 1 and 2 selected, edit opens row 1 (Stone) and renames it Granite; with rows 0 and
    // 2 selected, remove drops row 0 (Tiles).
    ASSERT_EQ(Run(DialogScript()
                      .SelectRows(Piping::kCorrectionFactors, {1, 2})
                      .Click(Piping::kEditCorrectionFactor)
                      .Check([&](const DialogModel& d) { afterEdit = ColumnTexts(d, Piping::kCorrectionFactors); })
                      .SelectRows(Piping::kCorrectionFactors, {0, 2})
                      .Click(Piping::kRemoveCorrectionFactor)
                      .Check([&](const DialogModel& d) { afterRemove = ColumnTexts(d, Piping::kCorrectionFactors); })
                      .OK(),
                  {DialogScript().SetText(FactorDialog::kName, "Granite").OK()}),
              1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(afterEdit, (std::vector<TXString>{"Tiles", "Granite", "Carpet"}));
    EXPECT_EQ(afterRemove, (std::vector<TXString>{"Granite", "Carpet"}));
    // The file keeps Stone's index 2, description and factor under the new name, and the remaining
    // indexes are not renumbered.
    EXPECT_EQ(ReadResource(kFactorsFile),
              "Index;Name;Description;Factor\n2;Granite;slabs;0.97\n4;Carpet;textile;0.62\n");
}

TEST_F(PipingSettingsDialogTest, APlainOkLeavesTheFactorFileAsItWasRowsTheListCannotShowIncluded) {
    // Only Tiles is listed: the factor-0 row and the row with no name are not shown, yet they must
    // survive an OK.
    const std::string handWritten = "Index;Name;Description;Factor\n1;Tiles;;1\n2;Worn out;;0\n3;;nameless;0.5\n";
    WriteResource(kFactorsFile, handWritten);
    ASSERT_EQ(Run(DialogScript()
                      .Check([](const DialogModel& d) {
                          EXPECT_EQ(ColumnTexts(d, Piping::kCorrectionFactors), std::vector<TXString>{"Tiles"});
                      })
                      .Choose(kUnits.temperature.first, 1)
                      .OK()),
              1);
    // The file is compared byte for byte with what was written by hand.
    EXPECT_EQ(ReadResource(kFactorsFile), handWritten);
}

TEST_F(PipingSettingsDialogTest, AFactorFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
    // A folder where the file should be: nothing can replace it.
    std::filesystem::remove(temp.path() / "Norvaskel" / kFactorsFile);
    std::filesystem::create_directories(temp.path() / "Norvaskel" / kFactorsFile);
    const std::string before = DumpApartFromCounters(doc());
    bool openAfterOk = false;
    // The first OK is refused, so the check after it still runs inside the open dialog, and the
    // Cancel that follows ends it with 2.
    ASSERT_EQ(Run(DialogScript()
                      .Click(Piping::kAddCorrectionFactor)
                      .SetText(Piping::kSuffix, " mm")
                      .OK()
                      .Check([&](const DialogModel&) { openAfterOk = true; })
                      .Cancel(),
                  {DialogScript().SetText(FactorDialog::kName, "Cork").OK()}),
              2);
    EXPECT_TRUE(openAfterOk);
    // Exactly one alert, with the not-saved title, is raised by the refused OK.
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("MEPSettings", "Alert_CorrectionFactorsNotSaved_Title"));
    // After Cancel the document, including the suffix typed before the refused OK, is as it was.
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// The piping dialog with a material added to its catalogue at setup, as the
// material list's New button does.
class PipingDialogAddingCopper : public Piping {
public:
    // After the base setup, adds a copper material to `m_materials` and sets `m_materialsChanged`,
    // so the OK has a material file to write as well as the factor file.
    void OnSetup() override {
        Piping::OnSetup();
        MaterialRecord copper;
        copper.Name = "Copper";
        copper.Roughness = 0.0015;
        m_materials.push_back(copper);
        m_materialsChanged = true;
    }
};

TEST_F(PipingSettingsDialogTest, CancelAfterARefusedOkLeavesNoFileOfThatOkBehind) {
    // The materials folder exists, so only the dialog decides whether "Copper.csv" appears in it;
    // the factor path is blocked by a folder so the OK is refused.
    std::filesystem::create_directories(temp.path() / "Norvaskel" / "Piping - Materials");
    std::filesystem::remove(temp.path() / "Norvaskel" / kFactorsFile);
    std::filesystem::create_directories(temp.path() / "Norvaskel" / kFactorsFile);
    const std::string before = DumpApartFromCounters(doc());
    // The scripts are queued by hand because `Run` builds the base dialog, not this subclass: the
    // settings script first, then the factor dialog's.
    engine.Dialogs().Script(DialogScript().Click(Piping::kAddCorrectionFactor).OK().Cancel());
    engine.Dialogs().Script(DialogScript().SetText(FactorDialog::kName, "Cork").OK());
    {
        PipingDialogAddingCopper dialog;
        // The dialog is ended inside this block, so the checks below see the state after it has
        // gone.
        ASSERT_EQ(dialog.RunDialog({}), 2);
    }
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u) << "the refused OK";
    // Neither the material file nor an "Issued indexes.csv" file under the floor-heating folder is
    // left after the Cancel.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Norvaskel" / "Piping - Materials" / "Copper.csv"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Norvaskel" / "Piping" / "FloorHeating" / "Issued indexes.csv"));
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    // The material support is asked for copper again; an empty name shows the catalogue it holds
    // no longer has the unsaved material.
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    ASSERT_TRUE(materials);
    EXPECT_TRUE(materials->GetMaterial(ToCode(Discipline::kPiping), "Copper").Name.IsEmpty())
        << "the held catalogue is the folder's again";
}

// A whole piping session: a size text, a new fluid with a row, a new
// correction factor and the temperature unit.
class PipingSettingsSessionTest : public PipingSettingsDialogTest {
protected:
    // The clicks open the fluid, row and factor dialogs in that order, and the scripts below are
    // queued in that same order; the temperature unit is changed last, after the row is entered.
    int32_t RunSession(bool ok) {
        DialogScript main = DialogScript()
                                .SetText(Piping::kPrefix, "DN")
                                .Click(Piping::kAddFluid)
                                .Click(Piping::kAddFluidRow)
                                .Click(Piping::kAddCorrectionFactor)
                                .Choose(kUnits.temperature.first, 1);
        // The conditional runs only for its effect of ending the script with OK or Cancel.
        ok ? main.OK() : main.Cancel();
        engine.Dialogs().Script(std::move(main));
        engine.Dialogs().Script(DialogScript().SetText(FluidDialog::kName, "Brine").OK());
        engine.Dialogs().Script(DialogScript()
                                    .SetReal(RowDialog::kTemperature, 50)
                                    .SetReal(RowDialog::kViscosity, 0.002)
                                    .SetReal(RowDialog::kDensity, 1200)
                                    .OK());
        engine.Dialogs().Script(DialogScript()
                                    .SetText(FactorDialog::kName, "Cork")
                                    .SetText(FactorDialog::kDescription, "natural")
                                    .SetReal(FactorDialog::kFactor, 0.85)
                                    .OK());
        // The session runs through the menu command rather than `RunDialog`, so it is checked as a
        // command run with its own undo step.
        EXPECT_TRUE(engine.Menus().Run("PipingSettings"));
        EXPECT_EQ(engine.Dialogs().PendingScripts(), 0u) << "every dialog of the session opened";
        ExpectNoRefusedSteps(engine);
        // Returns the settings dialog's own result, found among the recorded runs.
        return SettingsRun().result;
    }
};

TEST_F(PipingSettingsSessionTest, OkKeepsTheSessionAsOneStepUndoneExactlyAndWritesTheFactorFile) {
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_EQ(RunSession(true), 1);

    const PipingSettings stored;
    EXPECT_EQ(stored.RoundPipeSizePrefix, TXString("DN"));
    EXPECT_EQ(stored.Unit_Temperature, 1);
    const Fluid brine = FluidNamed("Brine");
    ASSERT_TRUE(brine.IsValid());
    ASSERT_EQ(brine.Data.size(), 1u);
    // The row's 50 was typed while Celsius was still shown, so it is stored as 50.
    EXPECT_DOUBLE_EQ(brine.Data[0].Temperature, 50) << "entered while Celsius was shown";
    EXPECT_DOUBLE_EQ(brine.Data[0].Density, 1200);
    // Cork follows the highest seeded index 4 with 5, and is appended after the seeded rows.
    EXPECT_EQ(ReadResource(kFactorsFile), std::string(kSeededFactors) + "5;Cork;natural;0.85\n");

    // One undo brings the document back to `before`, while the factor file keeps Cork.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    EXPECT_EQ(ReadResource(kFactorsFile), std::string(kSeededFactors) + "5;Cork;natural;0.85\n")
        << "the shared file is no part of the document's undo";
}

TEST_F(PipingSettingsSessionTest, CancelKeepsNothingOfTheSessionInTheDocumentOrOnDisk) {
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_EQ(RunSession(false), 2);
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    // Cancel leaves the seeded factor file and the fluids as they were; Brine isn't stored.
    EXPECT_EQ(ReadResource(kFactorsFile), kSeededFactors);
    EXPECT_FALSE(FluidNamed("Brine").IsValid());
}

}  // namespace piping_settings_dialog_tests
