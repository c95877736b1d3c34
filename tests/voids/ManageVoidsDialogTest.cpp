/*
 * These tests open the Manage Voids dialog through ShowManageVoids and drive it with queued
 * DialogScripts. They check the void list with its status colours and last comments, status
 * changes, deletion and cancel, and the buttons that open other dialogs. They also cover the
 * definition tree with each definition's role in the selected mapping, renaming through a name
 * prompt, and storing the user's name and company. The fixture sets the user identity and builds
 * voids. The mapping fixture stores four definitions and one mapping before each test. Results are
 * read back from the document dump, the undo history, the alerts and the stored records.
 */
#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/CStandardEditTextBoxDlg.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoids.h"
#include "voids/dialogs/ShowManageVoids.h"

using namespace Norvaskel;

namespace manage_voids_tests {

using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVVoidObj;
using StandIn::DialogModel;
using StandIn::DialogScript;
using Manage = RVFC::RVUI::CMEPSettingsDialog_ManageVoids;
using AskName = RVFC::RVUI::CStandardEditTextBoxDlg;

// This returns the list-browser model of dialog item `item`.
const StandIn::ListBrowserModel& List(const DialogModel& d, int32_t item) { return d.Find(item)->list; }

// The value of the choice a column offers at `index`.
int32_t ChoiceValue(const StandIn::ListBrowserModel& list, int32_t column, size_t index) {
    // at() throws on an index past the column's choices instead of reading past the end.
    return list.GetColumn(column)->choices.at(index).value;
}

// Each definition is a parametric object with the same placeholder name. Only name and discipline
// differ unless a caller changes them.
VoidDefinitionRecord Definition(const char* name, int16_t discipline) {
    VoidDefinitionRecord d;
    d.name = name;
    d.discipline = discipline;
    d.objectType = RVObjectType::kParametric;
    d.objectName = "NK_DuctPlaceholder";
    return d;
}

class ManageVoidsDialogTest : public ModuleFixture {
protected:
    // This identity is written into comments and owner records. Column 8 shows it when no owner
    // name is set.
    ManageVoidsDialogTest() { engine.Settings().SetIdentityText("user-7"); }

    // A void along x at height 3000, 400 long, with its creation comment.
    RVHandle MakeVoid(double x, int32_t hostIndex = -1) {
        VoidProperties properties;
        properties.shape = 1;
        properties.netWidth = 200;
        properties.netHeight = 100;
        properties.discipline = kVoidMechanical;
        properties.hostIndex = hostIndex;
        // The path is open (false) and runs from x to x + 400 at z 3000.
        const RVHandle path = sdk.CreatePolygon3D({{{x, 0, 3000}, {x + 400, 0, 3000}}, false});
        const RVHandle created = RVVoidObj::CreateVoid(path, nullptr, properties, VoidSettingsRecord());
        // Draining the parametric queue lets the new void be processed before the tests read its
        // properties and parameters.
        engine.Parametrics().Drain();
        return created;
    }
    // The status is read back as the text of the kStatus parameter, so accepted reads "1".
    static TXString Status(RVHandle v) { return RVParametricObj(v).Get(VoidParam::kStatus); }

