/*
 * Drives the family-type dialog through scripted steps and checks what it shows and what it
 * returns, for the ducting, electrical and piping disciplines. Each test queues a DialogScript on
 * the engine before constructing the dialog. RunDialog then plays the queued steps, and their
 * Check callbacks copy the shown state into locals that are asserted after the run. When a click
 * opens a nested dialog, that dialog's script is queued after the outer one. Every dialog gets the
 * fixture's two sizing methods, which appear behind a leading none entry in the method choice.
 */
#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFamilyType.h"
#include "settings/FamilyTypes.h"
#include "settings/Fluids.h"
#include "ui/dialogs/CAlignmentDialog.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace family_type_dialog_tests {

using Dialog = RVFC::RVUI::CMEPSettingsDialog_NewFamilyType;

// Builds a sizing method from a braced GUID string. It parses the GUID, which fails the current
// test if parsing fails, and keeps as GuidText the 36 characters inside the braces. For example,
// "{11111111-2222-3333-4444-555555555555}" gives "11111111-2222-3333-4444-555555555555".
SizingMethodInfo Method(const char* name, const char* guid) {
    SizingMethodInfo method;
    method.Name = name;
    EXPECT_TRUE(RVGUID::TryParse(guid, method.Guid));
    method.GuidText = TXString(guid).str().substr(1, 36);
    return method;
}

class FamilyTypeDialogTest : public ModuleFixture {
protected:
    // Colebrook is index 0 and Darcy index 1. In the dialog's method choice they sit one position
    // later, behind the none entry, so choosing position 2 selects methods[1].
    const std::vector<SizingMethodInfo> methods{Method("Colebrook", "{11111111-2222-3333-4444-555555555555}"),
                                                Method("Darcy", "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}")};
};

// The first OK, pressed with no name, is refused with one alert and the dialog stays open. The
// later steps fill the fields and the second OK closes it with 1. Dashes become underscores in
// both text fields: "Supply-1" becomes "Supply_1" and "A-B" becomes "A_B".
TEST_F(FamilyTypeDialogTest, ANewTypeTakesItsFamilyNameClassAndMethodAndDashesBecomeUnderscores) {
    const int32_t supply = doc().AddClass("Supply");
    std::vector<TXString> shownMethods;
    // Starts false, the opposite of the expected result, so a Check that never runs cannot pass.
    bool familyEnabled = false;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    shownMethods = ChoiceTexts(d, Dialog::kMethod);
                                    familyEnabled = d.Find(Dialog::kFamily)->enabled;
                                })
                                .OK()  // no name yet
                                .Choose(Dialog::kFamily, 2)
                                .SetText(Dialog::kName, "Supply-1")
                                .SetText(Dialog::kAbbreviation, "A-B")
                                .ChooseText(Dialog::kClass, "Supply")
                                .Choose(Dialog::kMethod, 2)
                                .OK());
    // Counted before the run so that exactly one new alert, from the refused first OK, can be
    // checked.
    const size_t alerts = engine.Alerts().Entries().size();
    // A default record makes this a new type, and the returned record keeps Id -1.
    Dialog dialog(Discipline::kDucting, methods, FamilyTypeRecord{});
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    // The localized none entry comes first, then the methods in the order of the vector.
    EXPECT_EQ(shownMethods,
              (std::vector<TXString>{TXString::LoadLocalized("Global", "choice_None"), "Colebrook", "Darcy"}));
    EXPECT_TRUE(familyEnabled);
    const FamilyTypeRecord made = dialog.GetFamilyType();
    EXPECT_EQ(made.Name, TXString("Supply_1"));
    EXPECT_EQ(made.Abbreviation, TXString("A_B"));
    EXPECT_EQ(made.Family, 2);
    EXPECT_EQ(made.ClassIndex, supply);
    EXPECT_EQ(made.Id, -1);
    // methods[1], because position 2 was chosen, one past the none entry.
    EXPECT_TRUE(NamesCalculationMethod(made.CalculationMethod, methods[1]));
    // The duct circuit and fluid rows are made but not placed.
    const DialogModel& shown = engine.Dialogs().LastRun()->shown;
    EXPECT_EQ(shown.Find(Dialog::kCircuitGroup)->placement, StandIn::Placement::None);
    EXPECT_EQ(shown.Find(Dialog::kFluidGroup)->placement, StandIn::Placement::None);
}

