#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine.h"
#include "HostSDK.h"

using namespace StandIn;
using Kind = RVDialogItemKind;

namespace {

// Plays the module's part: records every event and answers OK and Cancel
// with their results unless told otherwise.
struct Recorder {
    // Every item id passed to Handle, in arrival order, setup and close events included; tests
    // compare the whole sequence against the one they expect.
    std::vector<int32_t> items;
    // The handler's reply to each event, which tests replace to refuse events or to accept OK only
    // under a condition. The default returns the OK or Cancel id itself, which the host takes as
    // leave to close, and 0 for anything else.
    std::function<int32_t(int32_t item, intptr_t data)> answer = [](int32_t item, intptr_t) {
        return item == RVDialogEvent::kOK || item == RVDialogEvent::kCancel ? item : 0;
    };
    // Static so that its address fits the SDK's plain function callback; the Recorder comes back
    // through the context pointer given to RunModalDialog, and the first argument is ignored.
    static int32_t Handle(int32_t, int32_t item, intptr_t data, void* context) {
        auto* self = static_cast<Recorder*>(context);
        self->items.push_back(item);
        return self->answer(item, data);
    }
};

// Wraps the SDK and callback calls the tests repeat, all against one Engine made fresh for each
// test.
class DialogHostTest : public ::testing::Test {
protected:
    int32_t NewDialog(bool resizable = false) {
        // The block holds only pointers to these strings, so they must stay alive until Call
        // returns; Call writes the new dialog's id into block.dialog.
        const TXString title = "Test", ok = "OK", cancel = "Cancel";
        HostCallback::CreateDialogBlock block{&title, &ok, &cancel, false, resizable, resizable};
        // A resizable dialog needs its own callback selector as well as the two flags set in the
        // block.
        engine.Callback()->Call(resizable ? HostCallback::kCreateResizableDialog : HostCallback::kCreateDialog, &block);
        return block.dialog;
    }
    bool Item(int32_t dialog, int32_t id, Kind kind, const TXString& text = {}) {
        RVDialogItemDesc desc;
        desc.item = id;
        desc.kind = kind;
        desc.text = text;
        // Returns false when the id is already taken in this dialog, as the repeated pull-down
        // below shows.
        return sdk.CreateDialogItem(dialog, desc);
    }
    int32_t Place(int32_t function, int32_t dialog, int32_t item, int32_t reference) {
        // The two trailing zeros are passed as they are. The callback returns 0 when the placement
        // is taken and -1 when the dialog, the item or the reference does not qualify.
        HostCallback::LayoutBlock block{dialog, item, reference, 0, 0};
        return engine.Callback()->Call(function, &block);
    }
    // Every run in this fixture reports to the one shared recorder, so its items pile up across
    // runs within a test.
    int32_t Run(int32_t dialog) { return sdk.RunModalDialog(dialog, &Recorder::Handle, &recorder); }
    // Dereferences without a check, so call it only after at least one Run has finished.
    const DialogRun& LastRun() { return *engine.Dialogs().LastRun(); }

    // engine is declared before sdk, so it is built first; sdk binds to the engine's SDK in
    // declaration order and would refer to an unbuilt engine if the two were swapped.
    Engine engine;
    HostSDK& sdk = engine.SDK();
    Recorder recorder;
};

}  // namespace

// With no script queued, the host plays Cancel itself and then closes and disposes of the dialog.
// The second Run returns 0 because the id no longer names a dialog.
TEST_F(DialogHostTest, DialogWithoutScriptIsCancelledAndDisposedOf) {
    const int32_t dialog = NewDialog();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(Run(dialog), RVDialogEvent::kCancel);
    EXPECT_EQ(recorder.items,
              (std::vector<int32_t>{RVDialogEvent::kSetup, RVDialogEvent::kCancel, RVDialogEvent::kClose}));
    EXPECT_TRUE(LastRun().cancelledByHost);
    EXPECT_FALSE(LastRun().scripted);
    EXPECT_EQ(engine.Dialogs().OpenCount(), 0u);
    EXPECT_EQ(Run(dialog), 0);  // gone
}

