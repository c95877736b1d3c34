// The five dialogs that edit one row of an electrical definition table: the
// index a new row gets, the checks OK makes, and the distribution system's
// choices that follow its phase and wire count.
#include <functional>
#include <vector>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "dialogs/settings/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDemandFactor.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDistributionSystem.h"
#include "dialogs/settings/CMEPSettingsDialog_NewLoadClassification.h"
#include "dialogs/settings/CMEPSettingsDialog_NewVoltageDefinition.h"
#include "settings/ElectricalNames.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace electrical_definition_dialogs_tests {

using BreakerDialog = RVFC::RVUI::CMEPSettingsDialog_NewCircuitBreakerSize;
using FactorDialog = RVFC::RVUI::CMEPSettingsDialog_NewDemandFactor;
using ClassificationDialog = RVFC::RVUI::CMEPSettingsDialog_NewLoadClassification;
using VoltageDialog = RVFC::RVUI::CMEPSettingsDialog_NewVoltageDefinition;
using SystemDialog = RVFC::RVUI::CMEPSettingsDialog_NewDistributionSystem;

// Voltage indexes 1, 2 and 5 leave a gap, so a pull-down position and a stored index differ. The
// line-to-ground choices are none followed by these three, so choice 3 stores index 5.
const std::vector<VoltageDefinition> kVoltages{
    {1, "230 V", 230, 207, 253}, {2, "400 V", 400, 360, 440}, {5, "120 V", 120, 108, 132}};
// Factor positions likewise differ from indexes: a classification naming factor 4 shows choice 1.
const std::vector<DemandFactor> kFactors{{1, "Lighting", 100, 0}, {4, "Kitchen", 65, 0}};

class ElectricalDefinitionDialogsTest : public ModuleFixture {
protected:
    // Runs the dialog with the script, expecting the result unless it is -1;
    // the run as the host saw it.
    template <class Dialog>
    const StandIn::DialogRun& Run(Dialog& dialog, DialogScript script, int32_t expected = 1) {
        engine.Dialogs().Script(std::move(script));
        const int32_t result = dialog.RunDialog({});
        // Passing -1 leaves the result to the caller, which reads it from the returned run.
        // Refused steps are checked either way.
        if (expected != -1) {
            EXPECT_EQ(result, expected);
        }
        ExpectNoRefusedSteps(*engine.Dialogs().LastRun());
        return *engine.Dialogs().LastRun();
    }
    // Returns the number of alerts shown so far. Tests take it before a run and compare after,
    // which tells one alert per refusal apart from none.
    size_t Alerts() { return engine.Alerts().Entries().size(); }
};

}  // namespace electrical_definition_dialogs_tests

using namespace electrical_definition_dialogs_tests;

