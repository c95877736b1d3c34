#pragma once
// A worksheet as the user reads it in its window, as plain text: one line per
// row, cells apart by " | "; a row shows what its cells show, a database row
// its formulas followed by one line per sub-row, indented.
#include <string>

#include "Document.h"

namespace StandIn {

std::string WorksheetText(const WorksheetData& sheet);

}  // namespace StandIn