// The handler refuses every event. The script's OK is refused and the script runs out, so the host
// sends Cancel. That is refused too, and the host closes the dialog anyway, returning Cancel and
// marking the run forcedClose.
TEST_F(DialogHostTest, DialogThatRefusesToCloseIsClosedAllTheSame) {
    const int32_t dialog = NewDialog();
    recorder.answer = [](int32_t, intptr_t) { return 0; };
    engine.Dialogs().Script(DialogScript().OK());
    EXPECT_EQ(Run(dialog), RVDialogEvent::kCancel);
    EXPECT_TRUE(LastRun().forcedClose);
    EXPECT_EQ(recorder.items, (std::vector<int32_t>{RVDialogEvent::kSetup, RVDialogEvent::kOK, RVDialogEvent::kCancel,
                                                    RVDialogEvent::kClose}));
}

TEST_F(DialogHostTest, RefusedOkLetsTheScriptGoOn) {
    const int32_t dialog = NewDialog();
    ASSERT_TRUE(Item(dialog, 3, Kind::EditText));
    // OK is taken only once the field holds a name.
    recorder.answer = [&](int32_t item, intptr_t) {
        if (item == RVDialogEvent::kOK) return sdk.GetItemText(dialog, 3).IsEmpty() ? 0 : 1;
        return item == RVDialogEvent::kCancel ? 2 : 0;
    };
    // Trace: the first OK is refused while field 3 is empty; SetText fills it and reports event 3;
    // the second OK is accepted and closes the dialog, so Click(3) never runs. PendingScripts is 0
    // afterwards, so the unused step is not kept for a later run.
    engine.Dialogs().Script(DialogScript().OK().SetText(3, "Riser").OK().Click(3));
    EXPECT_EQ(Run(dialog), RVDialogEvent::kOK);
    EXPECT_EQ(recorder.items, (std::vector<int32_t>{RVDialogEvent::kSetup, RVDialogEvent::kOK, 3, RVDialogEvent::kOK,
                                                    RVDialogEvent::kClose}));
    // The closed model keeps what the items held at close, so the text the script set can still be
    // read after the dialog is gone.
    EXPECT_EQ(LastRun().closed.Find(3)->text, TXString("Riser"));
    EXPECT_EQ(engine.Dialogs().PendingScripts(), 0u);
}

