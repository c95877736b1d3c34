/*
 * Runs modal dialogs for a plugin by replaying scripted user steps, and answers the plugin's host
 * calls for building those dialogs. Dialogs are built with Create, CreateItem and Place, directly
 * or through HostFunction, kept in m_open by id, and run by RunModal. RunModal sends setup,
 * replays the next queued script, cancels if nothing ended the run, and then sends close. Each
 * step first changes the model as the user would, through a ChangeWindow or ChangeItem overload.
 * Deliver then hands the event to the plugin's handler, logs it and paints any pending custom
 * controls. The finished DialogRun goes to m_runs.
 */
#include "DialogHost.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

#include "HostCallback.h"

namespace StandIn {

using Kind = RVDialogItemKind;

// Holds the state of one RunModal call and is shared by Deliver, Apply, Drop, PaintPending and
// FinishChoiceEdit. Ended and result are set by the first nonzero handler answer, and later events
// never clear them.
struct DialogHost::Loop {
    DialogModel* model = nullptr;
    RVDialogEventHandler handler = nullptr;
    void* context = nullptr;
    DialogRun run;
    bool ended = false;
    int32_t result = 0;
    // Set while PaintPending runs, so a nested call does not start a second round of paints.
    bool painting = false;
};

namespace {

// Group boxes count as radio or check buttons here, so they take the same clicks and grouping as
// the plain buttons.
bool IsRadio(Kind kind) { return kind == Kind::RadioButton || kind == Kind::RadioGroupBox; }
bool IsCheck(Kind kind) { return kind == Kind::CheckButton || kind == Kind::CheckGroupBox; }

// A radio button that comes on turns off the others of its group.
void TurnRadioOn(DialogModel& model, DialogItem& radio) {
    // A group is every radio that shares the container id. Example: radios 5 and 6 in group 4,
    // plus radio 7 placed at top level: turning 5 on clears only 6.
    for (DialogItem& other : model.items)
        if (&other != &radio && IsRadio(other.kind) && other.container == radio.container) other.state = 0;
    radio.state = 1;
}

// ---- The user's steps. Each changes the item or window as the user would,
// or refuses with the reason; an item step answers the event data to send.

bool ChangeWindow(DialogModel& model, const DialogSteps::Check& step, std::string& /*why*/) {
    // The step changes nothing itself. It runs the step's check on the model, when one is set, and
    // is never refused.
    if (step.check) step.check(model);
    return true;
}

// The size is kept: bounds 10,10,110,60 moved to 200,300 become 200,300,300,350.
bool ChangeWindow(DialogModel& model, const DialogSteps::Move& step, std::string& /*why*/) {
    const int32_t width = model.bounds.right - model.bounds.left;
    const int32_t height = model.bounds.bottom - model.bounds.top;
    model.bounds = {step.x, step.y, step.x + width, step.y + height};
    return true;
}

// A step is refused only on an axis whose size changes while that axis is fixed, so a step that
// repeats the current size of a fixed axis passes. The top-left corner stays where it is.
bool ChangeWindow(DialogModel& model, const DialogSteps::Resize& step, std::string& why) {
    if ((step.width != model.bounds.right - model.bounds.left && !model.widthResizable) ||
        (step.height != model.bounds.bottom - model.bounds.top && !model.heightResizable)) {
        why = "the dialog cannot be resized that way";
        return false;
    }
    model.bounds.right = model.bounds.left + step.width;
    model.bounds.bottom = model.bounds.top + step.height;
    return true;
}

// The item a step addresses, when the user can reach it.
DialogItem* UsableItem(DialogModel& model, int32_t id, std::string& why) {
    DialogItem* item = model.Find(id);
    if (!item) {
        why = "no such item";
        return nullptr;
    }
    // An item that is both disabled and hidden is reported as disabled.
    if (!item->enabled || !item->visible) {
        why = item->enabled ? "the item is hidden" : "the item is disabled";
        return nullptr;
    }
    return item;
}

// Lets each ChangeItem overload set the reason and fail in a single return.
std::optional<intptr_t> Refuse(std::string& why, const char* reason) {
    why = reason;
    return std::nullopt;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::SetText& step,
                                   std::string& why) {
    // Text fields take the text as given, while number fields take its conversion, so one step can
    // type into any edit field.
    if (item.kind == Kind::EditText || item.kind == Kind::SearchBox)
        item.text = step.text;
    else if (item.kind == Kind::EditReal)
        item.real = step.text.ToReal();
    else if (item.kind == Kind::EditInteger)
        item.integer = step.text.ToInteger();
    else
        return Refuse(why, "not an edit field");
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::SetReal& step,
                                   std::string& why) {
    if (item.kind != Kind::EditReal) return Refuse(why, "not a real number field");
    item.real = step.value;
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::SetInteger& step,
                                   std::string& why) {
    // The clamp works in 64 bits before storing: -5 becomes 0, and anything above kSliderMaximum
    // becomes kSliderMaximum.
    if (item.kind == Kind::Slider) {
        // A slider stops at its ends, whatever the drag.
        item.integer = std::clamp<int64_t>(step.value, 0, DialogItem::kSliderMaximum);
        return 0;
    }
    if (item.kind != Kind::EditInteger) return Refuse(why, "not an integer field");
    item.integer = step.value;
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& model, DialogItem& item, const DialogSteps::Click& /*step*/,
                                   std::string& why) {
    // A check turns from 1 to 0, and any other state turns to 1. Push and image buttons are
    // accepted without any change, so only their event is sent.
    if (IsCheck(item.kind))
        item.state = item.state == 1 ? 0 : 1;
    else if (IsRadio(item.kind))
        TurnRadioOn(model, item);
    else if (item.kind != Kind::PushButton && item.kind != Kind::ImageButton)
        return Refuse(why, "not a button");
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& model, DialogItem& item, const DialogSteps::SetState& step,
                                   std::string& why) {
    if (!IsCheck(item.kind) && !IsRadio(item.kind)) return Refuse(why, "not a check or radio button");
    // Only a radio set to 1 clears its group. Setting a radio to 0, or a check to any value,
    // writes the state as given.
    if (IsRadio(item.kind) && step.state == 1)
        TurnRadioOn(model, item);
    else
        item.state = step.state;
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::Choose& step,
                                   std::string& why) {
    const int32_t index = step.index;
    // A list browser gets a single selected row that replaces the old selection. The answer
    // kListBrowser tells the handler to read the list's event.
    if (item.kind == Kind::ListBrowser) {
        if (index < 0 || index >= item.list.RowCount()) return Refuse(why, "no such row");
        item.list.ClearSelection();
        item.list.Select(index, true);
        item.list.lastEvent = {RVListEvent::kSelectionChanged, index, -1};
        return RVDialogEvent::kListBrowser;
    }
    if (item.kind != Kind::PullDownMenu && item.kind != Kind::ClassPopup && item.kind != Kind::TabControl &&
        item.kind != Kind::ThumbnailPopup && item.kind != Kind::ListBox)
        return Refuse(why, "nothing to choose from");
    // The user can leave a pull-down with nothing chosen.
    if (index == -1 && item.IsPullDown()) {
        item.selected = -1;
        item.selectionCleared = true;
        return 0;
    }
    // With three choices, indexes 0 to 2 are accepted. Index -1 reaches this point only for items
    // that are not pull-downs, and is refused here.
    if (index < 0 || index >= static_cast<int32_t>(item.choices.size())) return Refuse(why, "no such choice");
    item.selected = index;
    item.selectionCleared = false;
    // When the item has a resource list, its selection follows the choice by name.
    if (item.resources) item.resources->SelectByName(item.choices[index].text);
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::ChooseText& step,
                                   std::string& why) {
    // The first choice with matching text wins when texts repeat. List boxes and tab controls
    // cannot be chosen by text.
    const auto it = std::find_if(item.choices.begin(), item.choices.end(),
                                 [&](const MenuChoice& c) { return c.text == step.text; });
    if ((item.kind != Kind::PullDownMenu && item.kind != Kind::ClassPopup && item.kind != Kind::ThumbnailPopup) ||
        it == item.choices.end())
        return Refuse(why, "no such choice");
    item.selected = static_cast<int32_t>(it - item.choices.begin());
    item.selectionCleared = false;
    if (item.resources) item.resources->SelectByName(it->text);
    return 0;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::SelectRows& step,
                                   std::string& why) {
    if (item.kind != Kind::ListBrowser) return Refuse(why, "not a list browser");
    ListBrowserModel& list = item.list;
    // Every row is checked before anything changes, so a refused step leaves the selection as it
    // was.
    const bool valid =
        std::all_of(step.rows.begin(), step.rows.end(), [&](int32_t r) { return r >= 0 && r < list.RowCount(); });
    if (!valid) return Refuse(why, "no such row");
    if (list.singleLineSelection && step.rows.size() > 1) return Refuse(why, "the list selects one row at a time");
    list.ClearSelection();
    for (int32_t row : step.rows) list.Select(row, true);
    // An empty row list clears the selection and reports row -1. Otherwise the last listed row is
    // the event row.
    list.lastEvent = {RVListEvent::kSelectionChanged, step.rows.empty() ? -1 : step.rows.back(), -1};
    return RVDialogEvent::kListBrowser;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::ClickCell& step,
                                   std::string& why) {
    ListBrowserModel& list = item.list;
    if (item.kind != Kind::ListBrowser || step.row < 0 || step.row >= list.RowCount() || !list.GetColumn(step.column))
        return Refuse(why, "no such cell");
    // A click in a selected row of a list that edits its selection keeps the
    // selection, and a choice cell's new value goes to every selected row.
    const std::vector<int32_t> targets = list.EditTargets(step.row, step.column);
    // When there is at most one target, the clicked row becomes the only selection. With several
    // targets, the selection that holds the row is kept.
    if (targets.size() <= 1) {
        list.ClearSelection();
        list.Select(step.row, true);
    }
    // Container rows never cycle. When CycleChoice succeeds, the clicked cell's new index is
    // copied to each target row in that column.
    if (!list.IsContainer(step.row) && list.CycleChoice(step.row, step.column)) {
        const int32_t value = list.IndexValue(step.row, step.column);
        for (const int32_t row : targets) list.SetIndexValue(row, step.column, value);
    }
    // Clears any earlier edit so the handler does not read a stale edit value alongside this
    // click.
    list.lastEdit.reset();
    list.lastEvent = {RVListEvent::kCellClicked, step.row, step.column};
    return RVDialogEvent::kListBrowser;
}

std::optional<intptr_t> ChangeItem(DialogModel& model, DialogItem& item, const DialogSteps::DoubleClickCell& step,
                                   std::string& why) {
    // The first half of a double-click is a plain click. Apply sends the double-click event after
    // this click has been delivered.
    return ChangeItem(model, item, DialogSteps::ClickCell{step.item, step.row, step.column}, why);
}

// An edit in place: the edited row is selected (the selection stays when it
// held the row). A typed text is set here and the change sent; a choice list
// is asked for first, and FinishChoiceEdit picks from it.
void SetEditedText(ListBrowserModel& list, int32_t row, int32_t column, const RVListEditValue& value) {
    // The text goes to every edit target, but the event names only the edited row and column.
    for (const int32_t target : list.EditTargets(row, column)) list.SetText(target, column, value.text);
    list.lastEdit = value;
    list.lastEvent = {RVListEvent::kCellValueChanged, row, column};
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::EditCell& step,
                                   std::string& why) {
    ListBrowserModel& list = item.list;
    if (item.kind != Kind::ListBrowser || step.row < 0 || step.row >= list.RowCount() || !list.GetColumn(step.column))
        return Refuse(why, "no such cell");
    // The edit mode decides the path: text is set at once, and any other mode first asks the
    // handler for choices.
    const int32_t mode = list.EditMode(step.row, step.column);
    if (mode == RVListCellEdit::kNone) return Refuse(why, "the cell is not edited in place");
    const std::vector<int32_t> selected = list.SelectedRows();
    // A row already in the selection keeps that selection, so the edit can reach every selected
    // row.
    if (std::find(selected.begin(), selected.end(), step.row) == selected.end()) {
        list.ClearSelection();
        list.Select(step.row, true);
    }
    if (mode == RVListCellEdit::kText) {
        // A typed text carries choice index -1.
        SetEditedText(list, step.row, step.column, {step.text, -1});
    } else {
        // The old choices and mark are cleared, so only what the handler supplies in answer
        // counts. Apply then calls FinishChoiceEdit.
        list.editChoices.clear();
        list.markedChoice = -1;
        list.lastEdit.reset();
        list.lastEvent = {RVListEvent::kEditChoicesWanted, step.row, step.column};
    }
    return RVDialogEvent::kListBrowser;
}

// The drag's first change: the dragged rows are selected, as the user picks
// them up. The drop moves them (DialogHost::Drag).
std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::DragRows& step,
                                   std::string& why) {
    ListBrowserModel& list = item.list;
    if (item.kind != Kind::ListBrowser) return Refuse(why, "not a list browser");
    if (!list.dragAndDrop || list.DragColumn() < 0) return Refuse(why, "the list takes no drag");
    const auto valid = [&](int32_t r) { return r >= 0 && r < list.RowCount(); };
    // The drop row must be a valid row too, but the dragged rows may include it or repeat.
    if (step.rows.empty() || !valid(step.onto) || !std::all_of(step.rows.begin(), step.rows.end(), valid))
        return Refuse(why, "no such row");
    if (list.HierarchyEnabled()) return Refuse(why, "rows shown under containers cannot be dragged");
    list.ClearSelection();
    for (int32_t row : step.rows) list.Select(row, true);
    list.lastDrag.reset();
    // The event names the first row as listed in the step, with the list's drag column.
    list.lastEvent = {RVListEvent::kDragBegin, step.rows.front(), list.DragColumn()};
    return RVDialogEvent::kListBrowser;
}

// Mouse steps on custom-drawn items: the item's event says what happened,
// where. A click's button-down is sent here; its button-up follows
// (DialogHost::Apply).
std::optional<intptr_t> MouseEvent(DialogItem& item, RVCustomEventKind kind, int32_t x, int32_t y, int32_t wheel,
                                   std::string& why) {
    // Bounds are exclusive: an item 100 wide accepts x from 0 to 99.
    if (item.kind != Kind::CustomControl) return Refuse(why, "not a custom-drawn item");
    if (x < 0 || y < 0 || x >= item.width || y >= item.height) return Refuse(why, "the point lies outside the item");
    item.custom.lastEvent = {kind, x, y, wheel, 0};
    return RVCustomEvent::kData;
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::MouseMove& step,
                                   std::string& why) {
    return MouseEvent(item, RVCustomEventKind::MouseMove, step.x, step.y, 0, why);
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::MouseClick& step,
                                   std::string& why) {
    return MouseEvent(item, RVCustomEventKind::LeftDown, step.x, step.y, 0, why);
}

// The wheel turns over the item's middle; one step is 120 of the host's units.
std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& item, const DialogSteps::MouseWheel& step,
                                   std::string& why) {
    // Example: two steps over a 100 by 40 item send a delta of 240 at (50, 20). Negative steps
    // give a negative delta.
    return MouseEvent(item, RVCustomEventKind::MouseWheel, item.width / 2, item.height / 2, step.steps * 120, why);
}