// Darcy's GUID is stored in lowercase, yet the dialog still selects position 2, so the dialog
// matches the stored method against the method GUIDs without regard to letter case. For a stored
// type the family choice is disabled but the stored family is returned. Choosing position 0, the
// none entry, returns an empty CalculationMethod.
TEST_F(FamilyTypeDialogTest, AStoredTypeKeepsItsFamilyAndShowsItsMethodWhateverItsCase) {
    FamilyTypeRecord stored = LoadFamilyTypes(Discipline::kDucting).front();
    stored.CalculationMethod = "{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}";
    UpdateFamilyType(Discipline::kDucting, stored);
    int32_t shownMethod = -1;
    bool familyEnabled = true;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    shownMethod = d.Find(Dialog::kMethod)->selected;
                                    familyEnabled = d.Find(Dialog::kFamily)->enabled;
                                })
                                .Choose(Dialog::kMethod, 0)
                                .OK());
    Dialog dialog(Discipline::kDucting, methods, stored);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(shownMethod, 2);
    EXPECT_FALSE(familyEnabled);
    EXPECT_EQ(dialog.GetFamilyType().Family, stored.Family);
    EXPECT_TRUE(dialog.GetFamilyType().CalculationMethod.IsEmpty()) << "none chosen";
    int32_t ductingId = -1;
    // The ducting settings report the id of the stored record that the dialog was opened with.
    dialog.GetDuctingSettings(ductingId);
    EXPECT_EQ(ductingId, stored.Id);
}

// Runs three typed breaker limits. Both 0 and -3 are stored as 1 and 4 stays 4, so any value below
// 1 becomes 1. Unticking Create circuits disables the align box and the alignment button but
// leaves the box ticked. Family 1 disables the breaker group.
TEST_F(FamilyTypeDialogTest, ElectricalBreakerLimitsAlignmentAndTheirEnableRules) {
    struct Case {
        int64_t typed;
        int32_t stored;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{4, 4}}) {
        SCOPED_TRACE(c.typed);
        // Each flag starts at the opposite of its expected value, so a skipped Check fails the
        // expectations below.
        bool alignWithoutCircuits = true, buttonWithoutCircuits = true, alignKeptOn = false, breakersOff = true;
        engine.Dialogs().Script(
            DialogScript()
                .Choose(Dialog::kFamily, 0)
                .SetText(Dialog::kName, "Sockets")
                .SetState(Dialog::kCreateCircuits, 1)
                .SetState(Dialog::kAlignTags, 1)
                .SetState(Dialog::kCreateCircuits, 0)
                .Check([&](const DialogModel& d) {
                    alignWithoutCircuits = d.Find(Dialog::kAlignTags)->enabled;
                    buttonWithoutCircuits = d.Find(Dialog::kAlignment)->enabled;
                    alignKeptOn = d.Find(Dialog::kAlignTags)->IsOn();
                })
                .SetInteger(Dialog::kMaxCircuits, c.typed)
                .Choose(Dialog::kFamily, 1)
                .Check([&](const DialogModel& d) { breakersOff = !d.Find(Dialog::kBreakerGroup)->enabled; })
                .Choose(Dialog::kFamily, 0)
                .OK());
        Dialog dialog(Discipline::kElectrical, methods, FamilyTypeRecord{});
        ASSERT_EQ(dialog.RunDialog({}), 1);
        ExpectNoRefusedSteps(engine);
        EXPECT_FALSE(alignWithoutCircuits);
        EXPECT_FALSE(buttonWithoutCircuits);
        EXPECT_TRUE(alignKeptOn);
        EXPECT_TRUE(breakersOff) << "only power circuits have breakers";
        const ElectricalFamilyTypeSettings settings = dialog.GetElectricalSettings();
        EXPECT_EQ(settings.MaxCircuitsPerCircuitBreaker, c.stored);
        // Ticking the box alone leaves the alignment at -1. Only the alignment button sets a code.
        EXPECT_EQ(settings.TagAlignment, -1) << "the box alone chooses no alignment";
        // False, because the last scripted state of Create circuits was 0.
        EXPECT_FALSE(settings.CreateCircuits);
    }
}