// Radio buttons 4 and 5 are placed in group 3, while 6 is placed below the group box itself. A
// click on 5 therefore clears 4 but leaves 6, which SetItemState turned on beforehand.
TEST_F(DialogHostTest, UserStepsActOnItemsAsTheUserWould) {
    const int32_t dialog = NewDialog();
    ASSERT_TRUE(Item(dialog, 3, Kind::GroupBox));
    for (int32_t id : {4, 5}) ASSERT_TRUE(Item(dialog, id, Kind::RadioButton));
    ASSERT_TRUE(Item(dialog, 6, Kind::RadioButton));
    ASSERT_TRUE(Item(dialog, 7, Kind::CheckButton));
    ASSERT_TRUE(Item(dialog, 8, Kind::StaticText, "Length"));
    ASSERT_TRUE(Item(dialog, 9, Kind::EditReal));
    ASSERT_TRUE(Item(dialog, 10, Kind::PullDownMenu));
    ASSERT_FALSE(Item(dialog, 10, Kind::PullDownMenu));  // ids are unique
    EXPECT_EQ(Place(HostCallback::kSetFirstLayoutItem, dialog, 3, 0), 0);
    EXPECT_EQ(Place(HostCallback::kSetFirstGroupItem, dialog, 4, 3), 0);
    EXPECT_EQ(Place(HostCallback::kSetBelowItem, dialog, 5, 4), 0);
    EXPECT_EQ(Place(HostCallback::kSetBelowItem, dialog, 6, 3), 0);
    // The menu holds "Pa", "bar", "bar" at 0, 1 and 2. ChooseText picks the first match, index 1,
    // and Choose(10, 7) names an index past the end.
    for (const char* text : {"Pa", "bar", "bar"}) sdk.AddMenuItem(dialog, 10, text, -1, 0);
    sdk.SetItemState(dialog, 6, 1);
    // Item 8 is disabled here, so the script's SetText on it is refused.
    sdk.EnableItem(dialog, 8, false);

    engine.Dialogs().Script(DialogScript()
                                .Click(4)
                                .Click(5)  // turns 4 off, leaves 6 (outside the group) on
                                .Click(7)
                                .SetText(8, "x")  // disabled
                                .SetText(9, "2.5")
                                .Click(9)  // not a button
                                .ChooseText(10, "bar")
                                .Choose(10, 7)
                                .Check([](const DialogModel& model) {
                                    EXPECT_FALSE(model.Find(4)->IsOn());
                                    EXPECT_TRUE(model.Find(5)->IsOn());
                                    EXPECT_TRUE(model.Find(6)->IsOn());
                                    EXPECT_TRUE(model.Find(7)->IsOn());
                                    EXPECT_EQ(model.Find(9)->real, 2.5);
                                    EXPECT_EQ(model.Find(10)->selected, 1);
                                })
                                .OK());
    // Refused steps and the Check step send no event. The accepted SetText on 9 and ChooseText on
    // 10 report their item ids just as clicks do.
    EXPECT_EQ(Run(dialog), RVDialogEvent::kOK);
    EXPECT_EQ(recorder.items,
              (std::vector<int32_t>{RVDialogEvent::kSetup, 4, 5, 7, 9, 10, RVDialogEvent::kOK, RVDialogEvent::kClose}));
    // Each refusal text is the step as Describe writes it, followed by the reason after a colon.
    ASSERT_EQ(LastRun().refused.size(), 3u);
    EXPECT_EQ(LastRun().refused[0], "SetText 8 \"x\": the item is disabled");
    EXPECT_EQ(LastRun().refused[1], "Click 9: not a button");
    EXPECT_EQ(LastRun().refused[2], "Choose 10 7: no such choice");
}

// Placement returns -1 in four cases: a reference that is no group box, a reference that does not
// exist, an item placed against itself, and an unknown dialog. A successful call records the
// placement and the reference on the item.
TEST_F(DialogHostTest, LayoutNeedsExistingItemsAndGroups) {
    const int32_t dialog = NewDialog();
    Item(dialog, 3, Kind::StaticText);
    Item(dialog, 4, Kind::StaticText);
    EXPECT_EQ(Place(HostCallback::kSetFirstGroupItem, dialog, 4, 3), -1);  // 3 is no group
    EXPECT_EQ(Place(HostCallback::kSetRightItem, dialog, 4, 99), -1);
    EXPECT_EQ(Place(HostCallback::kSetRightItem, dialog, 4, 4), -1);
    EXPECT_EQ(Place(HostCallback::kSetRightItem, dialog, 4, 3), 0);
    EXPECT_EQ(Place(HostCallback::kSetFirstLayoutItem, 999, 3, 0), -1);
    const DialogItem* placed = engine.Dialogs().Find(dialog)->Find(4);
    EXPECT_EQ(placed->placement, Placement::Right);
    EXPECT_EQ(placed->reference, 3);

    // These creators add to the dialog model directly. The right-aligned caption is a StaticText
    // with its flag set, and an id that names no created dialog is refused.
    EXPECT_TRUE(engine.Callback()->CreateRightStaticText(dialog, 5, "Flow", 12));
    EXPECT_TRUE(engine.Callback()->CreatePullDownMenu(dialog, 6, 20));
    EXPECT_FALSE(engine.Callback()->CreatePullDownMenu(dialog + 1, 6, 20));
    const DialogItem* caption = engine.Dialogs().Find(dialog)->Find(5);
    EXPECT_EQ(caption->kind, Kind::StaticText);
    EXPECT_TRUE(caption->flag);
    EXPECT_EQ(caption->text, TXString("Flow"));
    EXPECT_EQ(engine.Dialogs().Find(dialog)->Find(6)->kind, Kind::PullDownMenu);
}