std::optional<intptr_t> ChangeItem(DialogModel& /*model*/, DialogItem& /*item*/, const DialogSteps::Event& step,
                                   std::string& /*why*/) {
    // Sends the step's data unchanged and changes nothing. Apply still requires the item to exist,
    // be enabled and be visible.
    return static_cast<intptr_t>(step.data);
}

}  // namespace

// A linear search of the open dialogs. Returns null for an id that is not open, including one
// already disposed.
DialogModel* DialogHost::Find(int32_t dialog) {
    const auto it = std::find_if(m_open.begin(), m_open.end(), [&](const auto& d) { return d->id == dialog; });
    return it == m_open.end() ? nullptr : it->get();
}

int32_t DialogHost::Create(const TXString& title, const TXString& okText, const TXString& cancelText, bool help,
                           bool widthResizable, bool heightResizable) {
    auto model = std::make_unique<DialogModel>();
    model->id = m_nextId++;
    model->title = title;
    model->help = help;
    model->widthResizable = widthResizable;
    model->heightResizable = heightResizable;
    // Every dialog starts with OK and Cancel push buttons whose item ids are the OK and Cancel
    // event codes, so clicking them sends those events.
    for (const auto& [id, text] :
         {std::pair{RVDialogEvent::kOK, okText}, std::pair{RVDialogEvent::kCancel, cancelText}}) {
        DialogItem button;
        button.id = id;
        button.kind = Kind::PushButton;
        button.text = text;
        model->items.push_back(std::move(button));
    }
    m_open.push_back(std::move(model));
    return m_open.back()->id;
}

