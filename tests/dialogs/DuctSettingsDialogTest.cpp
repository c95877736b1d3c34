// The ducting settings dialog's own controls and its units tab, run through
// the "DuctingSettings" command.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/host/Units.h"
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "dialogs/settings/CPipingSettingsDialog.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using Duct = CDuctSettingsDialog;
using Frame = RVFC::RVUI::CMepSettingsDialog;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace duct_settings_dialog_tests {

// The units tab's item ids, grouped by quantity. Each group names members such as first, second,
// precision, preview, group and mark, which the tests below address.
constexpr auto& kUnits = RVFC::RVUI::kDuctUnitsTabIds;

class DuctSettingsDialogTest : public ModuleFixture {
protected:
    // The metric profile, so new settings formats come with every field.
    DuctSettingsDialogTest() { WriteDefaultProfile(0); }
    // Queues the script and opens the dialog through the DuctingSettings menu command, which must
    // be found and run. The returned run holds the dialog as shown and as closed, plus its result.
    const StandIn::DialogRun& Run(DialogScript script) {
        engine.Dialogs().Script(std::move(script));
        EXPECT_TRUE(engine.Menus().Run("DuctingSettings"));
        return *engine.Dialogs().LastRun();
    }
    // Writes settings inside its own undo step, as an earlier command would. A default-constructed
    // DuctSettings holds the stored values (the tests read them back the same way), the change is
    // applied to it, and Save must succeed before the scope ends the step.
    void Store(const std::function<void(DuctSettings&)>& change) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        DuctSettings settings;
        change(settings);
        ASSERT_TRUE(settings.Save());
    }
};

}  // namespace duct_settings_dialog_tests

using namespace duct_settings_dialog_tests;

// None of these fields is range-checked. An emptied separator, a zero ratio and a negative density
// are all kept exactly as typed, and one click on the diameter symbol leaves it off.
TEST_F(DuctSettingsDialogTest, SizeTextsRatioAndAirAreStoredAsTyped) {
    const StandIn::DialogRun& run = Run(DialogScript()
                                            .SetText(Duct::kRectPrefix, "[")
                                            .SetText(Duct::kRectSeparator, "")
                                            .SetText(Duct::kRoundSuffix, " dia")
                                            .SetReal(Duct::kMaxRatio, 0)
                                            .SetReal(Duct::kAirDensity, -1)
                                            .SetReal(Duct::kAirViscosity, 1.8e-5)
                                            .Click(Duct::kDiameterSymbol)
                                            .OK());
    ASSERT_EQ(run.result, 1);
    ExpectNoRefusedSteps(run);
    const DuctSettings stored;
    EXPECT_EQ(stored.RectDuctSizePrefix, TXString("["));
    EXPECT_EQ(stored.RectDuctSizeSeparator, TXString()) << "an emptied separator stays empty";
    EXPECT_EQ(stored.RoundDuctSizeSuffix, TXString(" dia"));
    EXPECT_DOUBLE_EQ(stored.MaxDimensionRatio, 0);
    EXPECT_DOUBLE_EQ(stored.AirDensity, -1);
    EXPECT_DOUBLE_EQ(stored.AirViscosity, 1.8e-5);
    EXPECT_FALSE(stored.ShowDiameterSymbol);
}

// Values written by Store must appear in the controls when the dialog opens, and Cancel leaves
// them untouched. The frame's family type list shows three columns here, and its verify-layout
// control is hidden.
TEST_F(DuctSettingsDialogTest, TheDialogShowsTheStoredValuesAndOnlyTheFramesFamilyTypeColumns) {
    Store([](DuctSettings& s) {
        s.RectDuctSizeSeparator = " by ";
        s.MaxDimensionRatio = 4;
        s.AirDensity = 1.1;
    });
    const StandIn::DialogRun& run = Run(DialogScript().Cancel());
    EXPECT_EQ(run.shown.Find(Duct::kRectSeparator)->text, TXString(" by "));
    EXPECT_DOUBLE_EQ(run.shown.Find(Duct::kMaxRatio)->real, 4);
    EXPECT_DOUBLE_EQ(run.shown.Find(Duct::kAirDensity)->real, 1.1);
    EXPECT_EQ(run.shown.Find(Frame::kFamilyTypes)->list.ColumnCount(), 3);
    EXPECT_FALSE(run.shown.Find(Frame::kVerifyLayout)->visible);
    // The size texts sit in the label group on the general tab; the air data
    // under the calculation methods.
    EXPECT_EQ(run.shown.Find(Duct::kLabelGroup)->container, Frame::kGeneralPane);
    EXPECT_EQ(run.shown.Find(Duct::kRectPrefix)->container, Duct::kLabelGroup);
    EXPECT_EQ(run.shown.Find(Duct::kAirDensityCaption)->reference, Frame::kCalculationMethods);
    EXPECT_EQ(run.shown.Find(Frame::kFittingLinesGroup)->reference, Duct::kLabelGroup);
}

