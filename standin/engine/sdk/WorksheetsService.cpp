/*
 * Serves the host's worksheet calls on worksheet objects of the open document. Cells are kept as
 * formula text in WorksheetData::cells, and column 0 of a database row holds its criteria.
 * Ordinary cells are read by parsing their formula as a number or text, while database rows expose
 * the sub-rows their last recalculation left. Reads go through Sheet and writes through EditSheet;
 * changing a row's sort and summary, recalculating or showing a sheet reruns the recalculation
 * with two lookups, one for the units a field is shown in and one for a parametric pop-up's
 * choices.
 */
#include <algorithm>
#include <cmath>

#include "CurrentDocument.h"
#include "ObjectNames.h"
#include "ObjectTypes.h"
#include "RecordFormats.h"
#include "UpdateSupports.h"
#include "WorksheetFormulas.h"
#include "WorksheetRecalculation.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// What a cell outside the database rows shows: its number or its text; a
// formula of a database row, or one that needs an object, shows nothing.
Value StaticCell(const WorksheetData& sheet, int32_t row, int32_t column) {
    if (!sheet.IsCell(row, column)) return {};
    if (IsDatabaseCriteria(sheet.cells[sheet.CellAt(row, 0)])) return {};
    const CellFormula formula = ParseCellFormula(sheet.cells[sheet.CellAt(row, column)]);
    if (formula.kind == CellFormula::Kind::Number) return formula.number;
    if (formula.kind == CellFormula::Kind::Text) return formula.text;
    return {};
}

// A sub-row cell as the last recalculation left it; empty outside the list.
Value SubrowCell(const WorksheetData& sheet, int32_t row, int32_t subrow, int32_t column) {
    // Column 0 holds the criteria, so only columns from 1 carry sub-row values.
    if (!sheet.IsCell(row, column) || column < 1 || !IsDatabaseCriteria(sheet.cells[sheet.CellAt(row, 0)])) return {};
    const auto listed = sheet.subrows.find(row);
    // Sub-rows are numbered from 1: subrow 1 is listed->second[0], and subrow 0 or one past the
    // count gives an empty value.
    if (listed == sheet.subrows.end() || subrow < 1 || size_t(subrow) > listed->second.size()) return {};
    const WorksheetData::Subrow& cells = listed->second[size_t(subrow - 1)];
    // A sub-row shorter than the sheet gives empty cells past its end: with 3 stored values,
    // column 4 is empty.
    return size_t(column) <= cells.size() ? cells[size_t(column - 1)] : Value();
}

bool IsNumber(const Value& value) { return std::holds_alternative<double>(value); }
bool IsText(const Value& value) { return std::holds_alternative<TXString>(value); }

bool NumberOf(const Value& value, double& out) {
    if (!IsNumber(value)) return false;
    out = std::get<double>(value);
    return true;
}

bool TextOf(const Value& value, TXString& out) {
    // Any value but an empty one reads as text, so a number cell also yields its text form through
    // ValueAsText.
    if (std::holds_alternative<std::monostate>(value)) return false;
    out = ValueAsText(value);
    return true;
}

bool IsSortAndSummary(const RVSortAndSummary& how, int32_t columns) {
    // Each entry must be -1 or a column from 1 to the sheet's width; 0, the criteria column,
    // fails.
    const auto fits = [columns](int16_t column) { return column == -1 || (column >= 1 && column <= columns); };
    return std::all_of(how.sort.begin(), how.sort.end(), fits) &&
           std::all_of(how.summary.begin(), how.summary.end(), fits);
}

// The units the update supports show the field in. They convert a value, not
// a unit; unit conversions are affine, so the values of 0 and 1 give the
// whole map.
FieldUnits ShownUnits(const CurrentDocument& current, UpdateSupports& supports, ObjectId format,
                      const TXString& fieldName) {
    const RVHandle handle = current.Handle(format);
    double atZero = 0.0;
    double atOne = 1.0;
    if (!supports.ConvertFieldValue(atZero, handle, fieldName) || !supports.ConvertFieldValue(atOne, handle, fieldName))
        return {};
    // If 0 converts to 32 and 1 to 33.8, the units are scale 1.8 and offset 32.
    const FieldUnits units{atOne - atZero, atZero};
    // A support that answers nonsense must not turn every value into it.
    if (!std::isfinite(units.scale) || !std::isfinite(units.offset) || units.scale == 0.0) return {};
    return units;
}