bool DialogHost::CreateItem(int32_t dialog, const RVDialogItemDesc& desc) {
    DialogModel* model = Find(dialog);
    // Refuses an unknown dialog, an item id of 0 or below, and an id that is already present. A
    // new item stays with its default container until it is placed.
    if (!model || desc.item <= 0 || model->Find(desc.item)) return false;
    DialogItem item;
    item.id = desc.item;
    item.kind = desc.kind;
    item.text = desc.text;
    item.width = desc.width;
    item.height = desc.height;
    item.flag = desc.flag;
    item.real = desc.real;
    item.editKind = desc.editKind;
    item.integer =
        desc.kind == Kind::Slider ? std::clamp<int64_t>(desc.integer, 0, DialogItem::kSliderMaximum) : desc.integer;
    model->items.push_back(std::move(item));
    return true;
}

bool DialogHost::Place(int32_t dialog, int32_t id, Placement placement, int32_t reference, int16_t offsetX,
                       int16_t offsetY) {
    DialogModel* model = Find(dialog);
    DialogItem* item = model ? model->Find(id) : nullptr;
    if (!item) return false;
    int32_t container = 0;
    // First-in-group needs a group item other than the item itself, and the item joins that group.
    if (placement == Placement::FirstInGroup) {
        const DialogItem* group = model->Find(reference);
        if (!group || !group->IsGroup() || reference == id) return false;
        container = reference;
    } else if (placement == Placement::Right || placement == Placement::Below) {
        const DialogItem* other = model->Find(reference);
        if (!other || reference == id) return false;
        container = other->container;
    }
    item->placement = placement;
    // For any other placement, the item keeps reference 0 and container 0, so it sits at top
    // level.
    item->reference = placement == Placement::First ? 0 : reference;
    item->offsetX = offsetX;
    item->offsetY = offsetY;
    item->container = container;
    return true;
}

