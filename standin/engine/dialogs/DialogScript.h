#pragma once
// What a user does in one dialog, step by step, addressed by item ids. The
// host plays a script in the next dialog that runs; each step changes the
// item as the user's action would and sends the dialog its event. A dialog
// whose script runs out, or that has none, is cancelled.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "DialogModel.h"

namespace StandIn {

// One struct per kind of step, each with only what that step needs; the
// steps on an item name it as `item`, the steps on the window do not.
namespace DialogSteps {

// Types into an edit field (text, real or integer).
struct SetText {
    int32_t item = 0;
    TXString text;
};
// An edit-real field to the value.
struct SetReal {
    int32_t item = 0;
    double value = 0;
};
// An edit-integer field to the value.
struct SetInteger {
    int32_t item = 0;
    int64_t value = 0;
};
// Push, check and radio buttons, check and radio group boxes, OK and Cancel.
struct Click {
    int32_t item = 0;
};
// A check or radio button to the state.
struct SetState {
    int32_t item = 0;
    int32_t state = 0;
};
// A pull-down item, tab pane, thumbnail or list row by index; index -1
// leaves a pull-down with nothing chosen.
struct Choose {
    int32_t item = 0;
    int32_t index = 0;
};
// A pull-down item or thumbnail by its text.
struct ChooseText {
    int32_t item = 0;
    TXString text;
};
// A list browser with exactly these rows selected.
struct SelectRows {
    int32_t item = 0;
    std::vector<int32_t> rows;
};
// A list browser's cell: the row is selected; a choice cell moves to its
// next choice.
struct ClickCell {
    int32_t item = 0;
    int32_t row = -1;
    int32_t column = -1;
};
// A double click on a list browser's cell: its first click does what
// ClickCell does and is told as such; then the list tells the double click.
struct DoubleClickCell {
    int32_t item = 0;
    int32_t row = -1;
    int32_t column = -1;
};
// A list browser's cell edited in place to the text: a cell edited by
// typing takes it; one edited through a choice list asks the dialog for its
// choices first, and the text picks one of them. The row is selected unless
// it was already; the value goes where the list sends an edit
// (ListBrowserModel::EditTargets), and the list tells the dialog the value
// changed.
struct EditCell {
    int32_t item = 0;
    int32_t row = -1;
    int32_t column = -1;
    TXString text;
};
// A list browser's rows dragged by its drag column onto another row: the
// rows are selected, and the drag begins at the first of them. The list gets
// three events: drag begin, the drop (carrying the drag description) and
// drop complete.
struct DragRows {
    int32_t item = 0;
    std::vector<int32_t> rows;
    int32_t onto = -1;
};
// The mouse over a custom-drawn item, at (x, y) in the item.
struct MouseMove {
    int32_t item = 0;
    int32_t x = 0;
    int32_t y = 0;
};
// A left click in a custom-drawn item: button down, then up.
struct MouseClick {
    int32_t item = 0;
    int32_t x = 0;
    int32_t y = 0;
};
// The mouse wheel turned over a custom-drawn item by whole steps: positive
// away from the user, negative towards.
struct MouseWheel {
    int32_t item = 0;
    int32_t steps = 0;
};
// A raw event for the item, with the given data.
struct Event {
    int32_t item = 0;
    int64_t data = 0;
};
// The dialog window to (x, y).
struct Move {
    int32_t x = 0;
    int32_t y = 0;
};
// The dialog window to width x height.
struct Resize {
    int32_t width = 0;
    int32_t height = 0;
};
// A look at the dialog as it is now.
struct Check {
    std::function<void(const DialogModel&)> check;
};

}  // namespace DialogSteps

using DialogStep =
    std::variant<DialogSteps::SetText, DialogSteps::SetReal, DialogSteps::SetInteger, DialogSteps::Click,
                 DialogSteps::SetState, DialogSteps::Choose, DialogSteps::ChooseText, DialogSteps::SelectRows,
                 DialogSteps::ClickCell, DialogSteps::DoubleClickCell, DialogSteps::EditCell, DialogSteps::DragRows,
                 DialogSteps::MouseMove, DialogSteps::MouseClick, DialogSteps::MouseWheel, DialogSteps::Event,
                 DialogSteps::Move, DialogSteps::Resize, DialogSteps::Check>;

// The step as a refusal names it, e.g. `SetText 8 "x"` or `Choose 10 7`.
[[nodiscard]] std::string Describe(const DialogStep& step);

class DialogScript {
public:
    DialogScript& SetText(int32_t item, const TXString& text);
    DialogScript& SetReal(int32_t item, double value);
    DialogScript& SetInteger(int32_t item, int64_t value);
    DialogScript& Click(int32_t item);
    DialogScript& SetState(int32_t item, int32_t state);
    DialogScript& Choose(int32_t item, int32_t index);
    DialogScript& ChooseText(int32_t item, const TXString& text);
    DialogScript& SelectRows(int32_t item, std::vector<int32_t> rows);
    DialogScript& ClickCell(int32_t item, int32_t row, int32_t column);
    DialogScript& DoubleClickCell(int32_t item, int32_t row, int32_t column);
    DialogScript& EditCell(int32_t item, int32_t row, int32_t column, const TXString& text);
    DialogScript& DragRows(int32_t item, std::vector<int32_t> rows, int32_t onto);
    DialogScript& MouseMove(int32_t item, int32_t x, int32_t y);
    DialogScript& MouseClick(int32_t item, int32_t x, int32_t y);
    DialogScript& MouseWheel(int32_t item, int32_t steps);
    DialogScript& Event(int32_t item, int64_t data);
    DialogScript& Move(int32_t x, int32_t y);
    DialogScript& Resize(int32_t width, int32_t height);
    DialogScript& Check(std::function<void(const DialogModel&)> check);
    DialogScript& OK() { return Click(RVDialogEvent::kOK); }
    DialogScript& Cancel() { return Click(RVDialogEvent::kCancel); }

    const std::vector<DialogStep>& Steps() const { return m_steps; }

private:
    DialogScript& Add(DialogStep step);
    std::vector<DialogStep> m_steps;
};

}  // namespace StandIn
