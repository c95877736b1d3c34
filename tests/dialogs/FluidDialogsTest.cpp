// The three small dialogs of the piping settings' catalogues: the fluid
// (new, copied or renamed), one property row of a fluid (with its
// temperature entered in the unit the settings show) and one floor-heating
// correction factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "core/host/Units.h"
#include "dialogs/settings/CMEPSettingsDialog_NewCorrectionFactor.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFluid.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFluidData.h"
#include "settings/Fluids.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace fluid_dialogs_tests {

using FluidDialog = RVFC::RVUI::CMEPSettingsDialog_NewFluid;
using RowDialog = RVFC::RVUI::CMEPSettingsDialog_NewFluidData;
using FactorDialog = RVFC::RVUI::CMEPSettingsDialog_NewCorrectionFactor;

// The alert helpers read the engine's alert log. Water() looks up the document's water by its
// localized name.
class FluidDialogsTest : public ModuleFixture {
protected:
    size_t AlertCount() { return engine.Alerts().Entries().size(); }
    // back() needs at least one alert, so callers check the count before calling this.
    TXString LastAlert() { return engine.Alerts().Entries().back().message; }
    // The document's water, as a new document is seeded with it.
    Fluid Water() {
        for (const Fluid& fluid : LoadFluids())
            if (fluid.Name == TXString::LoadLocalized("Global", "Fluid_Water")) return fluid;
        // Records a failure but returns an empty Fluid, so the test goes on and fails at its later
        // checks on that fluid.
        ADD_FAILURE() << "no water";
        return {};
    }
};

// Editing a stored fluid hides both the copy box and the existing-fluid choice, and the name field
// starts with the current name. The result keeps the index and the row count and takes the new
// name.
TEST_F(FluidDialogsTest, AStoredFluidIsRenamedOnlyAndKeepsItsIndexAndRows) {
    const Fluid water = Water();
    ASSERT_FALSE(water.Data.empty());
    bool copyShown = true, existingShown = true;
    TXString shownName;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    copyShown = d.Find(FluidDialog::kCopyExisting)->visible;
                                    existingShown = d.Find(FluidDialog::kExisting)->visible;
                                    shownName = d.Find(FluidDialog::kName)->text;
                                })
                                .SetText(FluidDialog::kName, "Cooling water")
                                .OK());
    FluidDialog dialog(water);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_FALSE(copyShown);
    EXPECT_FALSE(existingShown);
    EXPECT_EQ(shownName, water.Name);
    const Fluid edited = dialog.GetFluid();
    EXPECT_EQ(edited.Index, water.Index);
    EXPECT_EQ(edited.Name, TXString("Cooling water"));
    EXPECT_EQ(edited.Data.size(), water.Data.size());
}