void DialogHost::Dispose(int32_t dialog) {
    // A running dialog is skipped, so RunModal clears running before disposing. An unknown id does
    // nothing.
    m_open.erase(
        std::remove_if(m_open.begin(), m_open.end(), [&](const auto& d) { return d->id == dialog && !d->running; }),
        m_open.end());
}

bool DialogHost::Deliver(Loop& loop, int32_t item, intptr_t data) {
    // The event is logged before the handler runs, so the log keeps the order in which events were
    // sent.
    loop.run.events.push_back({item, data});
    const int32_t answer = loop.handler(loop.model->id, item, data, loop.context);
    // Any nonzero answer ends the run and becomes its result. A later answer of 0 does not undo
    // this.
    if (answer != 0) {
        loop.ended = true;
        loop.result = answer;
    }
    // Paints wait until the event is handled, and are skipped once the run has ended.
    if (!loop.ended) PaintPending(loop);
    return loop.ended;
}

void DialogHost::PaintPending(Loop& loop) {
    // Paint requests wait until the event that made them is handled, as the
    // host's window system coalesces them. A paint that scrolls its control
    // asks for one more, so the control shows its new position; a control
    // that keeps asking is left after a few rounds rather than looping.
    if (loop.painting) return;
    loop.painting = true;
    constexpr int kRounds = 3;
    // Example: a control that asks again on every paint is painted three times, then left with a
    // pending paint.
    for (int round = 0; round < kRounds; ++round) {
        bool painted = false;
        // Indexing, with the size read on each pass, lets the handler add items during a paint
        // without breaking the loop.
        for (size_t i = 0; i < loop.model->items.size(); ++i) {
            DialogItem& item = loop.model->items[i];
            // Hidden controls keep their pending flag and are painted after a later event, once
            // they are shown.
            if (item.kind != Kind::CustomControl || !item.custom.paintPending || !item.visible) continue;
            // The flag is cleared before the handler runs, so a paint that asks again is picked up
            // in the next round.
            item.custom.paintPending = false;
            item.custom.drawing.clear();
            item.custom.lastEvent = {RVCustomEventKind::Paint};
            item.custom.painting = true;
            ++item.custom.paints;
            painted = true;
            const int32_t id = item.id;
            loop.run.events.push_back({id, RVCustomEvent::kData});
            // The handler's answer is ignored, so a paint never ends the dialog.
            loop.handler(loop.model->id, id, RVCustomEvent::kData, loop.context);
            // The handler may have changed the items; look the control up again.
            if (DialogItem* done = loop.model->Find(id)) done->custom.painting = false;
        }
        if (!painted) break;
    }
    loop.painting = false;
}

