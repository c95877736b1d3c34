// The host's rule for pull-downs in the headless dialogs, and the symbol
// display, played through HostSDK as the module drives them.
#include <gtest/gtest.h>

#include <vector>

#include "Engine.h"
#include "HostSDK.h"

using namespace StandIn;
using Kind = RVDialogItemKind;

namespace pull_down_rule_tests {

// Hands back the item number for OK and Cancel, and 0 for any other item.
int32_t AnswerOkAndCancel(int32_t, int32_t item, intptr_t, void*) {
    return item == RVDialogEvent::kOK || item == RVDialogEvent::kCancel ? item : 0;
}

class PullDownRuleTest : public ::testing::Test {
protected:
    // Creates the dialog through the host callback, which writes the new dialog's id back into the
    // block. A pull-down is then added at item 3 and starts empty.
    PullDownRuleTest() {
        const TXString title = "Test", ok = "OK", cancel = "Cancel";
        HostCallback::CreateDialogBlock block{&title, &ok, &cancel, false, false, false};
        engine.Callback()->Call(HostCallback::kCreateDialog, &block);
        dialog = block.dialog;
        RVDialogItemDesc desc;
        desc.item = kMenu;
        desc.kind = Kind::PullDownMenu;
        sdk.CreateDialogItem(dialog, desc);
    }
    void Add(std::initializer_list<const char*> texts) {
        // A position of -1 appends each text at the end.
        for (const char* text : texts) sdk.AddMenuItem(dialog, kMenu, text, -1, 0);
    }
    int32_t Selected() { return sdk.GetSelectedMenuItem(dialog, kMenu); }

    static constexpr int32_t kMenu = 3;
    Engine engine;
    HostSDK& sdk = engine.SDK();
    int32_t dialog = 0;
};

}  // namespace pull_down_rule_tests

using namespace pull_down_rule_tests;

// A pull-down with choices reports item 0 until another is chosen. The chosen item follows its
// entry when items are inserted before it. Clearing all items drops the choice to -1.
TEST_F(PullDownRuleTest, APullDownWithChoicesAlwaysReportsOneTheFirstUnlessAnotherWasChosen) {
    EXPECT_EQ(Selected(), -1) << "nothing to choose from";
    // On an empty pull-down, -1 is accepted because there is no choice to drop.
    EXPECT_TRUE(sdk.SelectMenuItem(dialog, kMenu, -1)) << "an empty pull-down has no choice to drop";
    Add({"Pa", "bar"});
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(sdk.SelectMenuItem(dialog, kMenu, 1));
    Add({"psi"});
    EXPECT_EQ(Selected(), 1);
    // Only the user leaves a pull-down with choices without one.
    EXPECT_FALSE(sdk.SelectMenuItem(dialog, kMenu, -1));
    // Index 3 is past the three items, so it is refused and the choice stays at 1.
    EXPECT_FALSE(sdk.SelectMenuItem(dialog, kMenu, 3));
    EXPECT_EQ(Selected(), 1);
    // Inserting "atm" at position 0 shifts "bar" from 1 to 2, and the choice moves with it.
    sdk.AddMenuItem(dialog, kMenu, "atm", 0, 0);
    EXPECT_EQ(Selected(), 2) << "the choice moves with its item";
    sdk.DeleteAllMenuItems(dialog, kMenu);
    EXPECT_EQ(Selected(), -1);
    Add({"mm"});
    EXPECT_EQ(Selected(), 0);
}

// The script's Choose -1 clears the choice. Adding "psi" then leaves it at -1 rather than
// reselecting item 0. Choosing 2 works, and -2 is refused and logged on the run.
TEST_F(PullDownRuleTest, OnlyTheScriptClearsTheChoiceAndItStaysClearedUntilSomethingIsChosen) {
    Add({"Pa", "bar"});
    int32_t cleared = 0, afterAdding = 0, afterChoosing = -1;
    engine.Dialogs().Script(DialogScript()
                                .Choose(kMenu, -1)
                                .Check([&](const DialogModel& d) { cleared = d.Find(kMenu)->selected; })
                                .Check([&](const DialogModel&) {
                                    sdk.AddMenuItem(dialog, kMenu, "psi", -1, 0);
                                    afterAdding = Selected();
                                })
                                .Choose(kMenu, 2)
                                .Check([&](const DialogModel& d) { afterChoosing = d.Find(kMenu)->selected; })
                                .Choose(kMenu, -2)
                                .OK());
    // The script answers OK at its end, and the handler passes that item back as the run's result.
    EXPECT_EQ(sdk.RunModalDialog(dialog, &AnswerOkAndCancel, nullptr), RVDialogEvent::kOK);
    EXPECT_EQ(cleared, -1);
    EXPECT_EQ(afterAdding, -1);
    EXPECT_EQ(afterChoosing, 2);
    EXPECT_EQ(engine.Dialogs().LastRun()->refused, std::vector<std::string>{"Choose 3 -2: no such choice"});
}

// A class popup starts on index 0, and its text is the document's first class name.
TEST_F(PullDownRuleTest, AClassPopupReportsItsFirstClassFromTheStart) {
    RVDialogItemDesc desc;
    desc.item = 4;
    desc.kind = Kind::ClassPopup;
    ASSERT_TRUE(sdk.CreateDialogItem(dialog, desc));
    EXPECT_EQ(sdk.GetSelectedMenuItem(dialog, 4), 0);
    EXPECT_EQ(sdk.GetItemText(dialog, 4), engine.GetDocument().ClassName(0));
}

TEST_F(PullDownRuleTest, ASymbolDisplayShowsSomethingOnlyWhileItsDefinitionExists) {
    Document& doc = engine.GetDocument();
    doc.Create(RVObjectType::kSymbolDefinition, doc.Root(), "Valve");
    RVDialogItemDesc desc;
    desc.item = 5;
    desc.kind = Kind::SymbolDisplay;
    desc.width = 150;
    desc.height = 150;
    ASSERT_TRUE(sdk.CreateDialogItem(dialog, desc));
    struct Case {
        const char* name;
        int32_t state;
    };
    // A name matching the definition gives state 1 regardless of case. An unknown name or an empty
    // name gives 0. The text reads back as set in every case.
    for (const Case& c : std::vector<Case>{{"Valve", 1}, {"valve", 1}, {"Damper", 0}, {"", 0}}) {
        SCOPED_TRACE(c.name);
        sdk.SetItemText(dialog, 5, c.name);
        EXPECT_EQ(sdk.GetItemText(dialog, 5), TXString(c.name));
        EXPECT_EQ(sdk.GetItemState(dialog, 5), c.state);
    }
}