// Each case runs the three dialogs that take an issued counter: breaker size, demand factor and
// voltage. A new or duplicated row gets issued plus one whatever the table holds; for example, 7
// plus one is 8 even though the table's highest is 2. An edited row keeps its own index 2.
TEST_F(ElectricalDefinitionDialogsTest, ANewOrDuplicatedRowGetsAnIndexNoRowOfItsTableEverHadAndAnEditedOneKeepsIts) {
    // A table with indexes 1, 2 and 4: the lowest free index 3 may be the
    // index of a removed row that documents still name, so a new row takes
    // the one after the highest the table ever handed out.
    struct Case {
        const char* name;
        // A duplicate reaches the dialog just as a new row does, with no index, so it is numbered
        // the same way.
        int32_t rowIndex;  // -1 for a new or duplicated row
        std::vector<int32_t> table;
        // The highest index the table ever handed out, counting rows since removed; 0 when none
        // was issued.
        int32_t issued;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {"new among 1, 2, 4", -1, {1, 2, 4}, 4, 5},
        {"new in an empty table", -1, {}, 0, 1},
        {"new after the highest row was removed", -1, {1, 2}, 7, 8},
        {"duplicate", -1, {1, 2, 4}, 4, 5},
        {"edited", 2, {1, 2, 4}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CircuitBreakerSize> sizes;
        std::vector<DemandFactor> factors;
        std::vector<VoltageDefinition> voltages;
        for (const int32_t index : c.table) {
            sizes.push_back({index, 16});
            factors.push_back({index, "F", 100, 0});
            voltages.push_back({index, "V", 230, 207, 253});
        }
        BreakerDialog breaker({c.rowIndex, 16}, sizes, c.issued);
        Run(breaker, DialogScript().OK());
        EXPECT_EQ(breaker.GetCircuitBreakerSize().Index, c.expected);
        FactorDialog factor({c.rowIndex, "F", 100, 0}, factors, c.issued);
        Run(factor, DialogScript().OK());
        EXPECT_EQ(factor.GetDemandFactor().Index, c.expected);
        VoltageDialog voltage({c.rowIndex, "V", 230, 207, 253}, voltages, c.issued);
        Run(voltage, DialogScript().OK());
        EXPECT_EQ(voltage.GetVoltageDefinition().Index, c.expected);
    }
}

// These two dialogs take no issued counter, and a new row comes back with index -1.
TEST_F(ElectricalDefinitionDialogsTest, NewClassificationsAndDistributionSystemsComeBackWithoutAnIndex) {
    ClassificationDialog classification({}, kFactors);
    Run(classification, DialogScript().SetText(ClassificationDialog::kName, "Pumps").OK());
    EXPECT_EQ(classification.GetLoadClassification().Index, -1);
    SystemDialog system({}, kVoltages);
    Run(system, DialogScript().SetText(SystemDialog::kName, "230 V").OK());
    EXPECT_EQ(system.GetDistributionSystem().Index, -1);
}

// Only the name is at stake. A name of spaces is accepted, while an empty name, one with a
// semicolon or one with a line break is refused.
TEST_F(ElectricalDefinitionDialogsTest, OnlyAnEmptyNameOrOneThatWouldSplitItsLineIsRefused) {
    struct Case {
        TXString name;
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{"   ", true}, {"", false}, {"a;b", false}, {"two\nlines", false}}) {
        SCOPED_TRACE(c.name.str());
        const size_t alerts = Alerts();
        FactorDialog factor({}, {});
        // The script presses OK, then Cancel. An accepted name closes the dialog at OK with 1, and
        // the Cancel is never reached. A refused name keeps the dialog open, and Cancel closes it
        // with 2.
        Run(factor, DialogScript().SetText(FactorDialog::kName, c.name).OK().Cancel(), c.accepted ? 1 : 2);
        // The alert count is checked only after the factor dialog; the other three are judged by
        // their result alone.
        EXPECT_EQ(Alerts(), alerts + (c.accepted ? 0 : 1));
        VoltageDialog voltage({}, {});
        Run(voltage, DialogScript().SetText(VoltageDialog::kName, c.name).OK().Cancel(), c.accepted ? 1 : 2);
        ClassificationDialog classification({}, kFactors);
        Run(classification, DialogScript().SetText(ClassificationDialog::kName, c.name).OK().Cancel(),
            c.accepted ? 1 : 2);
        SystemDialog system({}, kVoltages);
        Run(system, DialogScript().SetText(SystemDialog::kName, c.name).OK().Cancel(), c.accepted ? 1 : 2);
    }
}