// Each unit pull-down lists its full table and selects the stored code by position; flow volume
// code 6, for example, is choice 6 of 8. The pressure group's first pull-down holds Unit_Pressure
// and its second the pressure drop length. Previews must equal the mark functions' output for the
// stored codes.
TEST_F(DuctSettingsDialogTest, EachUnitPullDownListsItsWholeTableAndShowsTheStoredCode) {
    Store([](DuctSettings& s) {
        s.Unit_Flow_Volume = 6;
        s.Unit_Flow_Time = 1;
        s.Unit_Velocity_Length = 2;
        s.Unit_Velocity_Time = 0;
        s.Unit_Pressure = 3;
        s.Unit_PressureDrop_Length = 9;
        s.UnitPrecision_Flow = 10;
        s.UnitPrecision_Velocity = 0;
        s.UnitPrecision_Pressure = 4;
    });
    const StandIn::DialogRun& run = Run(DialogScript().Cancel());
    struct Case {
        int32_t item;
        size_t count;
        int32_t chosen;
    };
    for (const Case& c : std::vector<Case>{{kUnits.flow.first, 8, 6},
                                           {kUnits.flow.second, 3, 1},
                                           {kUnits.flow.precision, 11, 10},
                                           {kUnits.velocity.first, 10, 2},
                                           {kUnits.velocity.second, 3, 0},
                                           {kUnits.velocity.precision, 11, 0},
                                           {kUnits.pressureDrop.first, 4, 3},
                                           {kUnits.pressureDrop.second, 10, 9},
                                           {kUnits.pressureDrop.precision, 11, 4}}) {
        SCOPED_TRACE(c.item);
        const StandIn::DialogItem& menu = *run.shown.Find(c.item);
        EXPECT_EQ(menu.choices.size(), c.count);
        EXPECT_EQ(menu.selected, c.chosen);
    }
    EXPECT_EQ(run.shown.Find(kUnits.flow.preview)->text, GetFlowUnitMark(6, 1));
    EXPECT_EQ(run.shown.Find(kUnits.velocity.preview)->text, GetVelocityUnitMark(2, 0));
    EXPECT_EQ(run.shown.Find(kUnits.pressureDrop.preview)->text, GetPressureUnitMark(3));
    EXPECT_EQ(run.shown.Find(kUnits.flow.group)->container, Frame::kUnitsPane);
    EXPECT_EQ(run.shown.Find(kUnits.pressureDrop.group)->reference, kUnits.flow.group);
}

// Each preview changes as soon as a pull-down changes, before OK, and all edits are stored on OK.
// Changing only the flow time leaves the stored volume at 7. The flow mark, stored on, is turned
// off by one click.
TEST_F(DuctSettingsDialogTest, AUnitChangeShowsAtOnceAndIsStoredOnOk) {
    Store([](DuctSettings& s) {
        s.Unit_Flow_Volume = 7;
        s.Unit_Flow_Time = 2;
        s.Unit_Pressure = 0;
        s.Unit_PressureDrop_Length = 8;
        s.ShowUnitMark_Flow = true;
    });
    TXString flowPreview, pressurePreviewAfterLength;
    const StandIn::DialogRun& run =
        Run(DialogScript()
                .Choose(kUnits.flow.second, 1)
                .Check([&](const DialogModel& d) { flowPreview = d.Find(kUnits.flow.preview)->text; })
                .Choose(kUnits.pressureDrop.second, 2)
                .Check([&](const DialogModel& d) {
                    pressurePreviewAfterLength = d.Find(kUnits.pressureDrop.preview)->text;
                })
                .Choose(kUnits.velocity.precision, 3)
                .Click(kUnits.flow.mark)
                .OK());
    ASSERT_EQ(run.result, 1);
    ExpectNoRefusedSteps(run);
    EXPECT_EQ(flowPreview, GetFlowUnitMark(7, 1)) << "hour became minute";
    EXPECT_EQ(pressurePreviewAfterLength, GetPressureUnitMark(0)) << "the length does not enter the preview";
    const DuctSettings stored;
    EXPECT_EQ(stored.Unit_Flow_Time, 1);
    EXPECT_EQ(stored.Unit_PressureDrop_Length, 2);
    EXPECT_EQ(stored.UnitPrecision_Velocity, 3);
    EXPECT_FALSE(stored.ShowUnitMark_Flow);
    EXPECT_EQ(stored.Unit_Flow_Volume, 7);
}