// For a fixed dialog SetDialogBounds still returns true but only moves it. 10 and 20 become left
// and top, and the earlier width and height are kept, so the requested 15 and 25 have no effect.
TEST_F(DialogHostTest, OnlyResizableDialogsChangeSize) {
    const int32_t fixed = NewDialog(false);
    RVDialogRect before;
    ASSERT_TRUE(sdk.GetDialogBounds(fixed, before));
    ASSERT_TRUE(sdk.SetDialogBounds(fixed, {10, 20, 15, 25}));
    RVDialogRect after;
    sdk.GetDialogBounds(fixed, after);
    EXPECT_EQ(after, (RVDialogRect{10, 20, 10 + before.right - before.left, 20 + before.bottom - before.top}));

    // In a scripted run the Resize is refused, which makes the one refusal, while Move(0, 0) is
    // applied.
    engine.Dialogs().Script(DialogScript().Resize(50, 50).Move(0, 0).Cancel());
    Run(fixed);
    EXPECT_EQ(LastRun().refused.size(), 1u);
    EXPECT_EQ(LastRun().closed.bounds.left, 0);

    // A resizable dialog takes the scripted size exactly, with no refusal.
    const int32_t resizable = NewDialog(true);
    engine.Dialogs().Script(DialogScript().Resize(640, 480).Cancel());
    Run(resizable);
    EXPECT_TRUE(LastRun().refused.empty());
    const RVDialogRect& bounds = LastRun().closed.bounds;
    EXPECT_EQ(bounds.right - bounds.left, 640);
    EXPECT_EQ(bounds.bottom - bounds.top, 480);
}

// Clicking button 3 makes the outer handler open and run an inner dialog. Scripts are taken first
// in, first out: the outer run takes the first, and the inner run started from its handler takes
// the second.
TEST_F(DialogHostTest, NestedDialogTakesTheNextScript) {
    const int32_t outer = NewDialog();
    Item(outer, 3, Kind::PushButton, "More...");
    Recorder inner;
    recorder.answer = [&](int32_t item, intptr_t) {
        if (item == 3) {
            const int32_t dialog = NewDialog();
            Item(dialog, 3, Kind::EditInteger);
            EXPECT_EQ(sdk.RunModalDialog(dialog, &Recorder::Handle, &inner), RVDialogEvent::kOK);
            EXPECT_EQ(sdk.GetItemInteger(dialog, 3), 0);  // disposed of with its run
        }
        return item == RVDialogEvent::kOK || item == RVDialogEvent::kCancel ? item : 0;
    };
    engine.Dialogs().Script(DialogScript().Click(3).OK());
    engine.Dialogs().Script(DialogScript().SetInteger(3, 12).OK());
    EXPECT_EQ(Run(outer), RVDialogEvent::kOK);
    // Runs are kept in the order they finished, so the inner run is first and the outer last.
    ASSERT_EQ(engine.Dialogs().Runs().size(), 2u);
    EXPECT_EQ(engine.Dialogs().Runs()[0].closed.Find(3)->integer, 12);
    EXPECT_EQ(engine.Dialogs().Runs()[1].dialog, outer);
}