    HostSDK& sdk = engine.SDK();
};

TEST_F(ManageVoidsDialogTest, ADocumentWithoutVoidsOffersNoVoidButtonsAndCancelLeavesItAsItWas) {
    const std::string before = doc().Dump();
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    EXPECT_EQ(d.title, TXString::LoadLocalized("ProvisionForVoids", "menu_title"));
                                    EXPECT_EQ(List(d, Manage::kVoidList).RowCount(), 0);
                                    // Buttons that work on existing voids are disabled; the ones
                                    // that add or import stay enabled.
                                    for (const int32_t item : {Manage::kExport, Manage::kComments, Manage::kDeleteVoid})
                                        EXPECT_FALSE(d.Find(item)->enabled) << item;
                                    for (const int32_t item : {Manage::kImport, Manage::kVoidSettings,
                                                               Manage::kAddDefinition, Manage::kAddMapping})
                                        EXPECT_TRUE(d.Find(item)->enabled) << item;
                                })
                                .Cancel());
    // The Cancel result is 2, and the dump shows the document is unchanged.
    EXPECT_EQ(ShowManageVoids(), 2);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ManageVoidsDialogTest, TheListShowsEachVoidWithItsLastCommentInItsStatusColour) {
    const RVHandle pending = MakeVoid(0);
    const RVHandle rejected = MakeVoid(1000);
    // The false argument leaves the creation comment as the last one; row 1 column 9 checks this.
    RVVoidObj(rejected).SetStatus(kVoidRejected, false);
    std::vector<VoidOwnerRecord> owners = LoadVoidOwners();
    // at(0) requires the loaded owner list to have an entry; the owner of the identity gets a name
    // and company here.
    owners.at(0).ownerName = "Lee";
    owners.at(0).company = "Acme";
    SaveVoidOwners(owners);
    VoidCommentRecord note;
    note.identity = "user-7";
    note.ownerName = "Lee";
    note.company = "Acme";
    note.text = "Move it up";
    // The timestamp is 86400 × 365 = 31,536,000 seconds. Column 7 shows it as a %Y-%m-%d date.
    note.timestamp = 86400 * 365;
    AddVoidComment(pending, note);
    const RVHandle voids[] = {pending, rejected};

    engine.Dialogs().Script(
        DialogScript()
            .Check([&](const DialogModel& d) {
                const StandIn::ListBrowserModel& list = List(d, Manage::kVoidList);
                ASSERT_EQ(list.RowCount(), 2);
                // The pending void uses status choice 0 and the rejected one uses choice 2.
                const int32_t statusChoice[] = {ChoiceValue(list, Manage::kStatusColumn, 0),
                                                ChoiceValue(list, Manage::kStatusColumn, 2)};
                // Every one of the 10 columns in a row gets the status colour: black for pending,
                // red for rejected.
                const int64_t colour[] = {0x000000, 0xFF0000};
                for (int32_t row = 0; row < 2; ++row) {
                    const VoidProperties v = RVVoidObj(voids[row]).GetProperties();
                    // Column 0 is the row number counted from 1, and column 1 is the void's id.
                    EXPECT_EQ(list.Text(row, 0), TXString::FromInteger(row + 1));
                    EXPECT_EQ(list.Text(row, 1), TXString::FromInteger(v.id));
                    EXPECT_EQ(list.IndexValue(row, Manage::kStatusColumn), statusChoice[row]);
                    // Column 5 shows the gross size as "width x height" in document length units.
                    EXPECT_EQ(list.Text(row, 5),
                              gSDK->LengthToText(v.grossWidth) + " x " + gSDK->LengthToText(v.grossHeight));
                    EXPECT_EQ(list.Text(row, 6), TXString());  // no host
                    for (int32_t column = 0; column < 10; ++column)
                        EXPECT_EQ(list.CellOption(row, column, RVListCellOption::kTextColor), colour[row]);
                }
                EXPECT_EQ(list.Text(0, 7), FormatTimestamp(86400 * 365, "%Y-%m-%d"));
                // The owner column reads "company (name)".
                EXPECT_EQ(list.Text(0, 8), TXString("Acme (Lee)"));
                EXPECT_EQ(list.Text(0, 9), TXString("Move it up"));
                EXPECT_EQ(list.Text(1, 9), TXString::LoadLocalized("ProvisionForVoids", "Message_Created"));
            })
            .ClickCell(Manage::kVoidList, 1, 1)
            .Check([&](const DialogModel& d) {
                // The chosen void is highlighted; one chosen void offers its comments.
                EXPECT_EQ(engine.Tools().Highlights().size(), 1u);
                EXPECT_TRUE(d.Find(Manage::kComments)->enabled);
                EXPECT_TRUE(d.Find(Manage::kDeleteVoid)->enabled);
            })
            .Cancel());
    EXPECT_EQ(ShowManageVoids(), 2);
    ExpectNoRefusedSteps(engine);
}