// A pull-down set to no choice (-1) closes with -1 still selected, yet the stored code stays what
// it was.
TEST_F(DuctSettingsDialogTest, APullDownLeftWithoutAChoiceKeepsItsStoredCode) {
    Store([](DuctSettings& s) {
        s.Unit_Pressure = 2;
        s.UnitPrecision_Flow = 5;
    });
    const StandIn::DialogRun& run =
        Run(DialogScript().Choose(kUnits.pressureDrop.first, -1).Choose(kUnits.flow.precision, -1).OK());
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(run.closed.Find(kUnits.pressureDrop.first)->selected, -1);
    const DuctSettings stored;
    EXPECT_EQ(stored.Unit_Pressure, 2);
    EXPECT_EQ(stored.UnitPrecision_Flow, 5);
}

// One label is placed first. Each case clears the journal, runs the dialog with its edits and
// counts regenerations of that label. Edits to what labels print cause exactly one regeneration,
// even when two are made together; the air density or no edit causes none.
TEST_F(DuctSettingsDialogTest, LabelsAreRegeneratedOnceWhenWhatTheyPrintChangedAndNotOtherwise) {
    const StandIn::ObjectId label = doc().FromHandle(gSDK->CreateParametricAtPoint("NK_MEPLabel", 0, 0, 0, 0));
    struct Case {
        const char* name;
        std::function<void(DialogScript&)> edit;
        size_t regenerations;
    };
    const std::vector<Case> cases{
        {"nothing", [](DialogScript&) {}, 0},
        {"a size text and a unit",
         [](DialogScript& s) { s.SetText(Duct::kRectSuffix, "mm").Choose(kUnits.flow.second, 0); }, 1},
        {"the diameter symbol", [](DialogScript& s) { s.Click(Duct::kDiameterSymbol); }, 1},
        {"a precision", [](DialogScript& s) { s.Choose(kUnits.pressureDrop.precision, 2); }, 1},
        {"the air density", [](DialogScript& s) { s.SetReal(Duct::kAirDensity, 1.3); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Journal().Regenerations().clear();
        DialogScript script;
        c.edit(script);
        ASSERT_EQ(Run(script.OK()).result, 1);
        // Counting only this label's id ignores regenerations of any other object.
        EXPECT_EQ(std::count(engine.Journal().Regenerations().begin(), engine.Journal().Regenerations().end(), label),
                  static_cast<std::ptrdiff_t>(c.regenerations));
    }
}

// The piping command shows a temperature group: two units, eleven precisions and a trimmed
// preview, with the pressure drop group placed after it. Unit choice 1 is stored on OK.
TEST_F(DuctSettingsDialogTest, PipingHasATemperatureGroupOfTwoUnits) {
    engine.Dialogs().Script(DialogScript().Choose(RVFC::RVUI::kPipingUnitsTabIds.temperature.first, 1).OK());
    ASSERT_TRUE(engine.Menus().Run("PipingSettings"));
    const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
    ASSERT_EQ(run.result, 1);
    const auto& ids = RVFC::RVUI::kPipingUnitsTabIds;
    EXPECT_EQ(run.shown.Find(ids.temperature.first)->choices.size(), 2u);
    EXPECT_EQ(run.shown.Find(ids.temperature.precision)->choices.size(), 11u);
    EXPECT_EQ(run.closed.Find(ids.temperature.preview)->text, GetTrimmedTemperatureUnitMark(1));
    EXPECT_EQ(run.shown.Find(ids.pressureDrop.group)->reference, ids.temperature.group);
    EXPECT_EQ(PipingSettings().Unit_Temperature, 1);
}