// The image path must name an existing file within the resources; a missing file and a path
// climbing out with ".." both give -1.
TEST_F(DialogHostTest, ListBrowserStepsSelectAndReportTheirEvent) {
    const int32_t dialog = NewDialog();
    Item(dialog, 3, Kind::ListBrowser);
    EXPECT_EQ(sdk.AddListImage(dialog, 3, "Rerurevidez/Standard Images/Visible.png"), 0);
    EXPECT_EQ(sdk.AddListImage(dialog, 3, "Rerurevidez/Standard Images/Missing.png"), -1);
    EXPECT_EQ(sdk.AddListImage(dialog, 3, "../Rerurevidez/Standard Images/Visible.png"), -1);
    sdk.AddListColumn(dialog, 3, "On", 50);
    sdk.AddListColumnChoice(dialog, 3, 0, "yes", 0);
    sdk.AddListColumnChoice(dialog, 3, 0, "no", 1);
    // Each of the three rows gets index value 1 in column 0, so the later click has a value to
    // change.
    for (int i = 0; i < 3; ++i) sdk.SetListCellIndexValue(dialog, 3, sdk.AddListRow(dialog, 3, {}, i), 0, 1);
    sdk.EnableListSingleLineSelection(dialog, 3, true);

    std::vector<std::array<int32_t, 3>> events;
    // List events arrive with data equal to kListBrowser; the item id is then used to ask for the
    // event's kind, row and column.
    recorder.answer = [&](int32_t item, intptr_t data) {
        if (data == RVDialogEvent::kListBrowser) {
            std::array<int32_t, 3> info{};
            sdk.GetListBrowserEventInfo(dialog, item, info[0], info[1], info[2]);
            events.push_back(info);
        }
        return item == RVDialogEvent::kOK || item == RVDialogEvent::kCancel ? item : 0;
    };
    // Single-line selection refuses SelectRows with two rows, and no event is sent. ClickCell
    // reports kCellClicked at row 1, column 0. Choose selects row 2 and reports kSelectionChanged
    // with column -1.
    engine.Dialogs().Script(DialogScript().SelectRows(3, {0, 2}).ClickCell(3, 1, 0).Choose(3, 2).OK());
    Run(dialog);
    EXPECT_EQ(LastRun().refused, std::vector<std::string>{"SelectRows 3 [0,2]: the list selects one row at a time"});
    EXPECT_EQ(events, (std::vector<std::array<int32_t, 3>>{{RVListEvent::kCellClicked, 1, 0},
                                                           {RVListEvent::kSelectionChanged, 2, -1}}));
    const ListBrowserModel& list = LastRun().closed.Find(3)->list;
    EXPECT_EQ(list.IndexValue(1, 0), 0);  // the click ticked it
    EXPECT_EQ(list.SelectedRows(), std::vector<int32_t>{2});
}

