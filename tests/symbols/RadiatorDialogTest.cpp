/*
 * Drives CMyDialog through scripted runs of the test host's dialog engine and checks the dialog
 * model as first shown and after scripted steps. The fixture writes two brands' power tables. Run
 * loads the script into the engine, gives the dialog its starting RadiatorData and runs it. Static
 * helpers read the grid, product list, OK button and real-valued items from a DialogModel. The
 * tests cover choosing a product and a power cell, margin colouring of the grid, the required
 * power and its balance, and what GetRadiatorData returns after OK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceFolderFixture.h"
#include "dialogs/radiators/CMyDialog.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;
using StandIn::ListBrowserModel;

namespace radiator_dialog_tests {

// A catalogue of two brands, each with one power table.
class RadiatorDialogTest : public ResourceFolderFixture {
protected:
    // BrandA's table has an empty line and a row with one field more than its three heights.
    // BrandB's table has two full rows. Tests use these to see skipped lines, cut fields and
    // padding in the grid.
    RadiatorDialogTest() {
        WriteResource("Radiator - Products/Panel/BrandA/Type22/600.csv",
                      "45;300;450;600\n1000;520;700;880\n\n1200;;900;1060;77\n");
        WriteResource("Radiator - Products/Panel/BrandB/Type11/500.csv", "60;300;500\n800;400;650\n1000;500;810\n");
    }

    // Runs the dialog over the values with the script; the dialog's result.
    int32_t Run(const RadiatorData& given, DialogScript script) {
        // The script and the data are both set before RunDialog, so the dialog opens on the given
        // data and the engine has its steps ready.
        engine.Dialogs().Script(std::move(script));
        dialog.SetRadiatorData(given);
        // In these tests a result of 1 means OK was accepted; an OK refused for lack of a chosen
        // cell gives another value.
        return dialog.RunDialog({});
    }

    // These values name a cell of BrandA's table: row length 1000, height column 450, power 700.
    // With required 650 the balance is 700 - 650 = 50.
    static RadiatorData Chosen700AtLength1000Height450() {
        RadiatorData data;
        data.type = "Panel";
        data.brand = "BrandA";
        data.model = "Type22";
        data.subModel = "600";
        data.modelPower = 700;
        data.requiredPower = 650;
        data.length = 1000;
        data.height = 450;
        data.width = 45;
        return data;
    }

    // Find's result is dereferenced unchecked, so each helper needs the item to exist in the
    // model.
    static const ListBrowserModel& Grid(const DialogModel& model) { return model.Find(CMyDialog::kGrid)->list; }
    static const ListBrowserModel& Products(const DialogModel& model) { return model.Find(CMyDialog::kProducts)->list; }
    // kCellState tells plain, key-column and chosen cells apart; kCellTextColour holds the margin
    // colour of a power cell.
    static int64_t State(const DialogModel& model, int32_t row, int32_t column) {
        return Grid(model).CellOption(row, column, CMyDialog::kCellState);
    }
    static int64_t Colour(const DialogModel& model, int32_t row, int32_t column) {
        return Grid(model).CellOption(row, column, CMyDialog::kCellTextColour);
    }
    static bool OkEnabled(const DialogModel& model) { return model.Find(RVDialogEvent::kOK)->enabled; }
    static double Real(const DialogModel& model, int32_t item) { return model.Find(item)->real; }

    // The product list's rows once its folder is open: the folder, then
    // BrandA's and BrandB's sub-models.
    static constexpr int32_t kFolderRow = 0;
    // These indices hold only after a click on kFolderRow opens the folder, and they follow the
    // host's order of names.
    static constexpr int32_t kBrandARow = 1;
    static constexpr int32_t kBrandBRow = 2;

    // One dialog serves the whole test, so GetRadiatorData and GetProducts can be read after Run
    // returns.
    CMyDialog dialog;
};

// Row 0 is length 1000 and column 2 is height 450, so the given data selects that cell, and column
// 0 is marked as the key cell. The selected power shows 700, the balance 50, and the selected
// field is disabled.
TEST_F(RadiatorDialogTest, ARadiatorsOwnProductAndPowerAreChosenWhenTheDialogOpens) {
    const int32_t result = Run(Chosen700AtLength1000Height450(), DialogScript().OK());
    ASSERT_EQ(result, 1);
    const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
    const DialogModel& shown = run.shown;
    EXPECT_EQ(Grid(shown).SelectedRows(), std::vector<int32_t>{0});
    EXPECT_EQ(State(shown, 0, 2), CMyDialog::kChosenCell);
    EXPECT_EQ(State(shown, 0, 1), CMyDialog::kPlainCell);
    EXPECT_EQ(Grid(shown).CellOption(0, 0, CMyDialog::kCellState), CMyDialog::kKeyCell);
    EXPECT_DOUBLE_EQ(Real(shown, CMyDialog::kSelected), 700);
    EXPECT_DOUBLE_EQ(Real(shown, CMyDialog::kBalance), 50);
    EXPECT_TRUE(OkEnabled(shown));
    EXPECT_FALSE(shown.Find(CMyDialog::kSelected)->enabled);
    // OK hands back the same product.
    const RadiatorData back = dialog.GetRadiatorData();
    EXPECT_EQ(back.subModel, "600");
    EXPECT_DOUBLE_EQ(back.modelPower, 700);
    EXPECT_DOUBLE_EQ(back.length, 1000);
    EXPECT_DOUBLE_EQ(back.height, 450);
    EXPECT_DOUBLE_EQ(back.width, 45);
}

// Column 0 lists the row lengths under "L/H". The empty field in row 1 is coloured as a power of
// 0.
TEST_F(RadiatorDialogTest, TheGridShowsTheTableAndTheMarginColoursItsCells) {
    Run(Chosen700AtLength1000Height450(), DialogScript().Cancel());
    const DialogModel& shown = engine.Dialogs().LastRun()->shown;
    const ListBrowserModel& grid = Grid(shown);
    ASSERT_EQ(grid.ColumnCount(), 4) << "L/H and three heights; a line's extra field has no column";
    EXPECT_EQ(grid.GetColumn(0)->title, "L/H");
    EXPECT_EQ(grid.GetColumn(2)->title, "450");
    ASSERT_EQ(grid.RowCount(), 2) << "the empty line is no row";
    EXPECT_EQ(grid.Text(1, 0), "1200");
    EXPECT_EQ(grid.Text(1, 1), "");
    // Required 650 +/- 10 %: 585 to 715.
    EXPECT_EQ(Colour(shown, 0, 1), CMyDialog::kTooLowColour);   // 520
    EXPECT_EQ(Colour(shown, 0, 2), CMyDialog::kSuitsColour);    // 700
    EXPECT_EQ(Colour(shown, 0, 3), CMyDialog::kTooHighColour);  // 880
    EXPECT_EQ(Colour(shown, 1, 1), CMyDialog::kTooLowColour);   // empty: 0
}

// With no product given, the grid is empty and only the closed folder row is listed. GetProducts
// still holds both scanned sub-models.
TEST_F(RadiatorDialogTest, ANewRadiatorSeesTheCatalogueAnEmptyGridAndNoOk) {
    const int32_t result = Run(RadiatorData{}, DialogScript()
                                                   .Check([](const DialogModel& model) {
                                                       EXPECT_EQ(Grid(model).RowCount(), 0);
                                                       EXPECT_EQ(Products(model).RowCount(), 1) << "one folder";
                                                       EXPECT_FALSE(OkEnabled(model));
                                                   })
                                                   .OK());
    EXPECT_NE(result, 1) << "OK is refused without a chosen cell";
    EXPECT_EQ(dialog.GetProducts().size(), 2U);
}

// The folder click opens the list, and the BrandB click loads its two-row table. Cell (1, 2) is
// length 1000 at height 500 with power 810, so against 600 the balance is 210. OK returns that
// product, the cell's length and height, and the table's width 60.
TEST_F(RadiatorDialogTest, AProductAndACellChosenByTheUserAreHandedBackOnOk) {
    RadiatorData given;
    given.requiredPower = 600;
    const int32_t result = Run(given, DialogScript()
                                          .ClickCell(CMyDialog::kProducts, kFolderRow, 0)
                                          .ClickCell(CMyDialog::kProducts, kBrandBRow, 0)
                                          .Check([](const DialogModel& model) {
                                              EXPECT_EQ(Grid(model).RowCount(), 2);
                                              EXPECT_FALSE(OkEnabled(model)) << "no cell chosen yet";
                                          })
                                          .ClickCell(CMyDialog::kGrid, 1, 2)
                                          .Check([](const DialogModel& model) {
                                              EXPECT_DOUBLE_EQ(Real(model, CMyDialog::kSelected), 810);
                                              EXPECT_DOUBLE_EQ(Real(model, CMyDialog::kBalance), 210);
                                              EXPECT_TRUE(OkEnabled(model));
                                          })
                                          .OK());
    ASSERT_EQ(result, 1);
    const RadiatorData chosen = dialog.GetRadiatorData();
    EXPECT_EQ(chosen.type, "Panel");
    EXPECT_EQ(chosen.brand, "BrandB");
    EXPECT_EQ(chosen.model, "Type11");
    EXPECT_EQ(chosen.subModel, "500");
    EXPECT_DOUBLE_EQ(chosen.modelPower, 810);
    EXPECT_DOUBLE_EQ(chosen.requiredPower, 600);
    EXPECT_DOUBLE_EQ(chosen.length, 1000);
    EXPECT_DOUBLE_EQ(chosen.height, 500);
    EXPECT_DOUBLE_EQ(chosen.width, 60);
}

// The chosen cell is remembered with its product. BrandB's table shows it nowhere and OK stays
// off, but going back to BrandA enables OK again. A second folder click closes the list to one
// row.
TEST_F(RadiatorDialogTest, AFolderClickEmptiesTheGridAndAnotherProductTakesNoCellOfTheFirst) {
    Run(Chosen700AtLength1000Height450(),
        DialogScript()
            .ClickCell(CMyDialog::kProducts, kFolderRow, 0)
            .Check([](const DialogModel& model) {
                EXPECT_EQ(Grid(model).RowCount(), 0);
                EXPECT_FALSE(OkEnabled(model));
                EXPECT_EQ(Products(model).RowCount(), 3) << "the folder opened";
                EXPECT_EQ(Products(model).Text(kBrandARow, 0), "BrandA-Type22-600") << "rows keep their texts";
            })
            .ClickCell(CMyDialog::kProducts, kBrandBRow, 0)
            .Check([](const DialogModel& model) {
                EXPECT_EQ(Grid(model).RowCount(), 2);
                EXPECT_FALSE(OkEnabled(model)) << "the cell chosen before belongs to BrandA's table";
            })
            .ClickCell(CMyDialog::kProducts, kBrandARow, 0)
            .Check([](const DialogModel& model) { EXPECT_TRUE(OkEnabled(model)) << "BrandA's cell again"; })
            .ClickCell(CMyDialog::kProducts, kFolderRow, 0)
            .Check([](const DialogModel& model) { EXPECT_EQ(Products(model).RowCount(), 1) << "closed again"; })
            .Cancel());
    EXPECT_TRUE(engine.Dialogs().LastRun()->refused.empty());
}

// The label's form changes once the slider moves: "(10%)" at opening, "(+/-25%):" afterwards. At
// 25 % 520 becomes suitable while 880 stays too high. A value of 400 is held at the slider's end
// of 100.
TEST_F(RadiatorDialogTest, TheMarginSliderRelabelsAndRecoloursTheGrid) {
    Run(Chosen700AtLength1000Height450(),
        DialogScript()
            .Check([](const DialogModel& model) {
                EXPECT_EQ(model.Find(CMyDialog::kMarginLabel)->text,
                          TXString::LoadLocalized("Radiator", "dialog_TPMarging") + " (10%)");
                EXPECT_EQ(model.Find(CMyDialog::kMargin)->integer, 10);
                EXPECT_TRUE(model.Find(CMyDialog::kMargin)->sliderOption);
            })
            .SetInteger(CMyDialog::kMargin, 25)
            .Check([](const DialogModel& model) {
                EXPECT_EQ(model.Find(CMyDialog::kMarginLabel)->text,
                          TXString::LoadLocalized("Radiator", "dialog_TPMarging") + " (+/-25%):");
                // Required 650 +/- 25 %: 487.5 to 812.5.
                EXPECT_EQ(Colour(model, 0, 1), CMyDialog::kSuitsColour);    // 520
                EXPECT_EQ(Colour(model, 0, 3), CMyDialog::kTooHighColour);  // 880
                EXPECT_EQ(State(model, 0, 2), CMyDialog::kChosenCell) << "the chosen cell stays chosen";
            })
            .SetInteger(CMyDialog::kMargin, 400)
            .Check([](const DialogModel& model) {
                EXPECT_EQ(model.Find(CMyDialog::kMargin)->integer, 100) << "a slider stops at its end";
            })
            .Cancel());
    EXPECT_TRUE(engine.Dialogs().LastRun()->refused.empty());
}

// Required 900 with the opening 10 % margin gives 810 to 990, so 700 falls below while 880 and 900
// suit. The balance is 700 - 900 = -200, and OK keeps both the new required power and the chosen
// power.
TEST_F(RadiatorDialogTest, ANewRequiredPowerRecomputesTheBalanceAndTheColours) {
    Run(Chosen700AtLength1000Height450(), DialogScript()
                                              .SetReal(CMyDialog::kRequired, 900)
                                              .Check([](const DialogModel& model) {
                                                  EXPECT_DOUBLE_EQ(Real(model, CMyDialog::kBalance), -200);
                                                  EXPECT_EQ(Colour(model, 0, 2), CMyDialog::kTooLowColour);  // 700
                                                  EXPECT_EQ(Colour(model, 0, 3), CMyDialog::kSuitsColour);   // 880
                                                  EXPECT_EQ(Colour(model, 1, 2), CMyDialog::kSuitsColour);   // 900
                                              })
                                              .OK());
    EXPECT_DOUBLE_EQ(dialog.GetRadiatorData().requiredPower, 900);
    EXPECT_DOUBLE_EQ(dialog.GetRadiatorData().modelPower, 700);
}

// A click in the key column shows no power cell as chosen, yet the remembered choice survives: the
// selected item still reads 700, and OK returns 700 at length 1000.
TEST_F(RadiatorDialogTest, AClickInTheKeyColumnChoosesNoCellAndKeepsTheRememberedOne) {
    Run(Chosen700AtLength1000Height450(), DialogScript()
                                              .ClickCell(CMyDialog::kGrid, 1, 0)
                                              .Check([](const DialogModel& model) {
                                                  for (int32_t row = 0; row < 2; ++row)
                                                      for (int32_t column = 1; column < 4; ++column)
                                                          EXPECT_EQ(State(model, row, column), CMyDialog::kPlainCell);
                                                  EXPECT_DOUBLE_EQ(Real(model, CMyDialog::kSelected), 700);
                                              })
                                              .OK());
    EXPECT_DOUBLE_EQ(dialog.GetRadiatorData().modelPower, 700);
    EXPECT_DOUBLE_EQ(dialog.GetRadiatorData().length, 1000);
}

// The product with a hyphen in its brand folder is scanned and listed, and GetProducts counts
// three. Clicking its row loads no grid and leaves OK disabled.
TEST_F(RadiatorDialogTest, AProductWhoseNameHoldsAHyphenIsListedButCannotBeTaken) {
    WriteResource("Radiator - Products/Panel/Brand-C/Type33/700.csv", "50;300\n1000;600\n");
    RadiatorData given;
    given.requiredPower = 600;
    Run(given, DialogScript()
                   .ClickCell(CMyDialog::kProducts, kFolderRow, 0)
                   .Check([](const DialogModel& model) {
                       EXPECT_EQ(Products(model).RowCount(), 4);
                       // The host lists "Brand-C" before "BrandA".
                       EXPECT_EQ(Products(model).Text(1, 0), "Brand-C-Type33-700");
                   })
                   .ClickCell(CMyDialog::kProducts, 1, 0)
                   .Check([](const DialogModel& model) {
                       EXPECT_EQ(Grid(model).RowCount(), 0);
                       EXPECT_FALSE(OkEnabled(model));
                   })
                   .Cancel());
    EXPECT_EQ(dialog.GetProducts().size(), 3U);
}

}  // namespace radiator_dialog_tests