// Numeric fields are shown as the module's update supports convert them.
FieldUnitsOf UnitsOf(const CurrentDocument& current, UpdateSupports& supports) {
    // The lambda captures current and supports by reference and must not be called after either is
    // gone.
    return [&current, &supports](ObjectId format, const TXString& fieldName) {
        return ShownUnits(current, supports, format, fieldName);
    };
}

// A parametric object's pop-up parameter is shown by the choices its type
// declared, as in the Object Info pane.
FieldChoicesOf ChoicesOf(const CurrentDocument& current, const ObjectTypes& types) {
    return [&current, &types](ObjectId format, const TXString& fieldName) -> const std::vector<RVParameterChoice>* {
        const Document& doc = current.Get();
        const RecordFormatData* fields = FieldsOf(doc, format);
        // Only formats marked parametric have declared choices; others get none.
        if (!fields || !fields->parametric) return nullptr;
        // The parameter is looked up by the format object's name and the field's name.
        const ObjectTypes::Parameter* parameter = types.Find(doc.Get(format)->name, fieldName);
        return parameter ? &parameter->choices : nullptr;
    };
}

}  // namespace

const WorksheetData* WorksheetsService::Sheet(RVHandle worksheet) const {
    const ObjectData* data = m_current.ResolveAs(worksheet);
    // Null when the handle does not resolve or names something other than a worksheet.
    return data ? data->As<WorksheetData>() : nullptr;
}

WorksheetData* WorksheetsService::EditSheet(RVHandle worksheet) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(worksheet);
    const ObjectData* data = doc.Get(id);
    // The type is checked on the read-only object first, so Edit is reached only for a worksheet.
    if (!data || !data->As<WorksheetData>()) return nullptr;
    return doc.Edit(id)->As<WorksheetData>();
}

RVHandle WorksheetsService::CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) {
    Document& doc = m_current.Get();
    // The name must be nonempty, a valid object name and not used by any object, and the size must
    // pass WorksheetData::IsSize.
    if (name.IsEmpty() || !IsValidObjectName(name.str()) || doc.FindByName(name) ||
        !WorksheetData::IsSize(rows, columns))
        return nullptr;
    // Worksheets are made in the resource list, not in the creation container.
    const ObjectId id = doc.Create(RVObjectType::kWorksheet, doc.ResourceList(), name);
    WorksheetData* sheet = doc.Edit(id)->As<WorksheetData>();
    sheet->rows = rows;
    sheet->columns = columns;
    // Each row holds columns + 1 cells, the extra one being column 0: 3 rows of 4 columns take 15
    // cells.
    sheet->cells.assign(size_t(rows) * (size_t(columns) + 1), TXString());
    return m_current.Handle(id);
}

bool WorksheetsService::SetWorksheetCellsFormula(RVHandle worksheet, const RVCellRange& range,
                                                 const TXString& formula) {
    const WorksheetData* seen = Sheet(worksheet);
    // Both corners and the order of each side are checked, so every cell of the rectangle lies
    // inside the sheet before any is written.
    if (!seen || range.topRow > range.bottomRow || range.leftColumn > range.rightColumn ||
        !seen->IsCell(range.topRow, range.leftColumn) || !seen->IsCell(range.bottomRow, range.rightColumn))
        return false;
    // The sheet is fetched for editing only after the range has passed.
    WorksheetData* sheet = EditSheet(worksheet);
    for (int32_t row = range.topRow; row <= range.bottomRow; ++row)
        for (int32_t column = range.leftColumn; column <= range.rightColumn; ++column)
            sheet->cells[sheet->CellAt(row, column)] = formula;
    return true;
}

bool WorksheetsService::GetWorksheetCellFormula(RVHandle worksheet, int32_t row, int32_t column, TXString& formula) {
    const WorksheetData* sheet = Sheet(worksheet);
    if (!sheet || !sheet->IsCell(row, column)) return false;
    formula = sheet->cells[sheet->CellAt(row, column)];
    return true;
}

bool WorksheetsService::GetWorksheetSize(RVHandle worksheet, int32_t& rows, int32_t& columns) {
    const WorksheetData* sheet = Sheet(worksheet);
    if (!sheet) return false;
    rows = sheet->rows;
    columns = sheet->columns;
    return true;
}

bool WorksheetsService::IsWorksheetDatabaseRow(RVHandle worksheet, int32_t row) {
    const WorksheetData* sheet = Sheet(worksheet);
    // A row is a database row when the text in its column 0 is database criteria.
    return sheet && sheet->IsCell(row, 0) && IsDatabaseCriteria(sheet->cells[sheet->CellAt(row, 0)]);
}