// Only list 3 gets drag and drop and a drag-handle column; list 4 gets the same rows without
// either.
TEST_F(DialogHostTest, DraggedRowsLandBeforeTheRowAboveOrAfterTheRowBelowWithThreeNotifications) {
    const int32_t dialog = NewDialog();
    Item(dialog, 3, Kind::ListBrowser);
    Item(dialog, 4, Kind::ListBrowser);  // takes no drag
    for (const int32_t list : {3, 4}) {
        sdk.AddListColumn(dialog, list, "#", 50);
        for (const char* text : {"a", "b", "c", "d", "e", "f"}) sdk.AddListRow(dialog, list, text, 0);
    }
    sdk.EnableListDragAndDrop(dialog, 3, true);
    sdk.SetListColumnKind(dialog, 3, 0, RVListColumnKind::kDragHandle);

    struct Seen {
        int32_t kind = 0;
        bool carries = false;
        RVListDrag drag;
    };
    // Each accepted drag sends three notifications, and GetListDragDescription returns true only
    // for the middle one, the drop.
    std::vector<Seen> seen;
    recorder.answer = [&](int32_t item, intptr_t data) {
        if (data == RVDialogEvent::kListBrowser) {
            Seen one;
            int32_t row = -1, column = -1;
            sdk.GetListBrowserEventInfo(dialog, item, one.kind, row, column);
            one.carries = sdk.GetListDragDescription(dialog, item, one.drag);
            seen.push_back(one);
        }
        return item == RVDialogEvent::kOK || item == RVDialogEvent::kCancel ? item : 0;
    };
    // Up: d and e onto b land before b; down: the first row onto d lands after it.
    engine.Dialogs().Script(
        DialogScript()
            .DragRows(3, {3, 4}, 1)
            .Check([](const DialogModel& shown) { EXPECT_EQ(shown.Find(3)->list.Text(1, 0), TXString("d")); })
            .DragRows(3, {0}, 3)
            .DragRows(4, {0}, 2)
            .DragRows(3, {9}, 2)
            .OK());
    Run(dialog);
    // Trace with rows a to f: dragging d and e up onto row 1, b, gives a d e b c f, which the
    // Check confirms. Dragging a down onto row 3, now b, puts it after b: d e b a c f. The two
    // refused drags send nothing, so two drags make six entries.
    EXPECT_EQ(LastRun().refused,
              (std::vector<std::string>{"DragRows 4 [0] 2: the list takes no drag", "DragRows 3 [9] 2: no such row"}));
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].kind, RVListEvent::kDragBegin);
    EXPECT_FALSE(seen[0].carries);
    EXPECT_EQ(seen[1].kind, RVListEvent::kRowsDropped);
    ASSERT_TRUE(seen[1].carries);
    EXPECT_EQ(seen[1].drag.rows, (std::vector<int32_t>{3, 4}));
    // beginRow is the first dragged row and dropRow the target row as the script gave it.
    EXPECT_EQ(seen[1].drag.beginRow, 3);
    EXPECT_EQ(seen[1].drag.dropRow, 1);
    EXPECT_EQ(seen[2].kind, RVListEvent::kDropComplete);
    EXPECT_FALSE(seen[2].carries);
    std::vector<TXString> rows;
    const ListBrowserModel& list = LastRun().closed.Find(3)->list;
    for (int32_t row = 0; row < list.RowCount(); ++row) rows.push_back(list.Text(row, 0));
    EXPECT_EQ(rows, (std::vector<TXString>{"d", "e", "b", "a", "c", "f"}));
}

// A list box takes menu items as a pull-down does and starts with no selection, -1. With three
// entries the indices run from 0 to 2, so Choose(3, 3) is refused and Choose(3, 2) stays.
TEST_F(DialogHostTest, AListBoxIsFilledAndChosenLikeAPullDown) {
    const int32_t dialog = NewDialog();
    Item(dialog, 3, Kind::ListBox);
    for (const char* text : {"<<UNASSIGNED>", "P1", "P2"}) EXPECT_TRUE(sdk.AddMenuItem(dialog, 3, text, -1, 0));
    EXPECT_EQ(sdk.GetSelectedMenuItem(dialog, 3), -1);
    engine.Dialogs().Script(DialogScript().Choose(3, 2).Choose(3, 3).OK());
    Run(dialog);
    EXPECT_EQ(LastRun().refused, std::vector<std::string>{"Choose 3 3: no such choice"});
    EXPECT_EQ(LastRun().closed.Find(3)->selected, 2);
    EXPECT_EQ(recorder.items,
              (std::vector<int32_t>{RVDialogEvent::kSetup, 3, RVDialogEvent::kOK, RVDialogEvent::kClose}));
}

