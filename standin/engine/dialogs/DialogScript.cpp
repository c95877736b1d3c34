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

DialogScript& DialogScript::Add(DialogStep step) {
    m_steps.push_back(std::move(step));
    return *this;
}

using Kind = DialogStep::Kind;

DialogScript& DialogScript::SetText(int32_t item, const TXString& text) {
    return Add({.kind = Kind::SetText, .item = item, .text = text});
}
DialogScript& DialogScript::SetReal(int32_t item, double value) {
    return Add({.kind = Kind::SetReal, .item = item, .real = value});
}
DialogScript& DialogScript::SetInteger(int32_t item, int64_t value) {
    return Add({.kind = Kind::SetInteger, .item = item, .integer = value});
}
DialogScript& DialogScript::Click(int32_t item) { return Add({.kind = Kind::Click, .item = item}); }
DialogScript& DialogScript::SetState(int32_t item, int32_t state) {
    return Add({.kind = Kind::SetState, .item = item, .integer = state});
}
DialogScript& DialogScript::Choose(int32_t item, int32_t index) {
    return Add({.kind = Kind::Choose, .item = item, .integer = index});
}
DialogScript& DialogScript::ChooseText(int32_t item, const TXString& text) {
    return Add({.kind = Kind::ChooseText, .item = item, .text = text});
}
DialogScript& DialogScript::SelectRows(int32_t item, std::vector<int32_t> rows) {
    return Add({.kind = Kind::SelectRows, .item = item, .rows = std::move(rows)});
}
DialogScript& DialogScript::ClickCell(int32_t item, int32_t row, int32_t column) {
    return Add({.kind = Kind::ClickCell, .item = item, .row = row, .column = column});
}
DialogScript& DialogScript::Event(int32_t item, int64_t data) {
    return Add({.kind = Kind::Event, .item = item, .integer = data});
}
DialogScript& DialogScript::Move(int32_t x, int32_t y) { return Add({.kind = Kind::Move, .row = x, .column = y}); }
DialogScript& DialogScript::Resize(int32_t width, int32_t height) {
    return Add({.kind = Kind::Resize, .row = width, .column = height});
}
DialogScript& DialogScript::Check(std::function<void(const DialogModel&)> check) {
    return Add({.kind = Kind::Check, .check = std::move(check)});
}

}  // namespace StandIn
