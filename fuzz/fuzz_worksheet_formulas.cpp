// A worksheet's criteria and column formulas, from any text: the first line
// goes into the criteria cell, the others into the columns of the database
// row, and the sheet is recalculated over a small drawing. Whatever the text,
// a row lists only objects of the drawing, and each sub-row holds one value
// per column.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"
#include "WorksheetFormulas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line) && lines.size() < 9;) lines.push_back(line);
    if (lines.empty()) return 0;
    // The readers alone first: they take any text.
    for (const std::string& line : lines) {
        StandIn::ParseDatabaseCriteria(TXString(line));
        StandIn::ParseCellFormula(TXString(line));
    }

    static StandIn::Engine engine;
    engine.NewDocument();
    StandIn::Document& doc = engine.GetDocument();
    const StandIn::ObjectId format = StandIn::DefineParametricFormat(doc, "NK_DuctComponent", "Duct");
    StandIn::AddField(doc, format, "Diameter", RVFieldType::kReal, StandIn::Value(100.0));
    for (int i = 0; i < 3; ++i) StandIn::CreateParametricObject(doc, "NK_DuctComponent", doc.ActiveLayer());
    HostSDK& sdk = engine.SDK();
    const auto columns = static_cast<int32_t>(lines.size() - 1);
    const RVHandle sheet = sdk.CreateWorksheet("Fuzz", 2, columns);
    sdk.SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, TXString(lines[0]));
    for (int32_t c = 1; c <= columns; ++c)
        sdk.SetWorksheetCellsFormula(sheet, {2, c, 2, c}, TXString(lines[size_t(c)]));
    if (!sdk.RecalculateWorksheet(sheet)) std::abort();
    const int32_t subrows = sdk.GetWorksheetSubrowCount(sheet, 2);
    if (subrows < 0 || subrows > 3) std::abort();
    TXString text;
    for (int32_t s = 1; s <= subrows; ++s)
        for (int32_t c = 1; c <= columns; ++c) sdk.GetWorksheetSubrowCellText(sheet, 2, s, c, text);
    return 0;
}