TEST_F(ManageVoidsDialogTest, SettingAPendingVoidToAcceptedWritesStatusOneAndAStatusChangeComment) {
    MakeVoid(0);
    const RVHandle v = MakeVoid(1000);
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    engine.Dialogs().Script(DialogScript()
                                .ClickCell(Manage::kVoidList, 1, Manage::kStatusColumn)
                                .Check([](const DialogModel& d) {
                                    const StandIn::ListBrowserModel& list = List(d, Manage::kVoidList);
                                    EXPECT_EQ(list.IndexValue(1, Manage::kStatusColumn),
                                              ChoiceValue(list, Manage::kStatusColumn, 1));
                                    // The new comment reads "<Status label>: <status name>". Its
                                    // author is the bare identity, because no owner name was
                                    // stored.
                                    EXPECT_EQ(list.Text(1, 9), TXString::LoadLocalized("Global", "param_Status") +
                                                                   ": " + GetVoidStatusName(kVoidAccepted));
                                    EXPECT_EQ(list.Text(1, 8), TXString("user-7"));
                                    for (int32_t column = 0; column < 10; ++column)
                                        EXPECT_EQ(list.CellOption(1, column, RVListCellOption::kTextColor), 0x008012);
                                    // The other void keeps its colour.
                                    EXPECT_EQ(list.CellOption(0, 0, RVListCellOption::kTextColor), 0x000000);
                                })
                                .OK());
    EXPECT_EQ(ShowManageVoids(), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(Status(v), TXString("1"));
    const VoidCommentRecord last = GetLastVoidComment(v);
    EXPECT_TRUE(last.statusChange);
    EXPECT_EQ(last.status, kVoidAccepted);
    EXPECT_EQ(last.identity, TXString("user-7"));
    // The creation comment and the status-change comment make 2.
    EXPECT_EQ(LoadVoidComments(v).size(), 2u);
    // All the changes in the dialog make one undo step named "Void Settings". Undoing it restores
    // the dump taken before the dialog.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Void Settings"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ManageVoidsDialogTest, CancelTakesBackAStatusChangeAndADeletedVoid) {
    const RVHandle first = MakeVoid(0);
    const RVHandle second = MakeVoid(1000);
    const std::string before = doc().Dump();
    // This changes the status of row 0, then selects row 1 and deletes it, all before Cancel.
    engine.Dialogs().Script(DialogScript()
                                .ClickCell(Manage::kVoidList, 0, Manage::kStatusColumn)
                                .SelectRows(Manage::kVoidList, {1})
                                .Click(Manage::kDeleteVoid)
                                .Check([&](const DialogModel& d) {
                                    EXPECT_EQ(ColumnTexts(d, Manage::kVoidList), std::vector<TXString>{"1"});
                                    // The delete happens at once: the second void's object is gone
                                    // while the dialog is still open.
                                    EXPECT_FALSE(sdk.GetObjectTypeCode(second));
                                    EXPECT_EQ(Status(first), TXString("1"));
                                })
                                .Cancel());
    EXPECT_EQ(ShowManageVoids(), 2);
    ExpectNoRefusedSteps(engine);
    // Cancel takes back the status change and brings the deleted void back.
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ManageVoidsDialogTest, TheCommentsSettingsExportAndImportButtonsRunTheirDialogsAndCancelledChangeNothing) {
    MakeVoid(0);
    const std::string before = doc().Dump();
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(Manage::kVoidList, {0})
                                .Click(Manage::kComments)
                                .Click(Manage::kVoidSettings)
                                .Click(Manage::kExport)
                                .Click(Manage::kImport)
                                .Check([](const DialogModel& d) {
                                    // The sub-dialogs leave the void list as it was.
                                    EXPECT_EQ(ColumnTexts(d, Manage::kVoidList), std::vector<TXString>{"1"});
                                })
                                .Cancel());
    EXPECT_EQ(ShowManageVoids(), 2);
    ExpectNoRefusedSteps(engine);
    // The comments, the settings and the two file choosers each ran, and
    // were cancelled without a script.
    EXPECT_GE(engine.Dialogs().Runs().size(), 5u);
    EXPECT_EQ(doc().Dump(), before);
}