TEST_F(ElectricalDefinitionDialogsTest, ValuesAreCheckedWhereTheyMustBeAndAcceptedAsTypedElsewhere) {
    // A new demand factor starts at 100 percent and no additional load.
    FactorDialog fresh({}, {});
    // The defaults are read from the dialog as first shown, and the factor's caption carries its
    // unit as a percent.
    const StandIn::DialogRun& shown = Run(fresh, DialogScript().SetText(FactorDialog::kName, "Any").OK());
    EXPECT_DOUBLE_EQ(shown.shown.Find(FactorDialog::kFactor)->real, 100);
    EXPECT_DOUBLE_EQ(shown.shown.Find(FactorDialog::kAdditionalLoad)->real, 0);
    EXPECT_EQ(shown.shown.Find(FactorDialog::kFactorCaption)->text,
              TXString::LoadLocalized("MEPSettings", "DemandFactor") + " (%)");

    struct Case {
        const char* name;
        std::function<int32_t(DialogScript)> run;
        bool accepted;
    };
    // Each helper makes a case that builds a fresh dialog per run and returns its result. Run gets
    // -1, so the loop itself compares 1 for accepted and 2 for refused.
    const auto breaker = [this](double value) {
        return [this, value](DialogScript script) {
            BreakerDialog dialog({}, {});
            return Run(dialog, script.SetReal(BreakerDialog::kValue, value).OK().Cancel(), -1).result;
        };
    };
    const auto voltage = [this](double minimum, double value, double maximum) {
        return [=, this](DialogScript script) {
            VoltageDialog dialog({}, {});
            return Run(dialog,
                       script.SetText(VoltageDialog::kName, "V")
                           .SetReal(VoltageDialog::kMinimum, minimum)
                           .SetReal(VoltageDialog::kValue, value)
                           .SetReal(VoltageDialog::kMaximum, maximum)
                           .OK()
                           .Cancel(),
                       -1)
                .result;
        };
    };
    // A breaker size must be above zero, and fractions are allowed. A voltage must lie between its
    // minimum and maximum, both bounds included, so all three at zero pass.
    const std::vector<Case> cases{
        {"breaker of 0", breaker(0), false},
        {"breaker of -16", breaker(-16), false},
        {"breaker of 0.5", breaker(0.5), true},
        {"voltage below its minimum", voltage(207, 200, 253), false},
        {"voltage above its maximum", voltage(207, 260, 253), false},
        {"voltage equal to both bounds", voltage(230, 230, 230), true},
        {"voltage of all zeros", voltage(0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t alerts = Alerts();
        EXPECT_EQ(c.run(DialogScript()), c.accepted ? 1 : 2);
        // A refusal says why.
        EXPECT_EQ(Alerts(), alerts + (c.accepted ? 0 : 1));
    }
}

// The factor pull-down lists kFactors by name in order and selects factor 4 at position 1. When
// nothing is touched, the stored index and load type come back unchanged.
TEST_F(ElectricalDefinitionDialogsTest, AClassificationShowsItsFactorAndStoresNoneWhenNoFactorIsChosen) {
    const LoadClassification kitchen{3, LoadType::kPower, "Kitchen", 4};
    ClassificationDialog unchanged(kitchen, kFactors);
    const StandIn::DialogRun& run = Run(unchanged, DialogScript().OK());
    EXPECT_EQ(ChoiceTexts(run.shown, ClassificationDialog::kDemandFactor),
              (std::vector<TXString>{"Lighting", "Kitchen"}));
    EXPECT_EQ(run.shown.Find(ClassificationDialog::kDemandFactor)->selected, 1);
    EXPECT_EQ(ChoiceTexts(run.shown, ClassificationDialog::kLoadType),
              (std::vector<TXString>{"Power", "Lighting", "Other"}));
    EXPECT_EQ(unchanged.GetLoadClassification().DemandFactorIndex, 4);
    EXPECT_EQ(unchanged.GetLoadClassification().LoadType, LoadType::kPower);

    // Nothing chosen in either pull-down: no factor, and the type it had.
    ClassificationDialog cleared(kitchen, kFactors);
    // With neither pull-down chosen, the factor is stored as none (-1), while the load type keeps
    // the row's value.
    Run(cleared, DialogScript()
                     .Choose(ClassificationDialog::kDemandFactor, -1)
                     .Choose(ClassificationDialog::kLoadType, -1)
                     .OK());
    EXPECT_EQ(cleared.GetLoadClassification().DemandFactorIndex, -1);
    EXPECT_EQ(cleared.GetLoadClassification().LoadType, LoadType::kPower);
}

// Switching to three-phase offers wire counts 3 and 4 and the two three-phase configurations. With
// three wires, line-to-ground is set to none and disabled; choosing four wires enables it again.
// Ground choice 3 stores index 5 from kVoltages, and line choice 2 stores index 2.
TEST_F(ElectricalDefinitionDialogsTest, SwitchingToThreePhaseOffersItsWiresAndConfigurationsAndClearsTheGroundVoltage) {
    SystemDialog dialog({-1, "Mains", 0, 2, 1, 1, 3}, kVoltages);
    std::vector<TXString> wires, configurations;
    int32_t groundChosen = -1;
    bool groundEnabledWithThree = true, groundEnabledWithFour = false;
    Run(dialog,
        DialogScript()
            .SetText(SystemDialog::kName, "Mains")
            .Choose(SystemDialog::kPhase, 1)
            .Check([&](const DialogModel& d) {
                wires = ChoiceTexts(d, SystemDialog::kWires);
                configurations = ChoiceTexts(d, SystemDialog::kConfiguration);
                groundChosen = d.Find(SystemDialog::kLineToGround)->selected;
                groundEnabledWithThree = d.Find(SystemDialog::kLineToGround)->enabled;
            })
            .Choose(SystemDialog::kWires, 1)
            .Check([&](const DialogModel& d) { groundEnabledWithFour = d.Find(SystemDialog::kLineToGround)->enabled; })
            .Choose(SystemDialog::kLineToGround, 3)
            .Choose(SystemDialog::kLineToLine, 2)
            .OK());
    EXPECT_EQ(wires, (std::vector<TXString>{"3", "4"}));
    EXPECT_EQ(configurations, (std::vector<TXString>{GetPhaseConfigurationName(0), GetPhaseConfigurationName(1)}));
    EXPECT_EQ(groundChosen, 0) << "choice_None";
    EXPECT_FALSE(groundEnabledWithThree);
    EXPECT_TRUE(groundEnabledWithFour);
    const DistributionSystem stored = dialog.GetDistributionSystem();
    EXPECT_EQ(stored.Phase, 1);
    EXPECT_EQ(stored.NumWires, 4);
    EXPECT_EQ(stored.PhaseConfiguration, 0) << "a row that named none shows and stores wye";
    EXPECT_EQ(stored.LToG, 5);
    EXPECT_EQ(stored.LToL, 2);
}

// Each row is run straight through OK and must come back field for field, including -1 where the
// row leaves a configuration or voltage out. The line-to-line pull-down always starts with the
// none choice.
TEST_F(ElectricalDefinitionDialogsTest, ASystemConfirmedUnchangedComesBackAsItWent) {
    const std::vector<DistributionSystem> systems{
        {7, "Single three-wire", 0, -1, 2, 1, 3},
        {8, "Three four-wire", 1, 1, 2, 5, 4},
        {9, "Single two-wire", 0, -1, -1, 1, 2},
        {10, "Three three-wire", 1, 0, 2, -1, 3},
    };
    for (const DistributionSystem& system : systems) {
        SCOPED_TRACE(system.Name.str());
        SystemDialog dialog(system, kVoltages);
        const StandIn::DialogRun& run = Run(dialog, DialogScript().OK());
        const DistributionSystem back = dialog.GetDistributionSystem();
        EXPECT_EQ(back.Index, system.Index);
        EXPECT_EQ(back.Phase, system.Phase);
        EXPECT_EQ(back.PhaseConfiguration, system.PhaseConfiguration);
        EXPECT_EQ(back.NumWires, system.NumWires);
        EXPECT_EQ(back.LToL, system.LToL);
        EXPECT_EQ(back.LToG, system.LToG);
        EXPECT_EQ(ChoiceTexts(run.shown, SystemDialog::kLineToLine).front(),
                  TXString::LoadLocalized("Global", "choice_None"));
    }
}

TEST_F(ElectricalDefinitionDialogsTest, ASingleTwoWireSystemHasNoLineVoltageAndPullDownsLeftEmptyStoreValidValues) {
    // Two wires single-phase: the line-to-line voltage is cleared and cannot be chosen.
    SystemDialog twoWire({-1, "Single", 0, 2, 2, 1, 3}, kVoltages);
    bool lineEnabled = true;
    Run(twoWire, DialogScript()
                     .SetText(SystemDialog::kName, "Single")
                     .Choose(SystemDialog::kWires, 0)
                     .Check([&](const DialogModel& d) { lineEnabled = d.Find(SystemDialog::kLineToLine)->enabled; })
                     .OK());
    // Choosing two wires disables line-to-line and stores it as -1. The line-to-ground index 1
    // stays, and the configuration comes back as -1.
    EXPECT_FALSE(lineEnabled);
    EXPECT_EQ(twoWire.GetDistributionSystem().LToL, -1);
    EXPECT_EQ(twoWire.GetDistributionSystem().LToG, 1);
    EXPECT_EQ(twoWire.GetDistributionSystem().PhaseConfiguration, -1);

    // No phase, wire count, configuration or voltage chosen at all: the
    // row's phase, the phase's first wire count, wye, and no voltages.
    SystemDialog cleared({-1, "Three", 1, 1, 2, 1, 4}, kVoltages);
    Run(cleared, DialogScript()
                     .SetText(SystemDialog::kName, "Three")
                     .Choose(SystemDialog::kLineToLine, -1)
                     .Choose(SystemDialog::kLineToGround, -1)
                     .Choose(SystemDialog::kPhase, -1)
                     .Choose(SystemDialog::kWires, -1)
                     .Choose(SystemDialog::kConfiguration, -1)
                     .OK());
    // The phase stays 1 from the row, and the wires fall to 3, the first count three-phase offers,
    // though the row had 4. The configuration becomes 0, and both voltages -1.
    const DistributionSystem stored = cleared.GetDistributionSystem();
    EXPECT_EQ(stored.Phase, 1);
    EXPECT_EQ(stored.NumWires, 3);
    EXPECT_EQ(stored.PhaseConfiguration, 0);
    EXPECT_EQ(stored.LToL, -1);
    EXPECT_EQ(stored.LToG, -1);
}
