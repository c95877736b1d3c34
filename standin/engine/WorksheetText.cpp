/*
 * Renders every sheet row, counting from 1, as text lines. A database row prints its raw cell
 * texts from column 0 on, followed by one line per listed sub-row. Any other row prints its cells
 * from column 1 on, showing a parsed number or text and leaving any other formula blank.
 */
#include "WorksheetText.h"

#include "WorksheetFormulas.h"

namespace StandIn {
namespace {

// An empty value shows as nothing instead of going through ValueAsText.
std::string Shown(const Value& value) {
    return std::holds_alternative<std::monostate>(value) ? std::string() : ValueAsText(value).str();
}

void Line(std::string& out, const std::string& lead, const std::vector<std::string>& cells) {
    out += lead;
    // The separator goes only between cells, so cells "a", "b" and "c" give "a | b | c".
    for (size_t c = 0; c < cells.size(); ++c) out += (c ? " | " : "") + cells[c];
    out += "\n";
}

}  // namespace

std::string WorksheetText(const WorksheetData& sheet) {
    std::string out;
    for (int32_t row = 1; row <= sheet.rows; ++row) {
        const std::string lead = std::to_string(row) + ": ";
        std::vector<std::string> cells;
        if (IsDatabaseCriteria(sheet.cells[sheet.CellAt(row, 0)])) {
            for (int32_t c = 0; c <= sheet.columns; ++c) cells.push_back(sheet.cells[sheet.CellAt(row, c)].str());
            Line(out, lead, cells);
            const auto listed = sheet.subrows.find(row);
            if (listed == sheet.subrows.end()) continue;
            for (size_t s = 0; s < listed->second.size(); ++s) {
                cells.clear();
                for (const Value& value : listed->second[s]) cells.push_back(Shown(value));
                // Sub-rows count from 1, so the first sub-row of row 4 leads with "   4.1: ".
                Line(out, "   " + std::to_string(row) + "." + std::to_string(s + 1) + ": ", cells);
            }
            continue;
        }
        for (int32_t c = 1; c <= sheet.columns; ++c) {
            const CellFormula formula = ParseCellFormula(sheet.cells[sheet.CellAt(row, c)]);
            cells.push_back(formula.kind == CellFormula::Kind::Number ? RealToText(formula.number).str()
                            : formula.kind == CellFormula::Kind::Text ? formula.text.str()
                                                                      : std::string());
        }
        Line(out, lead, cells);
    }
    return out;
}

}  // namespace StandIn