// In the tree, disciplines are ordered Architectural, Mechanical, Plumbing, with names sorted
// under each: rows 0–6 are Architectural, Wall, Mechanical, Duct, Duct-1, Plumbing, Pipe. This
// holds even though the definitions are saved in another order.
class ManageVoidsMappingTest : public ManageVoidsDialogTest {
protected:
    // Architectural Wall; Mechanical Duct and Duct-1; Plumbing Pipe. Mapping
    // "A": Wall hosts, Duct collides.
    ManageVoidsMappingTest() {
        definitions = {Definition("Pipe", kVoidPlumbing), Definition("Duct-1", kVoidMechanical),
                       Definition("Wall", kVoidArchitectural), Definition("Duct", kVoidMechanical)};
        // Index 2 is "Wall", made a wall object here so it can act as a host.
        definitions[2].objectName = "Wall";
        definitions[2].objectType = RVObjectType::kWall;
        SaveVoidDefinitions(definitions);
        // A mapping record is a name, its host identifiers and its collider identifiers.
        SaveVoidMappings({{"A", {Id("Wall")}, {Id("Duct")}}});
    }
    // This finds an identifier by exact name in the fixture's own list and returns an empty string
    // when the name is unknown.
    TXString Id(const char* name) const {
        for (const VoidDefinitionRecord& d : definitions)
            if (d.name == TXString(name)) return d.identifier;
        return {};
    }
    static std::vector<VoidDefinitionRecord> StoredDefinitions() {
        std::vector<VoidDefinitionRecord> stored;
        LoadVoidDefinitions(stored);
        return stored;
    }
    static std::vector<VoidMappingRecord> StoredMappings() {
        std::vector<VoidMappingRecord> stored;
        LoadVoidMappings(stored);
        return stored;
    }

    std::vector<VoidDefinitionRecord> definitions;
};

TEST_F(ManageVoidsMappingTest, TheTreeShowsDefinitionsUnderTheirDisciplinesWithTheSelectedMappingsRoles) {
    engine.Dialogs().Script(
        DialogScript()
            .Check([](const DialogModel& d) {
                const StandIn::ListBrowserModel& tree = List(d, Manage::kDefinitionTree);
                EXPECT_EQ(ColumnTexts(tree), (std::vector<TXString>{"Architectural", "Wall", "Mechanical", "Duct",
                                                                    "Duct-1", "Plumbing", "Pipe"}));
                // No mapping chosen yet: every role reads none.
                for (const int32_t row : {1, 3, 4, 6})
                    EXPECT_EQ(tree.IndexValue(row, Manage::kRoleColumn), ChoiceValue(tree, Manage::kRoleColumn, 0));
                EXPECT_EQ(ColumnTexts(d, Manage::kMappingList), std::vector<TXString>{"A"});
                for (const int32_t item : {Manage::kEditDefinition, Manage::kDuplicateDefinition,
                                           Manage::kRemoveDefinition, Manage::kRemoveMapping})
                    EXPECT_FALSE(d.Find(item)->enabled) << item;
            })
            .SelectRows(Manage::kMappingList, {0})
            .Check([](const DialogModel& d) {
                const StandIn::ListBrowserModel& tree = List(d, Manage::kDefinitionTree);
                // Role choices are 0 none, 1 host and 2 collider.
                const auto role = [&](size_t choice) { return ChoiceValue(tree, Manage::kRoleColumn, choice); };
                EXPECT_EQ(tree.IndexValue(1, Manage::kRoleColumn), role(1));  // Wall: host
                EXPECT_EQ(tree.IndexValue(3, Manage::kRoleColumn), role(2));  // Duct: collider
                EXPECT_EQ(tree.IndexValue(4, Manage::kRoleColumn), role(0));
                EXPECT_EQ(tree.IndexValue(6, Manage::kRoleColumn), role(0));
                EXPECT_TRUE(d.Find(Manage::kRemoveMapping)->enabled);
            })
            .SelectRows(Manage::kDefinitionTree, {2})  // a discipline row
            .Check([](const DialogModel& d) { EXPECT_FALSE(d.Find(Manage::kEditDefinition)->enabled); })
            .Cancel());
    EXPECT_EQ(ShowManageVoids(), 2);
    ExpectNoRefusedSteps(engine);
}