int32_t DialogHost::RunModal(int32_t dialog, RVDialogEventHandler handler, void* context) {
    DialogModel* model = Find(dialog);
    // Returns 0 for an unknown dialog, one that is already running, or a missing handler.
    if (!model || model->running || !handler) return 0;
    model->running = true;
    Loop loop{model, handler, context, {}, false, 0, false};
    loop.run.dialog = dialog;
    loop.run.title = model->title;
    std::optional<DialogScript> script;
    // Scripts are used one per run, in the order queued. A run with no script goes straight to the
    // host's cancel.
    if (!m_scripts.empty()) {
        script = std::move(m_scripts.front());
        m_scripts.pop_front();
        loop.run.scripted = true;
    }

    Deliver(loop, RVDialogEvent::kSetup, 0);
    // Shown is captured after setup, so it holds what the handler built. A nonzero setup answer
    // ends the run before any step.
    loop.run.shown = *model;
    if (script)
        for (const DialogStep& step : script->Steps()) {
            if (loop.ended) break;
            std::string why;
            // A refused step is logged with its reason, and the script goes on with the next step.
            if (!Apply(loop, step, why)) loop.run.refused.push_back(Describe(step) + ": " + why);
        }
    if (!loop.ended) {
        loop.run.cancelledByHost = true;
        // When the handler does not end the run on cancel, the host closes it anyway with the
        // cancel result.
        if (!Deliver(loop, RVDialogEvent::kCancel, 0)) {
            loop.run.forcedClose = true;
            loop.result = RVDialogEvent::kCancel;
        }
    }
    loop.run.events.push_back({RVDialogEvent::kClose, 0});
    // Close is sent directly rather than through Deliver, so its answer is ignored and no paint
    // follows.
    handler(dialog, RVDialogEvent::kClose, 0, context);

    // The closed state is taken before Dispose removes the model.
    loop.run.closed = *model;
    loop.run.result = loop.result;
    model->running = false;
    m_runs.push_back(std::move(loop.run));
    Dispose(dialog);
    return loop.result;
}