bool WorksheetsService::IsWorksheetCellNumber(RVHandle worksheet, int32_t row, int32_t column) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && IsNumber(StaticCell(*sheet, row, column));
}

bool WorksheetsService::IsWorksheetCellText(RVHandle worksheet, int32_t row, int32_t column) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && IsText(StaticCell(*sheet, row, column));
}

bool WorksheetsService::GetWorksheetCellValue(RVHandle worksheet, int32_t row, int32_t column, double& value) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && NumberOf(StaticCell(*sheet, row, column), value);
}

bool WorksheetsService::GetWorksheetCellText(RVHandle worksheet, int32_t row, int32_t column, TXString& text) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && TextOf(StaticCell(*sheet, row, column), text);
}

int32_t WorksheetsService::GetWorksheetSubrowCount(RVHandle worksheet, int32_t row) {
    const WorksheetData* sheet = Sheet(worksheet);
    if (!sheet || !sheet->IsCell(row, 0) || !IsDatabaseCriteria(sheet->cells[sheet->CellAt(row, 0)])) return 0;
    const auto listed = sheet->subrows.find(row);
    return listed == sheet->subrows.end() ? 0 : static_cast<int32_t>(listed->second.size());
}

bool WorksheetsService::IsWorksheetSubrowCellNumber(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && IsNumber(SubrowCell(*sheet, row, subrow, column));
}

bool WorksheetsService::IsWorksheetSubrowCellText(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && IsText(SubrowCell(*sheet, row, subrow, column));
}

bool WorksheetsService::GetWorksheetSubrowCellValue(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column,
                                                    double& value) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && NumberOf(SubrowCell(*sheet, row, subrow, column), value);
}

bool WorksheetsService::GetWorksheetSubrowCellText(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column,
                                                   TXString& text) {
    const WorksheetData* sheet = Sheet(worksheet);
    return sheet && TextOf(SubrowCell(*sheet, row, subrow, column), text);
}

bool WorksheetsService::GetWorksheetRowSortAndSummary(RVHandle worksheet, int32_t row,
                                                      RVSortAndSummary& sortAndSummary) {
    // This check also fails for a null sheet, so the Sheet below is not null.
    if (!IsWorksheetDatabaseRow(worksheet, row)) return false;
    const WorksheetData* sheet = Sheet(worksheet);
    const auto set = sheet->sortAndSummary.find(row);
    // A row with no stored entry reads as a default RVSortAndSummary.
    sortAndSummary = set == sheet->sortAndSummary.end() ? RVSortAndSummary{} : set->second;
    return true;
}

bool WorksheetsService::SetWorksheetRowSortAndSummary(RVHandle worksheet, int32_t row,
                                                      const RVSortAndSummary& sortAndSummary) {
    // Sheet is dereferenced only after the database-row check, because || stops at the first
    // failure.
    if (!IsWorksheetDatabaseRow(worksheet, row) || !IsSortAndSummary(sortAndSummary, Sheet(worksheet)->columns))
        return false;
    WorksheetData* sheet = EditSheet(worksheet);
    // A default setting is kept by erasing the entry, so the map holds only rows set to something
    // else, and reading back still gives the default.
    if (sortAndSummary == RVSortAndSummary{})
        sheet->sortAndSummary.erase(row);
    else
        sheet->sortAndSummary[row] = sortAndSummary;
    // Only this row is recalculated, so its sub-rows follow the new sort and summary at once.
    RecalculateSheetRow(m_current.Get(), *sheet, row, UnitsOf(m_current, m_updates), ChoicesOf(m_current, m_types));
    return true;
}

bool WorksheetsService::RecalculateWorksheet(RVHandle worksheet) {
    WorksheetData* sheet = EditSheet(worksheet);
    if (!sheet) return false;
    RecalculateSheet(m_current.Get(), *sheet, UnitsOf(m_current, m_updates), ChoicesOf(m_current, m_types));
    return true;
}

bool WorksheetsService::ShowWorksheet(RVHandle worksheet, bool show) {
    WorksheetData* sheet = EditSheet(worksheet);
    if (!sheet) return false;
    sheet->shown = show;
    // Hiding changes only the flag; showing also recalculates, so the shown sheet is current.
    if (show) RecalculateSheet(m_current.Get(), *sheet, UnitsOf(m_current, m_updates), ChoicesOf(m_current, m_types));
    return true;
}

}  // namespace StandIn
