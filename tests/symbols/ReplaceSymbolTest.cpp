/*
 * Tests the "ReplaceSymbol" menu command by running it against scripted dialogs and then reading
 * back the document, alerts, undo history and saved settings. The fixture builds four symbol
 * definitions, each holding one line, and a second design layer. Instance places and selects
 * instances, because the command works only on the selection. Run queues the replace-dialog script
 * first and the symbol-chooser script second, since the chooser opens from inside the replace
 * dialog, and then runs the menu item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "Symbols.h"
#include "objects/symbols/CReplaceSymbolDialog.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/CChooseResourceDialog.h"

using RVFC::RVUI::CChooseResourceDialog;
using StandIn::DialogModel;
using StandIn::DialogScript;
using StandIn::ObjectId;
using Item = CReplaceSymbolDialog::Item;

namespace replace_symbol_tests {

// Saved-settings category that Saved reads from and that the last test writes into; it must match
// the category the dialog stores its options under.
constexpr const char* kCategory = "Norvaskel/ReplaceSymbolDialog";

// Definitions A, B, b2 ("b" would be B), C and the replacement "New", and a
// second layer "Upper".
class ReplaceSymbolTest : public ModuleFixture {
protected:
    // Definitions are pushed in the order A, B, C, New, so the tests reach New as definitions[3]
    // and C as definitions[2].
    ReplaceSymbolTest() {
        for (const char* name : {"A", "B", "C", "New"}) {
            const ObjectId definition = StandIn::CreateSymbolDefinition(doc(), name);
            // Each definition gets one line so that it has some geometry to draw.
            gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {10, 0}), handle(definition));
            definitions.push_back(definition);
        }
        // Kept as a handle because the tests pass it directly to AddObjectToContainer and
        // SymbolsOn.
        upper = handle(StandIn::CreateLayer(doc(), "Upper", RVLayerType::kDesign));
    }

    // With no layer, the instance goes into the active layer. Otherwise the handle is resolved
    // back to its ObjectId, because CreateSymbolInstance takes ids.
    RVHandle Instance(size_t definition, const RVPoint3D& at, double rotation = 0, RVHandle layer = nullptr) {
        const ObjectId container = layer ? engine.Resolve(layer) : doc().ActiveLayer();
        const RVHandle made =
            handle(StandIn::CreateSymbolInstance(doc(), definitions[definition], container, at, rotation));
        // Selection is required: the command lists only selected instances, in the order they were
        // selected.
        gSDK->SetObjectSelected(made, 1);
        return made;
    }

    // Runs the command; `dialog` plays in the replace dialog, `chooser` in
    // the symbol chooser when the dialog opens it.
    void Run(DialogScript dialog, const char* chosen = nullptr) {
        engine.Dialogs().Script(std::move(dialog));
        // Without a chosen name no chooser script is queued, so a chooser that opens runs
        // unscripted and ends cancelled, as TheChooserOpensOnTheFirstRowsSymbol relies on.
        if (chosen) engine.Dialogs().Script(DialogScript().ChooseText(CChooseResourceDialog::kBrowser, chosen).OK());
        engine.Menus().Run("ReplaceSymbol");
        // Clearing drops any script no dialog consumed, such as a chooser script when the dialog
        // was cancelled early, so that it cannot play in a later Run of the same test.
        engine.Dialogs().ClearScripts();
    }

    // Returns the first recorded run titled "Replace Symbol", or null if the dialog never opened.
    const StandIn::DialogRun* ReplaceRun() {
        for (const StandIn::DialogRun& run : engine.Dialogs().Runs())
            if (run.title == "Replace Symbol") return &run;
        return nullptr;
    }

    // Returns the stored text exactly as saved, so booleans come back as "TRUE" or "FALSE" and
    // widths as digits.
    TXString Saved(const char* key) {
        TXString value;
        gSDK->ReadSavedSetting(kCategory, key, value);
        return value;
    }

    // Walks only the layer's direct members in layer order; the tests depend on that order to pair
    // each replacement with the instance it came from.
    std::vector<RVHandle> SymbolsOn(RVHandle layer, ObjectId definition) {
        std::vector<RVHandle> found;
        for (RVHandle m = gSDK->GetFirstMemberObject(layer); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetSymbolDefinition(m) == handle(definition)) found.push_back(m);
        return found;
    }

    // The item must exist in the dialog model, because the result of Find is dereferenced
    // directly.
    static bool Enabled(const DialogModel& d, int32_t item) { return d.Find(item)->enabled; }

    std::vector<ObjectId> definitions;
    RVHandle upper = nullptr;
};

// The script is queued but never consumed, because no dialog opens; Run's ClearScripts discards
// it.
TEST_F(ReplaceSymbolTest, WithNothingSelectedItWarnsAndOpensNoDialog) {
    Run(DialogScript().OK());
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().kind, StandIn::AlertLog::Kind::Error);
}

// The selection holds a plain line and a group that contains a symbol, so nothing selected at top
// level is a symbol.
TEST_F(ReplaceSymbolTest, WithoutSymbolsSelectedTheListIsEmptyAndOkStaysOff) {
    gSDK->SetObjectSelected(gSDK->CreateLine2D({0, 0}, {5, 5}), 1);
    // A symbol inside a selected group is not listed.
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->AddObjectToContainer(
        handle(StandIn::CreateSymbolInstance(doc(), definitions[0], doc().ActiveLayer(), {0, 0, 0}, 0)), group);
    gSDK->SetObjectSelected(group, 1);
    bool okOn = true;
    Run(DialogScript().Check([&](const DialogModel& d) {
        okOn = Enabled(d, 1);
        EXPECT_EQ(d.Find(Item::kList)->list.RowCount(), 0);
    }));
    EXPECT_FALSE(okOn);
}

TEST_F(ReplaceSymbolTest, RowsAlternateColourAtEachChangeOfSymbolIgnoringCase) {
    const ObjectId lowerB = StandIn::CreateSymbolDefinition(doc(), "b2");
    doc().Rename(lowerB, "b");  // taken: "b" is "B" ignoring case, so it stays "b2"
    // Selects instances of A, A and B, in that order.
    for (size_t d : {0U, 0U, 1U}) Instance(d, {0, 0, 0});
    // A second B instance at a different position is selected right after the first B, so two B
    // rows sit next to each other.
    const RVHandle sameAsB =
        handle(StandIn::CreateSymbolInstance(doc(), definitions[1], doc().ActiveLayer(), {1, 0, 0}, 0));
    gSDK->SetObjectSelected(sameAsB, 1);
    // Rows then read A, A, B, B, C. The colour changes at each new symbol: the A pair takes the
    // first value, the B pair 0, and C takes the first value again.
    Instance(2, {0, 0, 0});
    std::vector<int64_t> colours;
    Run(DialogScript().Check([&](const DialogModel& d) {
        const StandIn::ListBrowserModel& list = d.Find(Item::kList)->list;
        for (int32_t row = 0; row < list.RowCount(); ++row)
            colours.push_back(list.CellOption(row, 0, RVListCellOption::kTextColor));
    }));
    EXPECT_EQ(colours, (std::vector<int64_t>{0x808080, 0x808080, 0, 0, 0x808080}));
}

TEST_F(ReplaceSymbolTest, LeftOutRowsAreDeselectedAndUntouchedWhileTheRestIsReplacedInPlace) {
    std::vector<RVHandle> old;
    // The loop uses i % 3, so definitions are A, B, C, A, B. Instances sit at x = 0, 100, 200,
    // 300, 400 and are rotated 0, 15, 30, 45 and 60 degrees.
    for (int i = 0; i < 5; ++i) old.push_back(Instance(static_cast<size_t>(i % 3), {100.0 * i, 50, 0}, 15.0 * i));
    gSDK->SetObjectClassId(old[2], gSDK->CreateClass("Valves"));
    gSDK->SetObjectName(old[0], "First");
    // Moves old[4] to "Upper", so its replacement must land on that layer rather than the active
    // one.
    gSDK->AddObjectToContainer(old[4], upper);
    RVTransformMatrix placements[5];
    // Matrices are captured before the run because the originals are deleted by it.
    for (int i = 0; i < 5; ++i) gSDK->GetObjectMatrix(old[static_cast<size_t>(i)], placements[i]);

    bool okBeforeChoice = true;
    bool deselectOff = false;
    // Before a symbol is chosen, OK stays off; Deselect stays off while no row is selected.
    // Removing rows 1 and 3 leaves old[0], old[2] and old[4] to be replaced.
    Run(DialogScript()
            .Check([&](const DialogModel& d) {
                okBeforeChoice = Enabled(d, 1);
                deselectOff = !Enabled(d, Item::kDeselect);
            })
            .SelectRows(Item::kList, {1, 3})
            .Click(Item::kDeselect)
            .Check([](const DialogModel& d) { EXPECT_EQ(d.Find(Item::kList)->list.RowCount(), 3); })
            .Click(Item::kChooseSymbol)
            .Check([](const DialogModel& d) { EXPECT_TRUE(d.Find(1)->enabled); })
            .OK(),
        "New");
    EXPECT_FALSE(okBeforeChoice);
    EXPECT_TRUE(deselectOff);
    for (size_t left : {1U, 3U}) {
        EXPECT_EQ(gSDK->GetObjectTypeCode(old[left]), RVObjectType::kSymbol) << left;
        EXPECT_FALSE(gSDK->IsObjectSelected(old[left])) << left;
    }
    // A type code of 0 is how these checks detect that the old instance no longer exists.
    for (size_t gone : {0U, 2U, 4U}) EXPECT_EQ(gSDK->GetObjectTypeCode(old[gone]), 0) << gone;

    const std::vector<RVHandle> ground = SymbolsOn(gSDK->GetActiveLayer(), definitions[3]);
    const std::vector<RVHandle> above = SymbolsOn(upper, definitions[3]);
    ASSERT_EQ(ground.size(), 2U);
    ASSERT_EQ(above.size(), 1U);
    // The ground replacements, in layer order, stand for old[0] and old[2], and the upper one for
    // old[4]; placedFrom maps each of them back to its captured matrix.
    const RVHandle replacements[] = {ground[0], ground[1], above[0]};
    const int placedFrom[] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        RVTransformMatrix at;
        gSDK->GetObjectMatrix(replacements[i], at);
        EXPECT_EQ(at.offset, placements[placedFrom[i]].offset);
        EXPECT_EQ(at.row1, placements[placedFrom[i]].row1);
        EXPECT_FALSE(gSDK->IsObjectSelected(replacements[i]));
    }
    // The name carries over from old[0]; old[2] had no name, so its replacement has none. Its
    // class "Valves" carries over.
    EXPECT_EQ(gSDK->GetObjectName(ground[0]), "First");
    EXPECT_EQ(gSDK->GetObjectName(ground[1]), "");
    EXPECT_EQ(gSDK->GetClassName(gSDK->GetObjectClassId(ground[1])), "Valves");
    EXPECT_EQ(engine.Undo().History().back().name, "Replace symbols");
}

// One instance carries a "Maker" record and the other has class "Kept". The first case keeps
// records off and the original classes. The second merges records and sets every replacement to
// "Kept".
TEST_F(ReplaceSymbolTest, RecordsComeAlongOnlyWhenAskedAndTheNewClassTakesEveryone) {
    const RVHandle format = gSDK->CreateRecordFormat("Maker");
    gSDK->AddFieldText(format, "Name", RVFieldType::kText, "");
    struct Case {
        bool merge;
        bool changeClass;
    };
    // Each pass builds fresh instances of A and B and replaces both with C.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        const RVHandle first = Instance(0, {0, 0, 0});
        const RVHandle second = Instance(1, {10, 0, 0});
        gSDK->SetObjectClassId(second, gSDK->CreateClass("Kept"));
        ASSERT_TRUE(RVFC::RVObjects::RVRecordObj(gSDK->CreateRecord(format, first)).SetFieldText("Name", "Acme"));
        DialogScript script;
        script.Click(c.merge ? Item::kMergeRecords : Item::kNoRecords)
            .Click(c.changeClass ? Item::kNewClass : Item::kOriginalClass);
        if (c.changeClass) script.ChooseText(Item::kClassPopup, "Kept");
        Run(script.Click(Item::kChooseSymbol).OK(), "C");
        const std::vector<RVHandle> made = SymbolsOn(gSDK->GetActiveLayer(), definitions[2]);
        ASSERT_EQ(made.size(), 2U);
        const RVHandle record = RVFC::RVObjects::RVObject(made[0]).FindAttachedRecord("Maker");
        EXPECT_EQ(record != nullptr, c.merge);
        if (record) {
            EXPECT_EQ(RVFC::RVObjects::RVRecordObj(record).GetFieldText("Name"), "Acme");
        }
        // With the original class kept, made[0] stays in the default class "None". made[1] shows
        // "Kept" in both cases: in the first it kept its own class, in the second it was given the
        // new class.
        EXPECT_EQ(gSDK->GetClassName(gSDK->GetObjectClassId(made[0])), c.changeClass ? "Kept" : "None");
        EXPECT_EQ(gSDK->GetClassName(gSDK->GetObjectClassId(made[1])), "Kept");
        // The replacements are deleted so that the next pass's SymbolsOn again finds exactly the
        // two it made.
        for (RVHandle each : made) gSDK->DeleteObject(each, 1);
    }
}

// Replacing two instances and undoing once must reproduce the earlier dump exactly, so all of the
// replacements form a single undo step.
TEST_F(ReplaceSymbolTest, OneUndoBringsBackEveryReplacedInstance) {
    Instance(0, {0, 0, 0});
    Instance(1, {40, 0, 0}, 90);
    const std::string before = doc().Dump();
    Run(DialogScript().Click(Item::kChooseSymbol).OK(), "New");
    ASSERT_EQ(SymbolsOn(gSDK->GetActiveLayer(), definitions[3]).size(), 2U);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

TEST_F(ReplaceSymbolTest, ASymbolGoneSinceItWasChosenReplacesNothingAndSaysSo) {
    const RVHandle old = Instance(0, {0, 0, 0});
    // The Check runs after the chooser picked "New" and deletes that definition before OK, so OK
    // finds the chosen symbol gone.
    Run(DialogScript()
            .Click(Item::kChooseSymbol)
            .Check([this](const DialogModel&) { doc().Remove(definitions[3]); })
            .OK()
            .Cancel(),
        "New");
    // The original instance must survive untouched, and the last alert must be the localized
    // "symbol missing" message.
    EXPECT_EQ(gSDK->GetObjectTypeCode(old), RVObjectType::kSymbol);
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("ReplaceSymbol", "Alert_SymbolMissing"));
}

TEST_F(ReplaceSymbolTest, TheChooserOpensOnTheFirstRowsSymbol) {
    // C is selected before A, so the first row is C and the chooser must open with C preselected.
    Instance(2, {0, 0, 0});
    Instance(0, {0, 0, 0});
    Run(DialogScript().Click(Item::kChooseSymbol).Cancel());
    ASSERT_GE(engine.Dialogs().Runs().size(), 1U);
    // The chooser ran first to its end, with no script: cancelled.
    const StandIn::DialogRun& chooser = engine.Dialogs().Runs().front();
    const auto& browser = *chooser.shown.Find(CChooseResourceDialog::kBrowser);
    ASSERT_GE(browser.selected, 0);
    EXPECT_EQ(browser.choices[static_cast<size_t>(browser.selected)].text, "C");
}

// The first run records the default states and column widths, then flips two options and cancels.
// The settings are still written on cancel.
TEST_F(ReplaceSymbolTest, TheOptionsStartFromTheirDefaultsAndAreRememberedAfterCancel) {
    Instance(0, {0, 0, 0});
    std::vector<int32_t> states;
    Run(DialogScript()
            .Check([&](const DialogModel& d) {
                for (int32_t item : {Item::kMergeRecords, Item::kDropSelection, Item::kOriginalClass})
                    states.push_back(d.Find(item)->state);
                for (int32_t column = 0; column < 3; ++column)
                    EXPECT_EQ(d.Find(Item::kList)->list.GetColumn(column)->width, 175);
                EXPECT_FALSE(d.Find(Item::kClassPopup)->enabled);
            })
            .Click(Item::kNoRecords)
            .Click(Item::kKeepSelection)
            .Cancel());
    // Defaults are: merge records, drop selection, original class, all set to 1. The class popup
    // stays disabled until a new class is chosen.
    EXPECT_EQ(states, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(Saved("MergeRecords"), "FALSE");
    EXPECT_EQ(Saved("KeepSelection"), "TRUE");
    EXPECT_EQ(Saved("ChangeClass"), "FALSE");
    EXPECT_EQ(Saved("NewClassName"), "");
    EXPECT_EQ(Saved("LB_COL1_WIDTH"), "175");

    // The next run starts where the user left it; a stored text other than
    // exactly "TRUE" is false.
    gSDK->WriteSavedSetting(kCategory, "KeepSelection", "true");
    states.clear();
    Run(DialogScript().Check([&](const DialogModel& d) {
        for (int32_t item : {Item::kNoRecords, Item::kDropSelection}) states.push_back(d.Find(item)->state);
    }));
    // The second run sees NoRecords still set from the first run, and DropSelection set because
    // "true" is not "TRUE".
    EXPECT_EQ(states, (std::vector<int32_t>{1, 1}));
}

}  // namespace replace_symbol_tests