// AddTabPane accepts only TabPane items. The selected pane is -1 while none is added and becomes 0
// once the first is added.
TEST_F(DialogHostTest, TabsAndThumbnailsChooseAmongWhatTheyHold) {
    const int32_t dialog = NewDialog();
    Item(dialog, 3, Kind::TabControl);
    Item(dialog, 4, Kind::TabPane, "General");
    Item(dialog, 5, Kind::TabPane, "Units");
    Item(dialog, 6, Kind::ThumbnailPopup);
    EXPECT_FALSE(sdk.AddTabPane(dialog, 3, 6));  // not a pane
    EXPECT_EQ(sdk.GetSelectedTabPane(dialog, 3), -1);
    EXPECT_TRUE(sdk.AddTabPane(dialog, 3, 4));
    EXPECT_TRUE(sdk.AddTabPane(dialog, 3, 5));
    EXPECT_EQ(sdk.GetSelectedTabPane(dialog, 3), 0);

    Document& doc = engine.GetDocument();
    // Thumbnails are keyed by the objects' internal indices, not by handles; an index with no
    // object behind it is refused.
    const int32_t symbol = doc.Get(doc.Create(RVObjectType::kSymbolDefinition, doc.Root(), "Valve"))->internalIndex;
    const int32_t other = doc.Get(doc.Create(RVObjectType::kSymbolDefinition, doc.Root(), "Damper"))->internalIndex;
    EXPECT_FALSE(sdk.AddThumbnail(dialog, 6, 987654));  // no such object
    EXPECT_TRUE(sdk.AddThumbnail(dialog, 6, symbol));
    EXPECT_TRUE(sdk.AddThumbnail(dialog, 6, other));
    EXPECT_EQ(sdk.GetSelectedThumbnail(dialog, 6), 0);
    // Selecting the first symbol keeps the selection at 0, where it already was.
    EXPECT_TRUE(sdk.SelectThumbnail(dialog, 6, symbol));

    // Choose(3, 1) picks the second pane and Choose(6, 1) the second thumbnail; with two panes,
    // index 2 is refused. A thumbnail's choice text is the symbol definition's name.
    engine.Dialogs().Script(DialogScript().Choose(3, 1).Choose(6, 1).Choose(3, 2).OK());
    Run(dialog);
    EXPECT_EQ(LastRun().refused, std::vector<std::string>{"Choose 3 2: no such choice"});
    const DialogModel& closed = LastRun().closed;
    EXPECT_EQ(closed.Find(3)->selected, 1);
    EXPECT_EQ(closed.Find(6)->choices[closed.Find(6)->selected].text, TXString("Damper"));
}

namespace {

// Describe writes a step's kind followed by its own arguments. Texts are quoted, row lists are
// bracketed without spaces, Check appears without its function, and OK appears as a click on item
// 1.
TEST(DialogScriptTest, EachStepHoldsOnlyItsOwnValuesAndIsNamedWithThemInARefusal) {
    const DialogScript script = DialogScript()
                                    .SetText(8, "x")
                                    .SetReal(4, 2.5)
                                    .SetInteger(5, 12)
                                    .Click(9)
                                    .SetState(6, 1)
                                    .Choose(10, 7)
                                    .ChooseText(11, "Steel")
                                    .SelectRows(3, {0, 2})
                                    .ClickCell(3, 1, 0)
                                    .DragRows(3, {1, 2}, 0)
                                    .Event(12, 42)
                                    .Move(20, 30)
                                    .Resize(640, 480)
                                    .Check([](const DialogModel&) {})
                                    .OK();
    const std::vector<std::string> expected{"SetText 8 \"x\"",
                                            "SetReal 4 2.5",
                                            "SetInteger 5 12",
                                            "Click 9",
                                            "SetState 6 1",
                                            "Choose 10 7",
                                            "ChooseText 11 \"Steel\"",
                                            "SelectRows 3 [0,2]",
                                            "ClickCell 3 1 0",
                                            "DragRows 3 [1,2] 0",
                                            "Event 12 42",
                                            "Move 20 30",
                                            "Resize 640 480",
                                            "Check",
                                            "Click 1"};
    std::vector<std::string> described;
    for (const DialogStep& step : script.Steps()) described.push_back(Describe(step));
    EXPECT_EQ(described, expected);
    // The steps sit in a variant list in the order they were added, so positions 8, 9 and 11 hold
    // ClickCell, DragRows and Move.
    EXPECT_TRUE(std::holds_alternative<DialogSteps::Move>(script.Steps()[11]));
    EXPECT_EQ(std::get<DialogSteps::DragRows>(script.Steps()[9]).onto, 0);
    EXPECT_EQ(std::get<DialogSteps::ClickCell>(script.Steps()[8]).column, 0);
}

}  // namespace
