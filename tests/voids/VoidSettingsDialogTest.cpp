/*
 * Checks the void settings dialog by scripting it. Each script sets values, inspects the live
 * model and presses OK or Cancel, and Run returns 1 for OK and 2 for Cancel. The dialog edits the
 * document settings when the target is null and one void's settings otherwise. The tests compare
 * document dumps and the undo history to see what was stored. The last test calls the settings
 * check directly on a record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidSettingsChecks.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidSettings.h"

using namespace Norvaskel;
using RVFC::RVUI::CMEPSettingsDialog_ManageVoidSettings;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace void_settings_dialog_test {

using Dialog = CMEPSettingsDialog_ManageVoidSettings;

class VoidSettingsDialogTest : public ModuleFixture {
protected:
    // Queues the script with the engine's dialogs, then builds and runs the dialog for target.
    int32_t Run(RVHandle target, DialogScript script) {
        engine.Dialogs().Script(std::move(script));
        Dialog dialog(target);
        return dialog.RunDialog({});
    }
    RVHandle MakeVoid() {
        VoidProperties properties;
        properties.shape = 1;
        properties.netWidth = 200;
        properties.netHeight = 100;
        const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 0}, {400, 0, 0}}, false});
        const RVHandle made = RVFC::RVObjects::RVVoidObj::CreateVoid(path, nullptr, properties, {});
        engine.Parametrics().Drain();
        return made;
    }
    HostSDK& sdk = engine.SDK();
};

TEST_F(VoidSettingsDialogTest, ADocumentWithoutSettingsShowsTheDefaultsAndGetsItsStore) {
    ASSERT_EQ(sdk.FindObjectByName("VoidSettings"), nullptr);
    DialogModel seen;
    bool storeMade = false;
    Run(nullptr, DialogScript()
                     .Check([&](const DialogModel& model) {
                         seen = model;
                         storeMade = sdk.FindObjectByName("VoidSettings") != nullptr;
                     })
                     .Cancel());
    // Item IDs within each clearance array are consecutive, one per column, so kAroundRectangular
    // + 3 is the fourth column.
    for (int32_t id = Dialog::kAroundRectangular; id < Dialog::kAroundRectangular + 4; ++id)
        EXPECT_DOUBLE_EQ(seen.Find(id)->real, 50);
    EXPECT_DOUBLE_EQ(seen.Find(Dialog::kAroundCircular + 3)->real, 50);
    EXPECT_DOUBLE_EQ(seen.Find(Dialog::kMinDistanceBetween)->real, 100);
    EXPECT_DOUBLE_EQ(seen.Find(Dialog::kCircMinDiam)->real, 0);
    EXPECT_DOUBLE_EQ(seen.Find(Dialog::kCircMaxDiam)->real, 1000);
    EXPECT_DOUBLE_EQ(seen.Find(Dialog::kRoundingStep)->real, 25);
    EXPECT_TRUE(seen.Find(Dialog::kLockOnAccepting)->IsOn());
    EXPECT_EQ(seen.Find(Dialog::kAroundRectangular)->editKind, RVEditRealKind::kLength);
    // What nothing acts on yet says so; what sizes voids does not.
    const TXString unused = TXString::LoadLocalized("ProvisionForVoids", "Setting_NotYetUsed");
    for (int32_t label : {32, 34, 36}) EXPECT_NE(seen.Find(label)->text.str().find(unused.str()), std::string::npos);
    EXPECT_NE(seen.Find(Dialog::kLockOnAccepting)->text.str().find(unused.str()), std::string::npos);
    EXPECT_EQ(seen.Find(38)->text.str().find(unused.str()), std::string::npos);
    EXPECT_EQ(seen.Find(11)->text.str().find(unused.str()), std::string::npos);
    // Opening the dialog on a document without a store creates the VoidSettings object while the
    // dialog runs.
    EXPECT_TRUE(storeMade);
    EXPECT_EQ(sdk.FindObjectByName("VoidSettings"), nullptr) << "Cancel takes the new store away with its step";
}

TEST_F(VoidSettingsDialogTest, OkStoresTheEditedDocumentSettingsInOneStepAndCancelStoresNothing) {
    const VoidSettingsRecord before = LoadVoidSettings(nullptr);
    const std::string stored = doc().Dump();
    // Cancel after an edit returns 2 and leaves the dump identical.
    EXPECT_EQ(Run(nullptr, DialogScript().SetReal(Dialog::kAroundRectangular + 1, 80).Cancel()), 2);
    EXPECT_EQ(DocumentDifference(stored, doc().Dump()), "");

    // Counting undo steps before OK shows that the whole edit is recorded as exactly one step.
    const size_t steps = engine.Undo().History().size();
    EXPECT_EQ(Run(nullptr, DialogScript()
                               .SetReal(Dialog::kAroundRectangular + 1, 80)
                               .SetReal(Dialog::kAboveRectangular + 3, 0)
                               .SetReal(Dialog::kAroundCircular, 30)
                               .SetReal(Dialog::kRoundingStep, 0.5)
                               .SetState(Dialog::kLockOnAccepting, 0)
                               .OK()),
              1);
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Void Settings"));
    const VoidSettingsRecord after = LoadVoidSettings(nullptr);
    EXPECT_DOUBLE_EQ(after.aroundRectangular[1], 80);
    EXPECT_DOUBLE_EQ(after.aboveRectangular[3], 0);
    EXPECT_DOUBLE_EQ(after.aroundCircular[0], 30);
    EXPECT_DOUBLE_EQ(after.roundingStep, 0.5) << "stored as typed";
    EXPECT_FALSE(after.lockOnAccepting);
    // The identifier is not among the edited values, so OK keeps it.
    EXPECT_EQ(after.documentIdentifier, before.documentIdentifier);

    // Undoing that single step brings column 1 back to the default of 50.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_DOUBLE_EQ(LoadVoidSettings(nullptr).aroundRectangular[1], 50);
}

TEST_F(VoidSettingsDialogTest, OpenedForOneVoidOkWritesOnlyThatVoidsSettings) {
    const RVHandle v = MakeVoid();
    const VoidSettingsRecord document = LoadVoidSettings(nullptr);
    // Opened for a void, OK writes that void's settings and leaves the document's value unchanged.
    EXPECT_EQ(Run(v, DialogScript().SetReal(Dialog::kAroundRectangular, 120).OK()), 1);
    EXPECT_DOUBLE_EQ(LoadVoidSettings(v).aroundRectangular[0], 120);
    EXPECT_DOUBLE_EQ(LoadVoidSettings(nullptr).aroundRectangular[0], document.aroundRectangular[0]);
}

TEST_F(VoidSettingsDialogTest, OkRefusesWhatCannotBeStoredAndKeepsTheDialogOpen) {
    struct Case {
        int32_t item;
        double value;
        const char* alert;
    };
    // Each case breaks one rule: a negative clearance in any array, a negative minimum distance, a
    // minimum diameter of 1500 above the default maximum of 1000, a negative maximum diameter, or
    // a negative step.
    const Case cases[] = {
        {Dialog::kAroundRectangular + 2, -1, "Alert_NegativeClearance"},
        {Dialog::kAboveRectangular, -0.5, "Alert_NegativeClearance"},
        {Dialog::kAroundCircular + 3, -10, "Alert_NegativeClearance"},
        {Dialog::kMinDistanceBetween, -1, "Alert_NegativeDistance"},
        {Dialog::kCircMinDiam, 1500, "Alert_MinDiameterAboveMax"},
        {Dialog::kCircMaxDiam, -1, "Alert_NegativeDiameter"},
        {Dialog::kRoundingStep, -25, "Alert_NegativeRoundingStep"},
    };
    for (const Case& c : cases) {
        const std::string before = doc().Dump();
        engine.Alerts().Clear();
        bool stillOpen = false;
        // The script presses OK, checks that the dialog is still running, then cancels. A refused
        // OK must therefore alert, stay open and store nothing, and the result comes from the
        // Cancel.
        const int32_t result = Run(nullptr, DialogScript()
                                                .SetReal(c.item, c.value)
                                                .OK()
                                                .Check([&](const DialogModel& model) { stillOpen = model.running; })
                                                .Cancel());
        EXPECT_EQ(result, 2) << c.alert;
        EXPECT_TRUE(stillOpen) << c.alert;
        ASSERT_FALSE(engine.Alerts().Entries().empty()) << c.alert;
        EXPECT_EQ(engine.Alerts().Entries().back().message, TXString::LoadLocalized("ProvisionForVoids", c.alert));
        EXPECT_EQ(DocumentDifference(before, doc().Dump()), "") << c.alert;
    }
}

TEST(VoidSettingsChecksTest, AcceptsZeroesAndEqualDiametersAndRefusesNonNumbers) {
    VoidSettingsRecord settings;
    // Zero clearances, a zero step and a minimum diameter equal to the maximum are all accepted,
    // so the limits are not strict.
    settings.aroundRectangular = {0, 0, 0, 0};
    settings.circMinDiam = settings.circMaxDiam = 200;
    settings.roundingStep = 0;
    EXPECT_EQ(FirstVoidSettingsProblem(settings), nullptr);
    // A NaN clearance is refused and reported with the negative clearance alert.
    settings.aroundCircular[2] = std::nan("");
    EXPECT_STREQ(FirstVoidSettingsProblem(settings), "Alert_NegativeClearance");
}

}  // namespace void_settings_dialog_test