// Queues two scripts. Clicking kAlignment opens the alignment dialog, which plays the second
// script and clicks item kFirstButton + 4. TagAlignment then holds CodeOfItem of that item, and it
// is kept because the box stays on.
TEST_F(FamilyTypeDialogTest, AnAlignmentChosenWithTheButtonIsKeptWhileTheBoxIsOn) {
    engine.Dialogs().Script(DialogScript()
                                .SetText(Dialog::kName, "Lights")
                                .SetState(Dialog::kCreateCircuits, 1)
                                .SetState(Dialog::kAlignTags, 1)
                                .Click(Dialog::kAlignment)
                                .OK());
    // Consumed by the nested alignment dialog that the Click on kAlignment opens.
    engine.Dialogs().Script(DialogScript().Click(RVFC::RVUI::CAlignmentDialog::kFirstButton + 4).OK());
    Dialog dialog(Discipline::kElectrical, methods, FamilyTypeRecord{});
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(dialog.GetElectricalSettings().TagAlignment,
              RVFC::RVUI::CAlignmentDialog::CodeOfItem(RVFC::RVUI::CAlignmentDialog::kFirstButton + 4));
    EXPECT_TRUE(dialog.GetElectricalSettings().CreateCircuits);
}

// Shows that the temperature choice lists one entry per data row of the chosen fluid, so a fluid
// without rows has none. The gas family forces the filling to 100 and disables the field.
// DegreeOfFilling is stored as the shown percentage divided by 100, so 100 becomes 1.0 and 80
// becomes 0.8.
TEST_F(FamilyTypeDialogTest, PipingFluidTemperatureAndFillingFollowTheChosenFamilyAndFluid) {
    Fluid glycol;
    glycol.Name = "Glycol";
    AddFluid(glycol);
    const std::vector<Fluid> fluids = LoadFluids();
    int32_t glycolAt = -1, waterAt = -1;
    // Glycol's position goes to glycolAt and every other fluid's position goes to waterAt, so
    // waterAt ends as the last fluid that is not glycol.
    for (size_t i = 0; i < fluids.size(); ++i) (fluids[i].Name == glycol.Name ? glycolAt : waterAt) = int32_t(i);
    const Fluid& water = fluids[size_t(waterAt)];
    // At least three rows are required, so that position 2 of the temperature choice exists.
    ASSERT_GE(water.Data.size(), 3u);
    // Starts at 9, not 0, so the expected 0 only holds if the glycol Check really ran.
    size_t temperaturesOfWater = 0, temperaturesOfGlycol = 9;
    double gasFilling = 0;
    bool fillingEnabledForGas = true;
    engine.Dialogs().Script(
        DialogScript()
            .SetText(Dialog::kName, "Heating")
            .Choose(Dialog::kFluid, glycolAt)
            .Check([&](const DialogModel& d) { temperaturesOfGlycol = d.Find(Dialog::kTemperature)->choices.size(); })
            .Choose(Dialog::kFluid, waterAt)
            .Check([&](const DialogModel& d) { temperaturesOfWater = d.Find(Dialog::kTemperature)->choices.size(); })
            .Choose(Dialog::kTemperature, 2)
            .Choose(Dialog::kFamily, Dialog::kGasFamily)
            .Check([&](const DialogModel& d) {
                gasFilling = d.Find(Dialog::kFilling)->real;
                fillingEnabledForGas = d.Find(Dialog::kFilling)->enabled;
            })
            .OK());
    Dialog dialog(Discipline::kPiping, methods, FamilyTypeRecord{});
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(temperaturesOfGlycol, 0u);
    EXPECT_EQ(temperaturesOfWater, water.Data.size());
    EXPECT_DOUBLE_EQ(gasFilling, 100);
    EXPECT_FALSE(fillingEnabledForGas);
    PipingFamilyTypeSettings settings;
    dialog.GetPipingSettings(settings);
    EXPECT_EQ(settings.FluidIndex, water.Index);
    // Temperature position 2 maps to water.Data[2], which shows that the choices follow the order
    // of Data.
    EXPECT_EQ(settings.FluidDataIndex, water.Data[2].Index);
    // The gas family's forced 100 % is stored as 1.0.
    EXPECT_DOUBLE_EQ(settings.DegreeOfFilling, 1.0);

    // A fluid without rows stores no row.
    engine.Dialogs().Script(DialogScript()
                                .SetText(Dialog::kName, "Glycol loop")
                                .Choose(Dialog::kFluid, glycolAt)
                                .SetReal(Dialog::kFilling, 80)
                                .OK());
    Dialog second(Discipline::kPiping, methods, FamilyTypeRecord{});
    ASSERT_EQ(second.RunDialog({}), 1);
    second.GetPipingSettings(settings);
    EXPECT_EQ(settings.FluidIndex, glycol.Index);
    // Glycol has no rows, so no temperature is chosen and the row index stays -1.
    EXPECT_EQ(settings.FluidDataIndex, -1);
    // The 80 % entered is stored as 0.8.
    EXPECT_DOUBLE_EQ(settings.DegreeOfFilling, 0.8);
}

}  // namespace family_type_dialog_tests