// A copy is made only when the box is ticked and a fluid is chosen. The test expects position 0 of
// the existing fluids to be water, so a copy returns water's index and rows. Every other case
// returns index -1 and no rows.
TEST_F(FluidDialogsTest, ANewFluidComesBackBareOrAsACopyOfTheChosenFluid) {
    const Fluid water = Water();
    struct Case {
        const char* name;
        bool tick;
        int32_t choose;  // position in the existing fluids; -1 none
        bool copied;
    };
    const Case cases[] = {
        {"box unticked, a fluid chosen", false, 0, false},
        {"box ticked, a fluid chosen", true, 0, true},
        {"box ticked, none chosen", true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool existingEnabled = false;
        DialogScript script;
        script.SetText(FluidDialog::kName, "Glycol 30 %");
        // Clicking toggles the box on. Unticked cases never click it.
        if (c.tick) script.Click(FluidDialog::kCopyExisting);
        // Choosing -1 selects no fluid, which gives the ticked-but-empty case.
        script.Choose(FluidDialog::kExisting, c.choose)
            .Check([&](const DialogModel& d) { existingEnabled = d.Find(FluidDialog::kExisting)->enabled; })
            .OK();
        engine.Dialogs().Script(std::move(script));
        // A default Fluid opens the dialog for a new fluid, which shows the copy controls.
        FluidDialog dialog{Fluid{}};
        ASSERT_EQ(dialog.RunDialog({}), 1);
        // The pull-down can only be used while the box is ticked; the
        // script's choice in it went to the host all the same.
        EXPECT_EQ(existingEnabled, c.tick);
        const Fluid made = dialog.GetFluid();
        EXPECT_EQ(made.Name, TXString("Glycol 30 %"));
        EXPECT_EQ(made.Index, c.copied ? water.Index : -1);
        EXPECT_EQ(made.Data.size(), c.copied ? water.Data.size() : 0u);
    }
}

// The script presses OK, then Cancel. An accepted OK closes the dialog before Cancel is reached. A
// refused OK leaves it open, so Cancel ends the run with 2.
TEST_F(FluidDialogsTest, OnlyAnEmptyFluidNameIsRefused) {
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        const size_t before = AlertCount();
        engine.Dialogs().Script(DialogScript().SetText(FluidDialog::kName, name).OK().Cancel());
        FluidDialog dialog{Fluid{}};
        const int32_t result = dialog.RunDialog({});
        // A string of three blanks is non-empty here, and the dialog accepts it as a name.
        if (*name) {
            EXPECT_EQ(result, 1) << "blanks are a name";
            EXPECT_EQ(AlertCount(), before);
            continue;
        }
        EXPECT_EQ(result, 2) << "the dialog stayed open until Cancel";
        ASSERT_EQ(AlertCount(), before + 1);
        // The refusal uses the shared localized give-name title as its message.
        EXPECT_EQ(LastAlert(), TXString::LoadLocalized("Global", "Alert_GiveName_Title"));
    }
}

// Unit 0 shows and stores the same value. Unit 1 converts both ways: the stored 20 °C shows as 68,
// 212 entered is stored as 100, and -40 stays -40, where both scales agree.
TEST_F(FluidDialogsTest, TemperaturesAreEnteredInTheShownUnitAndStoredInCelsius) {
    const Fluid water = Water();
    // A copy of water's first row, with only the temperature set to 20. The row keeps its index,
    // viscosity and density, so the test can check that they pass through unchanged.
    FluidData twenty = water.Data.front();
    twenty.Temperature = 20;
    struct Case {
        int32_t unit;
        double shown;    // the stored 20 °C as the field shows it
        double entered;  // typed by the user
        double stored;   // what the row gets
    };
    for (const Case& c : {Case{0, 20, 100, 100}, Case{1, 68, 212, 100}, Case{1, 68, -40, -40}}) {
        SCOPED_TRACE(c.unit);
        double shown = 0;
        TXString caption;
        engine.Dialogs().Script(DialogScript()
                                    .Check([&](const DialogModel& d) {
                                        shown = d.Find(RowDialog::kTemperature)->real;
                                        caption = d.Find(RowDialog::kTemperatureLabel)->text;
                                    })
                                    .SetReal(RowDialog::kTemperature, c.entered)
                                    .OK());
        RowDialog dialog(c.unit, water, twenty);
        ASSERT_EQ(dialog.RunDialog({}), 1);
        EXPECT_NEAR(shown, c.shown, 1e-9);
        EXPECT_EQ(caption,
                  TXString::LoadLocalized("Global", "param_Temperature") + " (" + GetTemperatureUnitMark(c.unit) + ")");
        const FluidData row = dialog.GetFluidData();
        EXPECT_NEAR(row.Temperature, c.stored, 1e-9);
        EXPECT_EQ(row.Index, twenty.Index) << "an edited row keeps its id";
        EXPECT_DOUBLE_EQ(row.DynamicViscosity, twenty.DynamicViscosity);
        EXPECT_DOUBLE_EQ(row.Density, twenty.Density);
    }
}

