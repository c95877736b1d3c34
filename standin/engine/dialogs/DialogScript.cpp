#include "DialogScript.h"

#include <fmt/format.h>

namespace StandIn {

std::string DialogStep::Describe() const {
    switch (kind) {
        case Kind::SetText:
            return fmt::format("SetText {} \"{}\"", item, text.str());
        case Kind::SetReal:
            return fmt::format("SetReal {} {}", item, real);
        case Kind::SetInteger:
            return fmt::format("SetInteger {} {}", item, integer);
        case Kind::Click:
            return fmt::format("Click {}", item);
        case Kind::SetState:
            return fmt::format("SetState {} {}", item, integer);
        case Kind::Choose:
            return fmt::format("Choose {} {}", item, integer);
        case Kind::ChooseText:
            return fmt::format("ChooseText {} \"{}\"", item, text.str());
        case Kind::SelectRows:
            return fmt::format("SelectRows {} [{}]", item, fmt::join(rows, ","));
        case Kind::ClickCell:
            return fmt::format("ClickCell {} {} {}", item, row, column);
        case Kind::Event:
            return fmt::format("Event {} {}", item, integer);
        case Kind::Move:
            return fmt::format("Move {} {}", row, column);
        case Kind::Resize:
            return fmt::format("Resize {} {}", row, column);
        case Kind::Check:
            return "Check";
    }
    return {};
}

namespace {
DialogStep Step(DialogStep::Kind kind, int32_t item) {
    DialogStep step;
    step.kind = kind;
    step.item = item;
    return step;
}
}  // namespace

DialogScript& DialogScript::Add(DialogStep step) {
    m_steps.push_back(std::move(step));
    return *this;
}

DialogScript& DialogScript::SetText(int32_t item, const TXString& text) {
    DialogStep s = Step(DialogStep::Kind::SetText, item);
    s.text = text;
    return Add(std::move(s));
}
DialogScript& DialogScript::SetReal(int32_t item, double value) {
    DialogStep s = Step(DialogStep::Kind::SetReal, item);
    s.real = value;
    return Add(std::move(s));
}
DialogScript& DialogScript::SetInteger(int32_t item, int64_t value) {
    DialogStep s = Step(DialogStep::Kind::SetInteger, item);
    s.integer = value;
    return Add(std::move(s));
}
DialogScript& DialogScript::Click(int32_t item) { return Add(Step(DialogStep::Kind::Click, item)); }
DialogScript& DialogScript::SetState(int32_t item, int32_t state) {
    DialogStep s = Step(DialogStep::Kind::SetState, item);
    s.integer = state;
    return Add(std::move(s));
}
DialogScript& DialogScript::Choose(int32_t item, int32_t index) {
    DialogStep s = Step(DialogStep::Kind::Choose, item);
    s.integer = index;
    return Add(std::move(s));
}
DialogScript& DialogScript::ChooseText(int32_t item, const TXString& text) {
    DialogStep s = Step(DialogStep::Kind::ChooseText, item);
    s.text = text;
    return Add(std::move(s));
}
DialogScript& DialogScript::SelectRows(int32_t item, std::vector<int32_t> rows) {
    DialogStep s = Step(DialogStep::Kind::SelectRows, item);
    s.rows = std::move(rows);
    return Add(std::move(s));
}
DialogScript& DialogScript::ClickCell(int32_t item, int32_t row, int32_t column) {
    DialogStep s = Step(DialogStep::Kind::ClickCell, item);
    s.row = row;
    s.column = column;
    return Add(std::move(s));
}
DialogScript& DialogScript::Event(int32_t item, int64_t data) {
    DialogStep s = Step(DialogStep::Kind::Event, item);
    s.integer = data;
    return Add(std::move(s));
}
DialogScript& DialogScript::Move(int32_t x, int32_t y) {
    DialogStep s = Step(DialogStep::Kind::Move, 0);
    s.row = x;
    s.column = y;
    return Add(std::move(s));
}
DialogScript& DialogScript::Resize(int32_t width, int32_t height) {
    DialogStep s = Step(DialogStep::Kind::Resize, 0);
    s.row = width;
    s.column = height;
    return Add(std::move(s));
}
DialogScript& DialogScript::Check(std::function<void(const DialogModel&)> check) {
    DialogStep s = Step(DialogStep::Kind::Check, 0);
    s.check = std::move(check);
    return Add(std::move(s));
}

}  // namespace StandIn