bool DialogHost::Apply(Loop& loop, const DialogStep& step, std::string& why) {
    return std::visit(
        [&](const auto& s) {
            // Steps that name an item take the item path. All other steps only change the window
            // and send no event.
            if constexpr (requires { s.item; }) {
                DialogItem* item = UsableItem(*loop.model, s.item, why);
                if (!item) return false;
                const std::optional<intptr_t> data = ChangeItem(*loop.model, *item, s, why);
                if (!data) return false;
                // When the first event ends the dialog, the follow-up events are skipped and the
                // step still counts as done.
                if (Deliver(loop, s.item, *data)) return true;
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, DialogSteps::DragRows>) Drop(loop, s);
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, DialogSteps::EditCell>) {
                    const DialogItem* edited = loop.model->Find(s.item);
                    // The choice edit is finished only when the list still asks for choices after
                    // the handler ran. Otherwise the step ends there.
                    if (edited && edited->list.lastEvent.kind == RVListEvent::kEditChoicesWanted)
                        return FinishChoiceEdit(loop, s, why);
                }
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, DialogSteps::DoubleClickCell>) {
                    // The dialog may have rebuilt the list at the first click.
                    DialogItem* clicked = loop.model->Find(s.item);
                    if (clicked && clicked->kind == Kind::ListBrowser) {
                        clicked->list.lastEvent = {RVListEvent::kDoubleClick, s.row, s.column};
                        Deliver(loop, s.item, RVDialogEvent::kListBrowser);
                    }
                }
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, DialogSteps::MouseClick>) {
                    if (DialogItem* clicked = loop.model->Find(s.item)) {
                        // The button-up follows at the same point, after the button-down was
                        // delivered. Its delivery result shows only in loop.ended.
                        clicked->custom.lastEvent = {RVCustomEventKind::LeftUp, s.x, s.y, 0, 0};
                        Deliver(loop, s.item, RVCustomEvent::kData);
                    }
                }
                return true;
            } else {
                return ChangeWindow(*loop.model, s, why);
            }
        },
        step);
}