TEST_F(ManageVoidsMappingTest, RolesChangedInTheTreeAreStoredOnOkOnly) {
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(Manage::kMappingList, {0})
                                .ClickCell(Manage::kDefinitionTree, 6, Manage::kRoleColumn)  // Pipe: host
                                .ClickCell(Manage::kDefinitionTree, 6, Manage::kRoleColumn)  // Pipe: collider
                                .ClickCell(Manage::kDefinitionTree, 1, Manage::kRoleColumn)  // Wall: collider
                                .ClickCell(Manage::kDefinitionTree, 1, Manage::kRoleColumn)  // Wall: none
                                .Check([&](const DialogModel&) {
                                    // The stored mapping still has its old host while the dialog
                                    // is open, because roles are written only on OK.
                                    EXPECT_EQ(StoredMappings().at(0).hostDefinitions,
                                              std::vector<TXString>{Id("Wall")});
                                })
                                .OK());
    EXPECT_EQ(ShowManageVoids(), 1);
    ExpectNoRefusedSteps(engine);
    const std::vector<VoidMappingRecord> stored = StoredMappings();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].hostDefinitions.empty());
    // After OK the Wall host is gone, and the colliders are Duct and then the newly added Pipe.
    EXPECT_EQ(stored[0].colliderDefinitions, (std::vector<TXString>{Id("Duct"), Id("Pipe")}));
}

TEST_F(ManageVoidsMappingTest, DuplicatingDuctUnderAClosedDisciplineGivesDuct2WithANewIdentifierAndNoRole) {
    engine.Dialogs().Script(
        DialogScript()
            .ClickCell(Manage::kDefinitionTree, 0, 0)  // closes Architectural
            .Check([](const DialogModel& d) {
                EXPECT_EQ(ColumnTexts(d, Manage::kDefinitionTree),
                          (std::vector<TXString>{"Architectural", "Mechanical", "Duct", "Duct-1", "Plumbing", "Pipe"}));
            })
            .SelectRows(Manage::kDefinitionTree, {2})
            .Click(Manage::kDuplicateDefinition)
            .OK());
    EXPECT_EQ(ShowManageVoids(), 1);
    ExpectNoRefusedSteps(engine);
    const std::vector<VoidDefinitionRecord> stored = StoredDefinitions();
    // The four definitions plus one copy make 5.
    ASSERT_EQ(stored.size(), 5u);
    const auto copy = std::find_if(stored.begin(), stored.end(),
                                   [](const VoidDefinitionRecord& d) { return d.name == TXString("Duct-2"); });
    ASSERT_NE(copy, stored.end());
    EXPECT_EQ(copy->discipline, kVoidMechanical);
    EXPECT_EQ(copy->objectName, TXString("NK_DuctPlaceholder"));
    // The copy's identifier matches no existing one, even without regard to case.
    for (const VoidDefinitionRecord& d : definitions) EXPECT_FALSE(copy->identifier.EqualNoCase(d.identifier));
    // The mapping is unchanged, so the copy has no role.
    const VoidMappingRecord mapping = StoredMappings().at(0);
    EXPECT_EQ(mapping.hostDefinitions, std::vector<TXString>{Id("Wall")});
    EXPECT_EQ(mapping.colliderDefinitions, std::vector<TXString>{Id("Duct")});
}

