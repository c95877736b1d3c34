/*
 * Builds a dialog script step by step and renders a step as text for the refusal notes. Each
 * builder method wraps its arguments in the matching DialogSteps struct and appends it through
 * Add, returning the script so calls chain, as in DialogScript().SetText(8, "x").OK(). Describe
 * dispatches on the type a DialogStep holds to the Text overload for that kind of step.
 */
#include "DialogScript.h"

#include <fmt/format.h>

namespace StandIn {
namespace {

using namespace DialogSteps;

// The text is put between quotes without escaping, so a quote inside it appears as is: SetText
// with item 8 and text x gives SetText 8 "x".
std::string Text(const SetText& s) { return fmt::format("SetText {} \"{}\"", s.item, s.text.str()); }
std::string Text(const SetReal& s) { return fmt::format("SetReal {} {}", s.item, s.value); }
std::string Text(const SetInteger& s) { return fmt::format("SetInteger {} {}", s.item, s.value); }
std::string Text(const Click& s) { return fmt::format("Click {}", s.item); }
std::string Text(const SetState& s) { return fmt::format("SetState {} {}", s.item, s.state); }
std::string Text(const Choose& s) { return fmt::format("Choose {} {}", s.item, s.index); }
std::string Text(const ChooseText& s) { return fmt::format("ChooseText {} \"{}\"", s.item, s.text.str()); }
// Rows are joined with commas and no spaces: rows 1 and 3 in item 5 give "SelectRows 5 [1,3]".
std::string Text(const SelectRows& s) { return fmt::format("SelectRows {} [{}]", s.item, fmt::join(s.rows, ",")); }
std::string Text(const ClickCell& s) { return fmt::format("ClickCell {} {} {}", s.item, s.row, s.column); }
std::string Text(const DoubleClickCell& s) { return fmt::format("DoubleClickCell {} {} {}", s.item, s.row, s.column); }
std::string Text(const EditCell& s) {
    return fmt::format("EditCell {} {} {} \"{}\"", s.item, s.row, s.column, s.text.str());
}
std::string Text(const DragRows& s) {
    // The dragged rows come first, then the target row: "DragRows 5 [1,3] 0".
    return fmt::format("DragRows {} [{}] {}", s.item, fmt::join(s.rows, ","), s.onto);
}
std::string Text(const MouseMove& s) { return fmt::format("MouseMove {} {} {}", s.item, s.x, s.y); }
std::string Text(const MouseClick& s) { return fmt::format("MouseClick {} {} {}", s.item, s.x, s.y); }
std::string Text(const MouseWheel& s) { return fmt::format("MouseWheel {} {}", s.item, s.steps); }
std::string Text(const Event& s) { return fmt::format("Event {} {}", s.item, s.data); }
// Window steps name no item, so only the coordinates are printed.
std::string Text(const Move& s) { return fmt::format("Move {} {}", s.x, s.y); }
std::string Text(const Resize& s) { return fmt::format("Resize {} {}", s.width, s.height); }
// A check's function cannot be printed, so the step is named alone.
std::string Text(const Check& /*s*/) { return "Check"; }

}  // namespace

// std::visit needs a Text overload for every alternative of DialogStep, so a new kind of step
// without one does not compile.
std::string Describe(const DialogStep& step) {
    return std::visit([](const auto& s) { return Text(s); }, step);
}

// Steps are kept in the order they were added, which is the order the script holds them in
// Steps().
DialogScript& DialogScript::Add(DialogStep step) {
    m_steps.push_back(std::move(step));
    return *this;
}

DialogScript& DialogScript::SetText(int32_t item, const TXString& text) {
    return Add(DialogSteps::SetText{item, text});
}
DialogScript& DialogScript::SetReal(int32_t item, double value) { return Add(DialogSteps::SetReal{item, value}); }
DialogScript& DialogScript::SetInteger(int32_t item, int64_t value) {
    return Add(DialogSteps::SetInteger{item, value});
}
DialogScript& DialogScript::Click(int32_t item) { return Add(DialogSteps::Click{item}); }
DialogScript& DialogScript::SetState(int32_t item, int32_t state) { return Add(DialogSteps::SetState{item, state}); }
DialogScript& DialogScript::Choose(int32_t item, int32_t index) { return Add(DialogSteps::Choose{item, index}); }
DialogScript& DialogScript::ChooseText(int32_t item, const TXString& text) {
    return Add(DialogSteps::ChooseText{item, text});
}
DialogScript& DialogScript::SelectRows(int32_t item, std::vector<int32_t> rows) {
    return Add(DialogSteps::SelectRows{item, std::move(rows)});
}
DialogScript& DialogScript::ClickCell(int32_t item, int32_t row, int32_t column) {
    return Add(DialogSteps::ClickCell{item, row, column});
}
DialogScript& DialogScript::DoubleClickCell(int32_t item, int32_t row, int32_t column) {
    return Add(DialogSteps::DoubleClickCell{item, row, column});
}
DialogScript& DialogScript::EditCell(int32_t item, int32_t row, int32_t column, const TXString& text) {
    return Add(DialogSteps::EditCell{item, row, column, text});
}
DialogScript& DialogScript::DragRows(int32_t item, std::vector<int32_t> rows, int32_t onto) {
    return Add(DialogSteps::DragRows{item, std::move(rows), onto});
}
DialogScript& DialogScript::MouseMove(int32_t item, int32_t x, int32_t y) {
    return Add(DialogSteps::MouseMove{item, x, y});
}
DialogScript& DialogScript::MouseClick(int32_t item, int32_t x, int32_t y) {
    return Add(DialogSteps::MouseClick{item, x, y});
}
DialogScript& DialogScript::MouseWheel(int32_t item, int32_t steps) {
    return Add(DialogSteps::MouseWheel{item, steps});
}
// The data is widened to int64_t here; the step keeps it as given.
DialogScript& DialogScript::Event(int32_t item, int64_t data) { return Add(DialogSteps::Event{item, data}); }
DialogScript& DialogScript::Move(int32_t x, int32_t y) { return Add(DialogSteps::Move{x, y}); }
DialogScript& DialogScript::Resize(int32_t width, int32_t height) { return Add(DialogSteps::Resize{width, height}); }
// The function is stored, not called; it runs when the step is reached, with the dialog as it is
// at that moment.
DialogScript& DialogScript::Check(std::function<void(const DialogModel&)> check) {
    return Add(DialogSteps::Check{std::move(check)});
}

}  // namespace StandIn
