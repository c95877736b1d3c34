/*
 * Tests the Organisation Records dialog, which edits the module's rules, each a record name with
 * the object types it applies to. The fixture makes a temporary user folder with a Norvaskel
 * subfolder, seeds the rules a, B and C through IRecordAttachSupport, and adds record formats to
 * the document. Each test queues a script for the main dialog, then one for each chooser or
 * one-line text prompt its buttons open, in order. It then calls Run, which returns the result (1
 * after OK and 2 after Cancel here) and keeps the dialog's rules. OK writes the rules file and
 * hands the rules to the module; Cancel does neither.
 */
#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "UserFolder.h"
#include "entry/interfaces/IRecordAttachSupport.h"
#include "organisation/CMenu_OrganisationRecords.h"
#include "organisation/COrganisationRecords_Dialog.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordFormatObj.h"

using namespace Norvaskel;
using RerureVidez::Objects::IRecordAttachSupport;
using RVFC::RVUI::COrganisationRecords_Dialog;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace organisation_records_dialog_test {

using Dialog = COrganisationRecords_Dialog;
// Item ids in the rule chooser: the format pull-down and the typed name.
constexpr int32_t kChooserFormats = 4;
constexpr int32_t kChooserName = 3;
constexpr int32_t kText = 3;  // the text of the one-line text dialog

// Builds a rule with the given name and object types; each object entry is paired with -1, and
// expected lists must match that exactly.
RecordMapping Rule(const char* name, std::vector<const char*> objects) {
    RecordMapping rule;
    rule.name = name;
    for (const char* object : objects) rule.objects.push_back({-1, object});
    return rule;
}

// A user folder holding the module's folder, rules a, B and C in the module,
// the visible format "Costs", the hidden format "Secret" and the plug-in
// format of the ducts in the document.
class OrganisationRecordsDialogTest : public WithTempFolder, public ModuleFixture {
protected:
    // The Norvaskel folder must exist for the rules file to be written; one test removes it to
    // make the write fail.
    OrganisationRecordsDialogTest() : ModuleFixture(UserFolderConfig(temp)) {
        std::filesystem::create_directories(temp.path() / "Norvaskel");
        // As the module holds them after reading the file: sorted by name.
        Support()->Mappings() = {Rule("a", {}), Rule("B", {"Wall"}), Rule("C", {"NK_DuctComponent", "Wall"})};
        StandIn::CreateRecordFormat(doc(), "Costs");
        const StandIn::ObjectId secret = StandIn::CreateRecordFormat(doc(), "Secret");
        // Keeping Secret out of format lists makes it the hidden format the chooser must turn
        // away.
        engine.SDK().SetObjectPropertyByCode(handle(secret), RVPropertyCode::kShownInFormatLists, false);
        StandIn::DefineParametricFormat(doc(), "NK_DuctComponent", "Duct");
    }
    // Makes a fresh interface pointer on each call and stores it in support, dropping the previous
    // one, so the returned pointer lasts until the next call.
    IRecordAttachSupport* Support() {
        support = std::make_unique<RVFC::RVCOMPtr<IRecordAttachSupport>>(IRecordAttachSupport::kID);
        return support->get();
    }
    // Runs a new dialog to its end, then copies its rules whatever the result, so a test can
    // inspect them.
    int32_t Run() {
        Dialog dialog;
        const int32_t result = dialog.RunDialog({});
        rules = dialog.GetRules();
        return result;
    }
    // Adds a rule through the chooser, typing the name.
    DialogScript TypedRule(const char* name) {
        // Chooses item 0 of the format pull-down before typing, so the typed text names the rule,
        // as the Later rule below shows.
        return DialogScript().Choose(kChooserFormats, 0).SetText(kChooserName, name).OK();
    }
    // Collects only the message of each alert raised so far, in order.
    std::vector<TXString> Alerts() {
        std::vector<TXString> texts;
        for (const auto& entry : engine.Alerts().Entries()) texts.push_back(entry.message);
        return texts;
    }

    std::unique_ptr<RVFC::RVCOMPtr<IRecordAttachSupport>> support;
    RecordMappingList rules;
};

TEST_F(OrganisationRecordsDialogTest, TheDialogComesFromItsLayoutFileAndListsTheRulesSorted) {
    std::vector<TXString> shown;
    engine.Dialogs().Script(
        DialogScript()
            .Check([&](const DialogModel& model) {
                for (int32_t item : {4, 5, 6, 7, 8, 9}) EXPECT_NE(model.Find(item), nullptr) << item;
                // Kept in shown for a check after Run, since this lambda runs while the dialog is
                // open.
                shown = ColumnTexts(model, Dialog::kRules);
                EXPECT_FALSE(model.Find(Dialog::kRemoveRule)->enabled);
                EXPECT_FALSE(model.Find(Dialog::kAddObject)->enabled);
                EXPECT_TRUE(model.Find(Dialog::kAddRule)->enabled);
            })
            .SelectRows(Dialog::kRules, {2})
            .Check([&](const DialogModel& model) {
                EXPECT_EQ(ColumnTexts(model, Dialog::kObjects), (std::vector<TXString>{"NK_DuctComponent", "Wall"}));
                EXPECT_TRUE(model.Find(Dialog::kRemoveRule)->enabled);
                EXPECT_FALSE(model.Find(Dialog::kRemoveObject)->enabled);
            })
            .Cancel());
    EXPECT_EQ(Run(), 2);
    ExpectNoRefusedSteps(engine);
    // Sorted without regard to case: plain byte order would put B before a.
    EXPECT_EQ(shown, (std::vector<TXString>{"a", "B", "C"}));
}

TEST_F(OrganisationRecordsDialogTest, ANewRuleNeedsANewNameOfAVisiblePlainFormatOrOfNothingYet) {
    // Each of the five Add Rule clicks opens the chooser, which takes the next queued script
    // below.
    engine.Dialogs().Script(
        DialogScript()
            .Click(Dialog::kAddRule)
            .Click(Dialog::kAddRule)
            .Click(Dialog::kAddRule)
            .Click(Dialog::kAddRule)
            .Click(Dialog::kAddRule)
            .Check([&](const DialogModel& model) {
                EXPECT_EQ(ColumnTexts(model, Dialog::kRules), (std::vector<TXString>{"a", "B", "C", "Costs", "Later"}));
                EXPECT_TRUE(ColumnTexts(model, Dialog::kObjects).empty());
            })
            .Cancel());
    // These five scripts answer the five clicks in order: b, Secret and the duct's format add no
    // rule, while Costs and Later do.
    engine.Dialogs().Script(TypedRule("b"));                 // a rule of that name exists
    engine.Dialogs().Script(TypedRule("Secret"));            // hidden
    engine.Dialogs().Script(TypedRule("NK_DuctComponent"));  // a plug-in object's
    engine.Dialogs().Script(DialogScript().ChooseText(kChooserFormats, "Costs").OK());
    engine.Dialogs().Script(TypedRule("Later"));  // no object has the name yet
    EXPECT_EQ(Run(), 2);
    ExpectNoRefusedSteps(engine);
    // Two invalid-record alerts are expected across the three names turned away.
    EXPECT_EQ(Alerts(),
              (std::vector<TXString>(2, TXString::LoadLocalized("OrganisationRecords", "Alert_InvalidRecord"))));
    EXPECT_EQ(Support()->GetMappings().size(), 3u) << "Cancel hands nothing to the module";
}

TEST_F(OrganisationRecordsDialogTest, TheChooserTakesAListedFormatOverTheTextAndNeedsATypedName) {
    std::vector<bool> ok;
    // Records whether OK is enabled at each look: before any input, after typing and after
    // choosing.
    const auto look = [&](const DialogModel& model) { ok.push_back(model.Find(RVDialogEvent::kOK)->enabled); };
    engine.Dialogs().Script(DialogScript().Click(Dialog::kAddRule).OK());
    engine.Dialogs().Script(
        DialogScript()
            .Check([&](const DialogModel& model) { EXPECT_EQ(ChoiceTexts(model, kChooserFormats)[1], "-"); })
            .Check(look)
            .SetText(kChooserName, "Typed")
            .Check(look)
            .ChooseText(kChooserFormats, "Costs")
            .Check(look)
            .OK());
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(ok, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(rules.size(), 4u);
    // The rule is named Costs, not Typed, because a listed format chosen in the pull-down wins
    // over the text; it lands at index 3, after a, B and C.
    EXPECT_EQ(rules[3].name, "Costs");
}

TEST_F(OrganisationRecordsDialogTest, ObjectTypesAreAddedOnceSortedAndRemovedFromTheSelectedRule) {
    // Rule B is row 1; each of the four Add Object clicks opens a one-line text prompt answered by
    // the next script below.
    engine.Dialogs().Script(
        DialogScript()
            .SelectRows(Dialog::kRules, {1})
            .Click(Dialog::kAddObject)
            .Click(Dialog::kAddObject)
            .Click(Dialog::kAddObject)
            .Click(Dialog::kAddObject)
            .Check([&](const DialogModel& model) {
                // NK_Void is added; wall matches Wall without regard to case and is skipped; the
                // first empty name is added and the second skipped. That leaves three sorted
                // entries, and removing row 2 then drops Wall.
                EXPECT_EQ(ColumnTexts(model, Dialog::kObjects), (std::vector<TXString>{"", "NK_Void", "Wall"}));
            })
            .SelectRows(Dialog::kObjects, {2})
            .Click(Dialog::kRemoveObject)
            .OK());
    engine.Dialogs().Script(DialogScript().SetText(kText, "NK_Void").OK());
    engine.Dialogs().Script(DialogScript().SetText(kText, "wall").OK());  // B has "Wall"
    engine.Dialogs().Script(DialogScript().SetText(kText, "").OK());
    engine.Dialogs().Script(DialogScript().SetText(kText, "").OK());
    EXPECT_EQ(Run(), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(rules,
              (RecordMappingList{Rule("a", {}), Rule("B", {"", "NK_Void"}), Rule("C", {"NK_DuctComponent", "Wall"})}));
    EXPECT_EQ(Support()->GetMappings(), rules) << "OK hands the rules to the module";
    EXPECT_EQ(Alerts(), std::vector<TXString>{TXString::LoadLocalized("OrganisationRecords", "Alert_ChangesRestart")});
}

TEST_F(OrganisationRecordsDialogTest, OkWritesTheFileEvenUnchangedAndAFailedWriteIsReported) {
    engine.Dialogs().Script(DialogScript().OK());
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "Norvaskel/RecordMapping.xml"));
    EXPECT_EQ(Alerts(), std::vector<TXString>{TXString::LoadLocalized("OrganisationRecords", "Alert_ChangesRestart")});

    engine.Alerts().Clear();
    // With the folder gone, the next write of the rules file fails.
    std::filesystem::remove_all(temp.path() / "Norvaskel");
    engine.Dialogs().Script(DialogScript().SelectRows(Dialog::kRules, {0}).Click(Dialog::kRemoveRule).OK());
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Alerts(), std::vector<TXString>{TXString::LoadLocalized("OrganisationRecords", "Alert_NotSaved")})
        << "no restart alert for rules that were not written";
    // Rule a was removed, leaving two rules, which the module holds although the file was not
    // written.
    EXPECT_EQ(Support()->GetMappings().size(), 2u) << "the module keeps them for this session";
}

TEST_F(OrganisationRecordsDialogTest, TheMenuCommandRunsTheDialogAndItsRunChangesNoDocumentObject) {
    const std::string before = doc().Dump();
    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Records"));
    ASSERT_NE(engine.Dialogs().LastRun(), nullptr);
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 1);
    // Running the dialog through the menu must leave the document dump unchanged, since the rules
    // live in the module and its file.
    EXPECT_EQ(doc().Dump(), before);
}

}  // namespace organisation_records_dialog_test
