/*
 * Drives the Organisation - Objects browser and its bulk editor end to end through scripted
 * dialogs, on a document of ducts that each carry a "Maintenance" record with four fields. Each
 * test queues one DialogScript per dialog in the order the dialogs open: the browser first, then
 * the editor or other dialog it opens. It then runs the menu command and checks field values, undo
 * history, saved settings, selection or the view. The record collector and the field value reader
 * are also tested directly, without dialogs. Column visibility is kept in saved settings, which
 * both the collector and the browser read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/ObjectCollector.h"
#include "core/host/RecordOperations.h"
#include "organisation/browser/AOE_EditDialog.h"
#include "organisation/browser/CAOE_Dialog.h"
#include "organisation/browser/RecordCollection.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::RVObjects::RVRecordObj;
using StandIn::DialogScript;

namespace organisation_browser_tests {

constexpr const char* kDuct = "NK_DuctComponent";
constexpr const char* kRecord = "Maintenance";
// The editor's ids: the duct's own record takes pane 5 and shows no field;
// "Maintenance" takes pane 6, its first visible field label 7 and control 8.
constexpr int32_t kFirstControl = 8;

// Ducts carrying a listed plain record "Maintenance", placed along x.
class OrganisationBrowserTest : public ModuleFixture {
protected:
    // Adds the four fields in this order, so the collector reports ServicePrice at index 0, Pump
    // at 1, Checked at 2 and Interval at 3; each Add is expected to give a non-negative result.
    OrganisationBrowserTest() {
        RVRecordFormatObj format(EnsureRecordFormat(kRecord, true));
        EXPECT_GE(format.AddRealField("ServicePrice", 0), 0);
        EXPECT_GE(format.AddTextField("Pump", ""), 0);
        EXPECT_GE(format.AddBoolField("Checked", false), 0);
        EXPECT_GE(format.AddIntField("Interval", 12), 0);
    }

    // Returns the placed duct, or null when placement fails; a record is attached only to a duct
    // that was made, and tests assert on null before using it.
    RVHandle PlaceDuct(double x) {
        const RVHandle duct = gSDK->CreateParametricAtPoint(kDuct, x, 0, 0, 0);
        if (duct) gSDK->CreateRecord(RVRecordFormatObj(kRecord).GetHandle(), duct);
        return duct;
    }
    // Looks up the Maintenance record attached to the object by format name; the tests read and
    // write field values through it.
    static RVRecordObj RecordOf(RVHandle object) { return RVRecordObj(RVObject(object).FindAttachedRecord(kRecord)); }
    // Marks a Maintenance field's column visible in saved settings; the collector reads this into
    // isVisible, so each test shows the fields its editor steps need.
    static void ShowColumn(const char* field) {
        gSDK->WriteSavedSetting(ColumnVisibilityCategory(kRecord, field), "IsVisible", "TRUE");
    }
    std::string Dump() { return DumpApartFromCounters(doc()); }

    // The browser with the ducts chosen, every object row selected, the
    // editor opened on them.
    static DialogScript ChooseDuctsAndEdit() {
        return DialogScript()
            .ChooseText(CAOE_Dialog::kTypeChoice, kDuct)
            .Click(CAOE_Dialog::kSelectAllRows)
            .Click(CAOE_Dialog::kEdit);
    }
    // The editor's control of the n-th visible field of the record (the
    // duct's own record comes first and shows no field).
    static const StandIn::DialogItem* EditorControl(const StandIn::DialogModel& model, const char* label) {
        // Scans ids from one past kUnlock up to 199 for a static text whose text equals label, and
        // returns the item right after it as that label's control; returns null when no label
        // matches.
        for (int32_t id = AOE_EditDialog::kUnlock + 1; id < 200; ++id) {
            const StandIn::DialogItem* item = model.Find(id);
            if (item && item->kind == RVDialogItemKind::StaticText && item->text == label) return model.Find(id + 1);
        }
        return nullptr;
    }
    // Returns the first recorded dialog run whose title equals the localized string for table and
    // key, or null.
    const StandIn::DialogRun* RunTitled(const char* table, const char* key) {
        const TXString title = TXString::LoadLocalized(table, key);
        for (const StandIn::DialogRun& run : engine.Dialogs().Runs())
            if (run.title == title) return &run;
        return nullptr;
    }
};

TEST_F(OrganisationBrowserTest, TheRecordsOfAReferenceObjectAreCollectedWithTheirFlagsAndSavedVisibility) {
    const RVHandle duct = PlaceDuct(0);
    ASSERT_NE(duct, nullptr);
    // "Internal" is made with false, an unlisted format, which the collector is expected to mark
    // hidden.
    EnsureRecordFormat("Internal", false);
    ASSERT_GE(RVRecordFormatObj("Internal").AddTextField("Owner", ""), 0);
    gSDK->CreateRecord(RVRecordFormatObj("Internal").GetHandle(), duct);
    ShowColumn("Pump");

    // The expected order is the duct's own parametric record first, then Maintenance, then
    // Internal, with one field list per record in the same order.
    AOE_RecordList records;
    AOE_FieldLists fields;
    CollectRecords(duct, records, fields);
    ASSERT_EQ(records.size(), 3u);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(records[0].name, kDuct);
    EXPECT_FALSE(records[0].isHidden) << "a plug-in object's record is never hidden";
    EXPECT_EQ(records[1].name, kRecord);
    EXPECT_FALSE(records[1].isHidden);
    EXPECT_EQ(records[2].name, "Internal");
    EXPECT_TRUE(records[2].isHidden) << "its format is not listed";
    // Each record's fieldCount must match the length of its field list.
    for (size_t r = 0; r < 3; ++r) EXPECT_EQ(fields[r].size(), records[r].fieldCount);
    // Index 1 is Pump because the constructor added it second; only Pump got a saved setting from
    // ShowColumn.
    ASSERT_EQ(fields[1].size(), 4u);
    EXPECT_EQ(fields[1][1].name, "Pump");
    EXPECT_TRUE(fields[1][1].isVisible);
    EXPECT_FALSE(fields[1][0].isVisible) << "no saved setting reads as hidden";
    EXPECT_EQ(fields[1][0].type, 3);
    // A parametric record's fields carry the type's localized names.
    bool anyLocalized = false;
    for (const AOE_FieldInfo& field : fields[0]) anyLocalized |= !field.localizedName.IsEmpty();
    EXPECT_TRUE(anyLocalized);
}

TEST_F(OrganisationBrowserTest, AnUnknownFieldKindIsReportedOncePerFill) {
    // The third argument gives Odd a field kind the reader does not know; the same 5 comes back as
    // the alert's advice.
    ASSERT_GE(RVRecordFormatObj(kRecord).AddIntField("Odd", 0, 5), 0);
    std::vector<RVHandle> ducts{PlaceDuct(0), PlaceDuct(100), PlaceDuct(200)};
    {
        // The reader lives only in this block, so the alert count below is taken after it is gone;
        // three ducts make three reads of Odd, yet exactly one alert is expected.
        FieldValueReader reader;
        for (const RVHandle duct : ducts) {
            EXPECT_EQ(reader.ValueText(RecordOf(duct).GetHandle(), "Odd", 5), "");
            // Kind 1 reads Interval's default of 12 set in the fixture, while kind 15 reads as
            // empty.
            EXPECT_EQ(reader.ValueText(RecordOf(duct).GetHandle(), "Interval", 1).str(), "12");
            EXPECT_EQ(reader.ValueText(RecordOf(duct).GetHandle(), "Interval", 15), "") << "a control point";
        }
    }
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, "Unknown FieldType");
    EXPECT_EQ(engine.Alerts().Entries()[0].advice, "5");
}

TEST_F(OrganisationBrowserTest, ABulkEditOfFiftyDuctsIsOneUndoStepThatUndoesExactly) {
    std::vector<RVHandle> ducts;
    // Row 49 is the one duct the user leaves out.
    for (int i = 0; i < 51; ++i) ducts.push_back(PlaceDuct(i * 500.0));
    ShowColumn("ServicePrice");
    const std::string before = Dump();
    // The whole browser session, including the editor, must add exactly one step to this count.
    const size_t stepsBefore = engine.Undo().History().size();

    // The browser's script: rows 0 to 48 and row 50 are chosen, 50 of the 51 ducts. Edit then
    // opens the editor, and the browser closes with OK.
    engine.Dialogs().Script(DialogScript()
                                .ChooseText(CAOE_Dialog::kTypeChoice, kDuct)
                                .SelectRows(CAOE_Dialog::kObjectList,
                                            [] {
                                                std::vector<int32_t> rows;
                                                for (int32_t i = 0; i < 49; ++i) rows.push_back(i);
                                                rows.push_back(50);
                                                return rows;
                                            }())
                                .Click(CAOE_Dialog::kEdit)
                                .OK());
    // Taken by the editor that Edit opens; kFirstControl is ServicePrice's control, since
    // ServicePrice is the only visible field.
    engine.Dialogs().Script(DialogScript()
                                .Check([](const StandIn::DialogModel& model) {
                                    const StandIn::DialogItem* price = EditorControl(model, "ServicePrice");
                                    ASSERT_NE(price, nullptr);
                                    EXPECT_EQ(price->kind, RVDialogItemKind::EditReal);
                                    EXPECT_TRUE(price->enabled);
                                })
                                .SetReal(kFirstControl, 42.5)
                                .OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    ASSERT_EQ(engine.Dialogs().Runs().size(), 2u);
    // A refused step is a scripted action the dialog did not accept; neither run may have one.
    for (const StandIn::DialogRun& run : engine.Dialogs().Runs()) EXPECT_TRUE(run.refused.empty()) << run.title.str();

    int32_t edited = 0;
    ObjectHandleList all;
    // Collects every duct in the document by type and name, independent of the browser's row
    // order.
    ObjectCollector().CollectByTypeAndName(all, 3, RVObjectType::kParametric, kDuct);
    ASSERT_EQ(all.size(), 51u);
    for (const RVHandle duct : all) edited += RecordOf(duct).GetFieldReal("ServicePrice") == 42.5;
    EXPECT_EQ(edited, 50) << "every chosen duct, and only those";
    // The left-out row 49 is expected to be ducts[49], so its price keeps the default of 0.
    EXPECT_EQ(RecordOf(ducts[49]).GetFieldReal("ServicePrice"), 0);
    EXPECT_EQ(engine.Undo().History().size(), stepsBefore + 1) << "one step for the browser's run";
    // Undoing that one step must give a dump equal to the one taken before the run.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, Dump()), "");
}

TEST_F(OrganisationBrowserTest, CancellingTheBrowserDiscardsABulkEditConfirmedInIt) {
    const RVHandle a = PlaceDuct(0);
    const RVHandle b = PlaceDuct(100);
    ShowColumn("Pump");
    const std::string before = Dump();
    // The browser cancels after the editor has confirmed a Pump value. Here kFirstControl is
    // Pump's control, since Pump is the only visible field.
    engine.Dialogs().Script(ChooseDuctsAndEdit().Cancel());
    engine.Dialogs().Script(DialogScript().SetText(kFirstControl, "Grundfos").OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    EXPECT_EQ(RecordOf(a).GetFieldText("Pump"), "");
    EXPECT_EQ(RecordOf(b).GetFieldText("Pump"), "");
    EXPECT_EQ(DocumentDifference(before, Dump()), "");
}

TEST_F(OrganisationBrowserTest, TheEditorLocksDifferingValuesAndWritesOnlyWhatDiffers) {
    const RVHandle a = PlaceDuct(0);
    const RVHandle b = PlaceDuct(100);
    ASSERT_TRUE(RecordOf(a).SetFieldText("Pump", "Pump"));
    ASSERT_TRUE(RecordOf(b).SetFieldText("Pump", "PUMP"));
    ASSERT_TRUE(RecordOf(a).SetFieldReal("ServicePrice", 1.5));
    ASSERT_TRUE(RecordOf(b).SetFieldReal("ServicePrice", 2.5));
    ASSERT_TRUE(RecordOf(a).SetFieldBool("Checked", true));
    for (const char* field : {"ServicePrice", "Pump", "Checked"}) ShowColumn(field);
    // Each visible field takes a label and then a control, so with three visible fields the
    // controls are 8, 10 and 12, in field order ServicePrice, Pump, Checked.
    const int32_t price = kFirstControl;
    const int32_t pump = kFirstControl + 2;
    const int32_t checked = kFirstControl + 4;

    // The browser's OK keeps whatever the editor writes.
    engine.Dialogs().Script(ChooseDuctsAndEdit().OK());
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const StandIn::DialogModel& model) {
                                    EXPECT_FALSE(model.Find(price)->enabled) << "1.5 and 2.5 differ";
                                    EXPECT_TRUE(model.Find(pump)->enabled) << "case is ignored";
                                    // Checked is true on a and false on b, so the checkbox opens
                                    // in the mixed state 2.
                                    EXPECT_EQ(model.Find(checked)->state, 2);
                                    EXPECT_TRUE(model.Find(checked)->enabled);
                                    EXPECT_TRUE(model.Find(AOE_EditDialog::kUnlock)->visible);
                                })
                                .SetText(pump, "pump")
                                .Click(AOE_EditDialog::kUnlock)
                                .Check([&](const StandIn::DialogModel& model) {
                                    // After Unlock the price control takes the first object's
                                    // value of 1.5, and OK writes it to both ducts, taking b from
                                    // 2.5 to 1.5.
                                    EXPECT_TRUE(model.Find(price)->enabled);
                                    EXPECT_DOUBLE_EQ(model.Find(price)->real, 1.5) << "the first object's value";
                                })
                                .OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    EXPECT_EQ(RecordOf(a).GetFieldText("Pump"), "Pump") << "a change of case only is no change";
    EXPECT_EQ(RecordOf(b).GetFieldText("Pump"), "PUMP");
    EXPECT_EQ(RecordOf(a).GetFieldReal("ServicePrice"), 1.5);
    EXPECT_EQ(RecordOf(b).GetFieldReal("ServicePrice"), 1.5);
    EXPECT_TRUE(RecordOf(a).GetFieldBool("Checked")) << "the mixed state writes nothing";
    EXPECT_FALSE(RecordOf(b).GetFieldBool("Checked"));
}

TEST_F(OrganisationBrowserTest, ADoubleClickOnAnObjectRowEditsThatObjectAlone) {
    const RVHandle a = PlaceDuct(0);
    const RVHandle b = PlaceDuct(500);
    ShowColumn("ServicePrice");
    // Double-clicking cell (1, 0) of the object list opens the editor on that row's object alone,
    // without Edit.
    engine.Dialogs().Script(DialogScript()
                                .ChooseText(CAOE_Dialog::kTypeChoice, kDuct)
                                .DoubleClickCell(CAOE_Dialog::kObjectList, 1, 0)
                                .OK());
    engine.Dialogs().Script(DialogScript().SetReal(kFirstControl, 7.5).OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    ASSERT_EQ(engine.Dialogs().Runs().size(), 2u);
    for (const StandIn::DialogRun& run : engine.Dialogs().Runs()) EXPECT_TRUE(run.refused.empty()) << run.title.str();
    // Row order need not follow placement order, so the check asks only that exactly one of a and
    // b got 7.5.
    const bool secondRowIsB = RecordOf(b).GetFieldReal("ServicePrice") == 7.5;
    EXPECT_NE(secondRowIsB, RecordOf(a).GetFieldReal("ServicePrice") == 7.5) << "one object, the clicked row's";
}

TEST_F(OrganisationBrowserTest, SelectInDrawingSelectsTheChosenObjectsAndCentresTheViewOnThem) {
    const RVHandle a = PlaceDuct(0);
    const RVHandle b = PlaceDuct(10);
    // A third duct at x = 1000 is not selected, so it must not pull the view centre away.
    PlaceDuct(1000);
    engine.Dialogs().Script(DialogScript()
                                .ChooseText(CAOE_Dialog::kTypeChoice, kDuct)
                                .SelectRows(CAOE_Dialog::kObjectList, {0, 1})
                                .Click(CAOE_Dialog::kSelectInDrawing)
                                .OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    EXPECT_TRUE(gSDK->IsObjectSelected(a));
    EXPECT_TRUE(gSDK->IsObjectSelected(b));
    RVRect2D area;
    ASSERT_TRUE(gSDK->GetLayerViewArea(gSDK->GetActiveLayer(), area));
    // The centre is the midpoint of the chosen ducts at x = 0 and x = 10, giving (0 + 10) / 2 = 5;
    // the width of 20000 is expected to stay as it was.
    EXPECT_DOUBLE_EQ((area.left + area.right) / 2, 5);
    EXPECT_DOUBLE_EQ((area.top + area.bottom) / 2, 0);
    EXPECT_DOUBLE_EQ(area.right - area.left, 20000) << "the zoom stays";
}

TEST_F(OrganisationBrowserTest, TheRecordListFiltersAndTheVisibilityClickMakesAColumn) {
    PlaceDuct(0);
    PlaceDuct(100);
    // One browser script: the filter narrows the record list, then a click in the remaining row's
    // visibility column adds that field to the object list, and the browser is cancelled.
    engine.Dialogs().Script(DialogScript()
                                .ChooseText(CAOE_Dialog::kTypeChoice, kDuct)
                                .SetText(CAOE_Dialog::kFilter, "pump")
                                .Check([](const StandIn::DialogModel& model) {
                                    const StandIn::ListBrowserModel& list = model.Find(CAOE_Dialog::kRecordList)->list;
                                    // The lower-case filter matches only Pump, so matching ignores
                                    // case; column 2 holds the field name and column 5 its kind.
                                    ASSERT_EQ(list.RowCount(), 1);
                                    EXPECT_EQ(list.Text(0, 2), "Pump");
                                    EXPECT_EQ(list.Text(0, 5), "kFieldText");
                                    // With no field visible yet, the object list has three
                                    // columns, and Edit is still disabled.
                                    EXPECT_EQ(model.Find(CAOE_Dialog::kObjectList)->list.ColumnCount(), 3);
                                    EXPECT_FALSE(model.Find(CAOE_Dialog::kEdit)->enabled);
                                })
                                .ClickCell(CAOE_Dialog::kRecordList, 0, CAOE_Dialog::kVisibilityColumn)
                                .Check([](const StandIn::DialogModel& model) {
                                    const StandIn::ListBrowserModel& list = model.Find(CAOE_Dialog::kObjectList)->list;
                                    // The click appends Pump as a fourth column, and each of the
                                    // two ducts still has a row.
                                    ASSERT_EQ(list.ColumnCount(), 4);
                                    EXPECT_EQ(list.GetColumn(3)->title, "Pump");
                                    ASSERT_EQ(list.RowCount(), 2);
                                    EXPECT_EQ(list.Text(1, 0), "2");
                                })
                                .Cancel());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    // The visibility click writes the saved setting at once, so Cancel does not take it back;
    // ServicePrice was never clicked.
    EXPECT_TRUE(ReadColumnVisibility(kRecord, "Pump")) << "kept after Cancel too";
    EXPECT_FALSE(ReadColumnVisibility(kRecord, "ServicePrice"));
    TXString flag;
    // The browser also saves a filter option under its own settings category; only its presence is
    // checked.
    EXPECT_TRUE(gSDK->ReadSavedSetting("Norvaskel/Organisation_-_Objects", "Filter/CB_ShowRedFields", flag));
}

TEST_F(OrganisationBrowserTest, TheTraversalChoiceIsKeptInTheDocumentAndAnOddDescentGoesToTheHostUnchanged) {
    // The traversal choice lives in the document's organisation objects record; writing 96
    // directly gives Descend a value the pull-down has no item for.
    RVRecordFormatObj choice(GetOrCreateOrganisationObjectsRecord());
    ASSERT_TRUE(choice.SetFieldInt("Descend", 96));
    engine.Dialogs().Script(DialogScript()
                                .Check([](const StandIn::DialogModel& model) {
                                    // The selector opens at item 3 and the descent pull-down stays
                                    // at item 0.
                                    EXPECT_EQ(model.Find(CAOE_Dialog::kSelector)->selected, 3);
                                    EXPECT_EQ(model.Find(CAOE_Dialog::kDescent)->selected, 0)
                                        << "96 names no descent: the pull-down keeps its first item";
                                })
                                .OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    // An OK that leaves both pull-downs untouched keeps Descend at 96 and stores Selector 3.
    EXPECT_EQ(choice.GetFieldInt("Descend"), 96);
    EXPECT_EQ(choice.GetFieldInt("Selector"), 3);

    // Choosing other items and then cancelling must leave the record as it was.
    engine.Dialogs().Script(DialogScript().Choose(CAOE_Dialog::kSelector, 6).Choose(CAOE_Dialog::kDescent, 1).Cancel());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    EXPECT_EQ(choice.GetFieldInt("Selector"), 3) << "Cancel discards the step that wrote them";
    engine.Dialogs().Script(DialogScript().Choose(CAOE_Dialog::kSelector, 6).Choose(CAOE_Dialog::kDescent, 1).OK());
    ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    EXPECT_EQ(choice.GetFieldInt("Selector"), 6);
    // After OK, selector item 6 is stored as 6 and descent item 1 as 32.
    EXPECT_EQ(choice.GetFieldInt("Descend"), 32);
}

}  // namespace organisation_browser_tests
