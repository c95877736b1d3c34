/*
 * Tests the dialog that lists, adds, edits and removes a void's comments. The fixture sets the
 * current identity to "alice" and makes one void with creation comments turned off, so each test
 * begins with only the comments it adds. Nested comment dialogs take the next queued script, so a
 * test queues the list dialog's script first and the comment editor's script after it. The checks
 * cover row order, owner-dependent buttons, immediate writing of changes, kept dates and status,
 * and the owner list.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidExchange.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidComments.h"

namespace void_comments_dialog_tests {

using namespace Norvaskel;
using Dialog = RVFC::RVUI::CMEPSettingsDialog_ManageVoidComments;
using StandIn::DialogModel;
using StandIn::DialogScript;

constexpr int32_t kText = 6;  // the comment dialog's text field

// The owner name is set to the identity. A status other than kVoidNoStatus marks the comment as a
// status change.
VoidCommentRecord Comment(const char* identity, int32_t date, const char* text, int16_t status = kVoidNoStatus) {
    VoidCommentRecord c;
    c.identity = identity;
    c.ownerName = identity;
    c.timestamp = date;
    c.text = text;
    c.statusChange = status != kVoidNoStatus;
    c.status = status;
    return c;
}

class VoidCommentsDialogTest : public ModuleFixture {
protected:
    VoidCommentsDialogTest() {
        engine.Settings().SetIdentityText("alice");
        VoidProperties properties;
        properties.shape = 0;
        properties.netWidth = 100;
        const RVHandle path = engine.SDK().CreatePolygon3D({{{0, 0, 3000}, {400, 0, 3000}}, false});
        VoidSettingsRecord settings = LoadVoidSettings(nullptr);
        // Turning off the comment on creation keeps the new void's history empty.
        settings.commentOnCreation = false;
        SaveVoidSettings(settings, nullptr);
        theVoid = RVFC::RVObjects::RVVoidObj::CreateVoid(path, nullptr, properties, settings);
        engine.Parametrics().Drain();
    }
    int32_t Run() {
        Dialog dialog(theVoid);
        return dialog.RunDialog({});
    }
    // Column 2 of each row holds the comment's text.
    static std::vector<TXString> Texts(const DialogModel& model) {
        std::vector<TXString> texts;
        const auto& list = model.Find(Dialog::kList)->list;
        for (int32_t row = 0; row < list.RowCount(); ++row) texts.push_back(list.Text(row, 2));
        return texts;
    }
    // Edit and Remove must always share one state, so the test fails if they differ.
    static bool EditAndRemoveEnabled(const DialogModel& model) {
        const bool edit = model.Find(Dialog::kEdit)->enabled;
        EXPECT_EQ(edit, model.Find(Dialog::kRemove)->enabled);
        return edit;
    }

    RVHandle theVoid = nullptr;
};

TEST_F(VoidCommentsDialogTest, EditAndRemoveFollowTheOwnerOfTheOneSelectedRow) {
    for (const auto& c :
         {Comment("alice", 100, "first"), Comment("bob", 200, "second"), Comment("ALICE", 300, "third")})
        AddVoidComment(theVoid, c);
    std::vector<bool> enabled;
    const auto look = [&](const DialogModel& model) { enabled.push_back(EditAndRemoveEnabled(model)); };
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& model) {
                                    // Rows are shown newest first, with timestamps 300, 200 and
                                    // 100.
                                    EXPECT_EQ(Texts(model), (std::vector<TXString>{"third", "second", "first"}));
                                })
                                .Check(look)
                                .SelectRows(Dialog::kList, {0})
                                .Check(look)
                                .SelectRows(Dialog::kList, {1})
                                .Check(look)
                                .SelectRows(Dialog::kList, {2})
                                .Check(look)
                                .SelectRows(Dialog::kList, {0, 2})
                                .Check(look)
                                .OK());
    EXPECT_EQ(Run(), 1);
    // The states are: nothing selected, "ALICE", "bob", "alice", then two rows. Edit and Remove
    // need exactly one selected row owned by the current identity, and "ALICE" matches "alice"
    // ignoring case.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(VoidCommentsDialogTest, AddPutsTheNewCommentFirstAndAnEmptyTextIsRefused) {
    AddVoidComment(theVoid, Comment("bob", 100, "older"));
    engine.Dialogs().Script(DialogScript()
                                .Click(Dialog::kAdd)
                                .Check([&](const DialogModel& model) {
                                    EXPECT_EQ(Texts(model), (std::vector<TXString>{"new one", "older"}));
                                })
                                .Cancel());
    // The editor's script: OK with empty text is refused with an alert and leaves the editor open.
    // The text is then typed and accepted.
    engine.Dialogs().Script(DialogScript().OK().SetText(kText, "new one").OK());
    // 2 is the dialog's result after Cancel.
    EXPECT_EQ(Run(), 2);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u) << "the empty text";
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(theVoid);
    // The added comment is already stored when the list dialog is cancelled. Storage keeps it
    // after the older one, while the list shows it first.
    ASSERT_EQ(comments.size(), 2u) << "Cancel takes back nothing: every change is written at once";
    EXPECT_EQ(comments[1].identity, TXString("alice"));
    // A new comment gets a timestamp, and an edited value of -1 means it was never edited.
    EXPECT_NE(comments[1].timestamp, -1);
    EXPECT_EQ(comments[1].edited, -1);
}

TEST_F(VoidCommentsDialogTest, EditingKeepsTheDateTheExchangeMatchesAndTheStatusChange) {
    AddVoidComment(theVoid, Comment("alice", 100, "Accepted", kVoidAccepted));
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(Dialog::kList, {0})
                                .Click(Dialog::kEdit)
                                .Check([&](const DialogModel& model) {
                                    // The edit's date is shown: not 1970 any more.
                                    EXPECT_NE(model.Find(Dialog::kList)->list.Text(0, 0), TXString("1970-01-01"));
                                })
                                .OK());
    engine.Dialogs().Script(DialogScript().SetText(kText, "Accepted after the call").OK());
    EXPECT_EQ(Run(), 1);
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(theVoid);
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0].text, TXString("Accepted after the call"));
    // Editing keeps the original timestamp and the status change, and it records the edit's time
    // separately.
    EXPECT_EQ(comments[0].timestamp, 100);
    EXPECT_GT(comments[0].edited, 100);
    EXPECT_TRUE(comments[0].statusChange);
    EXPECT_EQ(comments[0].status, kVoidAccepted);
}

TEST_F(VoidCommentsDialogTest, RemoveChecksTheOwnerOfTheCommentAsTheVoidHoldsIt) {
    AddVoidComment(theVoid, Comment("alice", 100, "mine"));
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(Dialog::kList, {0})
                                // Meanwhile the void's history gains Bob's newer comment: the
                                // selected row now stands for it, though Remove is still on.
                                .Check([&](const DialogModel&) { AddVoidComment(theVoid, Comment("bob", 200, "his")); })
                                .Click(Dialog::kRemove)
                                .Check([&](const DialogModel& model) {
                                    // Remove re-reads the void's comments and finds Bob's comment
                                    // in that row, so nothing is removed. Both comments are listed
                                    // afterwards.
                                    EXPECT_EQ(Texts(model), (std::vector<TXString>{"his", "mine"}));
                                })
                                .SelectRows(Dialog::kList, {1})
                                .Click(Dialog::kRemove)
                                .OK());
    // Only the second Remove, of row 1 ("mine"), takes effect.
    EXPECT_EQ(Run(), 1);
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(theVoid);
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0].text, TXString("his"));
}

TEST_F(VoidCommentsDialogTest, AnUnknownAuthorIsShownByIdentityAndJoinsTheOwners) {
    AddVoidComment(theVoid, Comment("carol-7", 100, "hello"));
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& model) {
                                    // Column 1 shows the author. An identity with no known owner
                                    // is shown as the identity itself.
                                    EXPECT_EQ(model.Find(Dialog::kList)->list.Text(0, 1), TXString("carol-7"));
                                })
                                .OK());
    Run();
    const std::vector<VoidOwnerRecord> owners = LoadVoidOwners();
    // After the dialog has run, the owner list holds the unknown author as well as the current
    // identity.
    EXPECT_TRUE(std::ranges::any_of(owners, [](const auto& o) { return o.identity == TXString("carol-7"); }));
    EXPECT_TRUE(std::ranges::any_of(owners, [](const auto& o) { return o.identity == TXString("alice"); }));
}

}  // namespace void_comments_dialog_tests