// A new row shows its fluid's name in a disabled field. A negative viscosity and a zero density
// are accepted as typed. The row comes back with index -1 and the fluid's index.
TEST_F(FluidDialogsTest, ANewRowTakesAnyNumbersAndBelongsToItsFluidWithoutAnId) {
    const Fluid water = Water();
    bool nameEnabled = true;
    TXString shownFluid;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    nameEnabled = d.Find(RowDialog::kFluidName)->enabled;
                                    shownFluid = d.Find(RowDialog::kFluidName)->text;
                                })
                                .SetReal(RowDialog::kTemperature, 35)
                                .SetReal(RowDialog::kViscosity, -0.001)
                                .SetReal(RowDialog::kDensity, 0)
                                .OK());
    // Unit 0, so the 35 typed is stored unchanged.
    RowDialog dialog(0, water, FluidData{});
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_FALSE(nameEnabled);
    EXPECT_EQ(shownFluid, water.Name);
    const FluidData row = dialog.GetFluidData();
    EXPECT_EQ(row.Index, -1);
    EXPECT_EQ(row.FluidIndex, water.Index);
    EXPECT_DOUBLE_EQ(row.Temperature, 35);
    EXPECT_DOUBLE_EQ(row.DynamicViscosity, -0.001);
    EXPECT_DOUBLE_EQ(row.Density, 0);
}

// The factor field of a new correction factor starts at 1. Description may stay empty, and the
// result has index -1.
TEST_F(FluidDialogsTest, ANewCorrectionFactorStartsAtOneAndComesBackWithoutAnIndex) {
    double shownFactor = 0;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) { shownFactor = d.Find(FactorDialog::kFactor)->real; })
                                .SetText(FactorDialog::kName, "Cork")
                                .SetReal(FactorDialog::kFactor, 0.85)
                                .OK());
    FactorDialog dialog{CorrectionFactor{}};
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_DOUBLE_EQ(shownFactor, 1);
    const CorrectionFactor made = dialog.GetCorrectionFactor();
    EXPECT_EQ(made.Index, -1);
    EXPECT_EQ(made.Name, TXString("Cork"));
    EXPECT_EQ(made.Description, TXString()) << "a description may stay empty";
    EXPECT_DOUBLE_EQ(made.Factor, 0.85);
}

// Each case sets all three fields and presses OK, then Cancel. A refused OK raises one alert and
// the dialog stays open until Cancel returns 2. The first case shows that an empty name is
// reported before a zero factor. A semicolon in the name or a line break in the description is
// refused, a comma is not, and a factor must be above zero. A name of blanks with a factor of 1e-6
// passes.
TEST_F(FluidDialogsTest, ACorrectionFactorTheTableFileCouldNotKeepIsRefusedWithTheFirstFailedCheck) {
    struct Case {
        const char* name;
        const char* description;
        double factor;
        const char* table;  // null: accepted
        const char* alert;
    };
    const Case cases[] = {
        {"", "soft", 0, "Global", "Alert_GiveName_Title"},
        {"Tiles;thin", "", 1, "MEPSettings", "Alert_TextBreaksTable_Title"},
        {"Carpet", "soft\nthick", 0.6, "MEPSettings", "Alert_TextBreaksTable_Title"},
        {"Carpet", "soft", 0, "MEPSettings", "Alert_FactorNotPositive_Title"},
        {"Carpet", "soft", -0.5, "MEPSettings", "Alert_FactorNotPositive_Title"},
        {"   ", "", 1e-6, nullptr, nullptr},
        {"Stone", "slabs, 20 mm", 1.2, nullptr, nullptr},
    };
    // Index 7, so the accepted cases can show that an edited factor keeps its index.
    const CorrectionFactor stored{7, "Parquet", "glued", 0.78};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.description + " / " + std::to_string(c.factor));
        const size_t before = AlertCount();
        engine.Dialogs().Script(DialogScript()
                                    .SetText(FactorDialog::kName, c.name)
                                    .SetText(FactorDialog::kDescription, c.description)
                                    .SetReal(FactorDialog::kFactor, c.factor)
                                    .OK()
                                    .Cancel());
        FactorDialog dialog(stored);
        const int32_t result = dialog.RunDialog({});
        if (!c.alert) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(AlertCount(), before);
            EXPECT_EQ(dialog.GetCorrectionFactor().Index, 7) << "an edited factor keeps its index";
            continue;
        }
        EXPECT_EQ(result, 2) << "the dialog stayed open until Cancel";
        ASSERT_EQ(AlertCount(), before + 1);
        EXPECT_EQ(LastAlert(), TXString::LoadLocalized(c.table, c.alert));
        // Ensures that the compared message is not empty, so two missing localized strings cannot
        // match.
        EXPECT_FALSE(LastAlert().IsEmpty());
    }
}

}  // namespace fluid_dialogs_tests