TEST_F(ManageVoidsMappingTest, RemovingADefinitionUnderAClosedDisciplineRemovesThatOneAndLeavesTheMappings) {
    engine.Dialogs().Script(DialogScript()
                                .ClickCell(Manage::kDefinitionTree, 2, 0)  // closes Mechanical
                                .SelectRows(Manage::kDefinitionTree, {4})  // Pipe
                                .Click(Manage::kRemoveDefinition)
                                .OK());
    EXPECT_EQ(ShowManageVoids(), 1);
    ExpectNoRefusedSteps(engine);
    std::vector<TXString> names;
    for (const VoidDefinitionRecord& d : StoredDefinitions()) names.push_back(d.name);
    // Stored definitions come back in tree order, not in the order they were first saved.
    EXPECT_EQ(names, (std::vector<TXString>{"Wall", "Duct", "Duct-1"}));
    // Pipe had no role in mapping A, so the colliders stay as they were.
    EXPECT_EQ(StoredMappings().at(0).colliderDefinitions, std::vector<TXString>{Id("Duct")});
}

TEST_F(ManageVoidsMappingTest, AMappingNameInUseIsRefusedAndAskedForAgain) {
    // Scripts are used in the order dialogs run: first the main dialog, then the name prompt, then
    // the prompt when it is asked again.
    engine.Dialogs().Script(DialogScript().Click(Manage::kAddMapping).OK());
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) { EXPECT_FALSE(d.Find(RVDialogEvent::kOK)->enabled); })
                                .SetText(AskName::kText, "a")
                                .OK());
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    // The prompt asked again starts empty.
                                    EXPECT_EQ(d.Find(AskName::kText)->text, TXString());
                                    EXPECT_FALSE(d.Find(RVDialogEvent::kOK)->enabled);
                                })
                                .SetText(AskName::kText, "B")
                                .OK());
    EXPECT_EQ(ShowManageVoids(), 1);
    ExpectNoRefusedSteps(engine);
    const auto& alerts = engine.Alerts().Entries();
    // The refused name raises exactly one alert.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, TXString::LoadLocalized("ProvisionForVoids", "Mapping"));
    EXPECT_EQ(alerts[0].advice, TXString("Name in use"));
    // The new mapping was chosen, but no definition took a role in it, so it
    // is not kept.
    const DialogModel& shown = engine.Dialogs().Runs().back().closed;
    EXPECT_EQ(ColumnTexts(shown, Manage::kMappingList), (std::vector<TXString>{"A", "B"}));
    // The new mapping "B" is shown and selected.
    EXPECT_EQ(List(shown, Manage::kMappingList).SelectedRows(), std::vector<int32_t>{1});
    ASSERT_EQ(StoredMappings().size(), 1u);
    EXPECT_EQ(StoredMappings()[0].name, TXString("A"));
}

TEST_F(ManageVoidsDialogTest, OkStoresTheUsersNameAndCompanyOnlyWithAName) {
    struct Case {
        const char* name;
        const char* company;
        const char* storedName;
        const char* storedCompany;
    };
    // Name and company are stored only when a name is given. The first case leaves both as they
    // were, including the empty company. A name equal to the current one still lets a new company
    // be stored.
    const Case cases[] = {
        {"", "Acme", "user-7", ""},            // no name: nothing stored
        {"user-7", "Acme", "user-7", "Acme"},  // the company alone changed
        {"Lee", "Acme", "Lee", "Acme"},
    };
    for (const Case& c : cases) {
        engine.Dialogs().Script(
            DialogScript().SetText(Manage::kOwnerName, c.name).SetText(Manage::kCompany, c.company).OK());
        EXPECT_EQ(ShowManageVoids(), 1);
        ExpectNoRefusedSteps(engine);
        const std::vector<VoidOwnerRecord> owners = LoadVoidOwners();
        ASSERT_EQ(owners.size(), 1u);
        EXPECT_EQ(owners[0].identity, TXString("user-7"));
        EXPECT_EQ(owners[0].ownerName, TXString(c.storedName)) << c.name;
        EXPECT_EQ(owners[0].company, TXString(c.storedCompany)) << c.name;
        // The next case starts from an unnamed user again.
        SaveVoidOwners({{"user-7", "user-7", ""}});
    }
}

}  // namespace manage_voids_tests