void DialogHost::Drop(Loop& loop, const DialogSteps::DragRows& step) {
    // The dialog may have rebuilt the list when the drag began.
    DialogItem* item = loop.model->Find(step.item);
    if (!item || item->kind != Kind::ListBrowser) return;
    ListBrowserModel& list = item->list;
    // Sorted and without duplicates for the move, while begin keeps the step's first row. Example:
    // rows 7, 3, 3 move 3 and 7, with begin 7.
    std::vector<int32_t> rows = step.rows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int32_t begin = step.rows.front();
    // When the move fails, nothing is sent, and the step still counts as applied.
    if (!list.MoveRows(rows, begin, step.onto)) return;
    list.lastDrag = RVListDrag{rows, begin, step.onto};
    list.lastEvent = {RVListEvent::kRowsDropped, step.onto, list.DragColumn()};
    // A drop answered with an end skips the completion event.
    if (Deliver(loop, step.item, RVDialogEvent::kListBrowser)) return;
    item = loop.model->Find(step.item);
    if (!item) return;
    item->list.lastDrag.reset();
    // The second event reports completion with the drag record cleared.
    item->list.lastEvent = {RVListEvent::kDropComplete, step.onto, item->list.DragColumn()};
    Deliver(loop, step.item, RVDialogEvent::kListBrowser);
}

bool DialogHost::FinishChoiceEdit(Loop& loop, const DialogSteps::EditCell& step, std::string& why) {
    // The dialog may have rebuilt the list when asked for the choices.
    DialogItem* item = loop.model->Find(step.item);
    if (!item || item->kind != Kind::ListBrowser) {
        why = "the list went away";
        return false;
    }
    ListBrowserModel& list = item->list;
    // The step's text must match one of the choices the handler supplied, and the first match
    // wins.
    const auto it = std::find_if(list.editChoices.begin(), list.editChoices.end(),
                                 [&](const RVListEditValue& c) { return c.text == step.text; });
    if (it == list.editChoices.end()) {
        why = list.editChoices.empty() ? "the dialog offered no choices" : "no such choice";
        // The event is set back to a plain click so the list is not left waiting for a choice, and
        // the step is refused.
        list.lastEvent = {RVListEvent::kCellClicked, step.row, step.column};
        return false;
    }
    SetEditedText(list, step.row, step.column, *it);
    // The choice index goes with the text to every edit target.
    Deliver(loop, step.item, RVDialogEvent::kListBrowser);
    return true;
}

int32_t DialogHost::HostFunction(int32_t function, void* block) {
    // Dispatches the numeric host calls to the methods above, casting the block by function code.
    // Returns 0 on success, and -1 on failure or for an unknown code.
    switch (function) {
        case HostCallback::kCreateDialog:
        case HostCallback::kCreateResizableDialog: {
            auto* request = static_cast<HostCallback::CreateDialogBlock*>(block);
            // Only the resizable variant honours the block's resize flags, so a plain create
            // always makes a fixed-size dialog.
            const bool resizable = function == HostCallback::kCreateResizableDialog;
            // Missing title or button texts become empty text.
            const TXString none;
            request->dialog = Create(request->title ? *request->title : none, request->okText ? *request->okText : none,
                                     request->cancelText ? *request->cancelText : none, request->help,
                                     resizable && request->widthResizable, resizable && request->heightResizable);
            // The new dialog's id is written back into the block for the caller.
            return 0;
        }
        case HostCallback::kSetFirstLayoutItem:
        case HostCallback::kSetFirstGroupItem:
        case HostCallback::kSetRightItem:
        case HostCallback::kSetBelowItem: {
            const auto* request = static_cast<HostCallback::LayoutBlock*>(block);
            const Placement placement = function == HostCallback::kSetFirstLayoutItem  ? Placement::First
                                        : function == HostCallback::kSetFirstGroupItem ? Placement::FirstInGroup
                                        : function == HostCallback::kSetRightItem      ? Placement::Right
                                                                                       : Placement::Below;
            return Place(request->dialog, request->item, placement, request->reference, request->offsetX,
                         request->offsetY)
                       ? 0
                       : -1;
        }
        case HostCallback::kCreateRightStaticText:
        case HostCallback::kCreatePullDownMenu: {
            const auto* request = static_cast<HostCallback::CreateControlBlock*>(block);
            RVDialogItemDesc desc;
            desc.item = request->item;
            desc.width = request->width;
            // A right static text is created with its flag set and takes its text only when one is
            // given. A pull-down gets just its id and width.
            if (function == HostCallback::kCreateRightStaticText) {
                desc.kind = Kind::StaticText;
                desc.flag = true;
                if (request->text) desc.text = *request->text;
            } else {
                desc.kind = Kind::PullDownMenu;
            }
            return CreateItem(request->dialog, desc) ? 0 : -1;
        }
        default:
            return -1;
    }
}

}  // namespace StandIn
