#pragma once
// What a user does in one dialog, step by step, addressed by item ids. The
// host plays a script in the next dialog that runs; each step changes the
// item as the user's action would and sends the dialog its event. A dialog
// whose script runs out, or that has none, is cancelled.
#include <functional>
#include <string>
#include <vector>

#include "DialogModel.h"

namespace StandIn {

struct DialogStep {
    enum class Kind {
        SetText,     // type into an edit field
        SetReal,     // edit real
        SetInteger,  // edit integer
        Click,       // push, check and radio buttons, check and radio group boxes, OK and Cancel
        SetState,    // check and radio buttons to a given state
        Choose,      // pull-down item, tab pane, thumbnail or list row by index
        ChooseText,  // pull-down item by text
        SelectRows,  // list browser: these rows selected
        ClickCell,   // list browser: select the row; a choice cell moves to its next choice
        Event,       // a raw event for the item, with the given data
        Move,        // the dialog window to (x, y)
        Resize,      // the dialog window to width x height
        Check,       // look at the dialog as it is now
    };
    Kind kind = Kind::Click;
    int32_t item = 0;
    TXString text{};
    double real = 0;
    int64_t integer = 0;
    int32_t row = -1;     // Move: x; Resize: width
    int32_t column = -1;  // Move: y; Resize: height
    std::vector<int32_t> rows{};
    std::function<void(const DialogModel&)> check{};

    std::string Describe() const;
};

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
