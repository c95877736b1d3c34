/*
 * Compares the blocks read from a workbook with the fields of the objects they list, then writes
 * changed values back within an undo step. A row finds its object through the integer in its index
 * column, but only when ListedObjects, built once, finds that index in the target worksheet's
 * index column. Compare fills in each cell's attached record, stored value and changed flag. Apply
 * then writes the changed cells of writable columns, recording each object once before its first
 * change, and RegenerateChanged regenerates those objects afterwards. Numbers are converted
 * between shown and stored units, and popup-like text is matched through its choices.
 */
#include "organisation/worksheets/WorksheetImport.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "organisation/worksheets/SheetBlockReader.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVRecordObj;

// Field types whose text is compared and written through popup choices.
bool IsPopupText(std::optional<int32_t> fieldType) {
    return fieldType == RVFieldType::kText || fieldType == RVFieldType::kPopup || fieldType == RVFieldType::kHiddenText;
}

// The display text of the first choice whose stored value is `value`, or
// `value` itself.
const TXString& ChoiceText(const WorksheetColumn& column, const TXString& value) {
    // Matching ignores letter case; the returned reference points into the column or at value, so
    // it must not outlive either of them.
    for (const RVParameterChoice& choice : column.popupChoices)
        if (choice.value.EqualNoCase(value)) return choice.text;
    return value;
}

// The stored value of the first choice shown as `text`, or `text` itself.
const TXString& ChoiceValue(const WorksheetColumn& column, const TXString& text) {
    for (const RVParameterChoice& choice : column.popupChoices)
        if (choice.text.EqualNoCase(text)) return choice.value;
    return text;
}

// Returns the first 1-based column whose formula in that row is the index formula, or -1.
int32_t IndexColumnOf(RVHandle worksheet, int32_t row, int32_t columns) {
    HostSDK* sdk = gSDK;
    for (int32_t column = 1; column <= columns; ++column) {
        TXString formula;
        if (sdk->GetWorksheetCellFormula(worksheet, row, column, formula) && formula.EqualNoCase(kIndexFormula))
            return column;
    }
    return -1;
}

}  // namespace

bool ImportRealsAgree(double sheet, double stored) {
    // Non-finite values never agree, so NaN or infinity on either side always counts as a change.
    if (!std::isfinite(sheet) || !std::isfinite(stored)) return false;
    // The tolerance is relative to the larger magnitude, so two zeros agree.
    return std::abs(sheet - stored) <= kImportRealTolerance * std::max(std::abs(sheet), std::abs(stored));
}

RVHandle WorksheetImport::Worksheet() const {
    HostSDK* sdk = gSDK;
    // An empty name never looks up an object.
    const RVHandle worksheet = m_worksheetName.IsEmpty() ? nullptr : sdk->FindObjectByName(m_worksheetName);
    return worksheet && sdk->GetObjectTypeCode(worksheet) == RVObjectType::kWorksheet ? worksheet : nullptr;
}

bool WorksheetImport::IsFor(const WorksheetBlock& block) const {
    return !m_worksheetName.IsEmpty() && block.worksheetName.EqualNoCase(m_worksheetName);
}

const std::unordered_set<int32_t>& WorksheetImport::ListedObjects() {
    // Built on first use and cached, even when it stays empty because the worksheet is missing.
    if (m_listed) return *m_listed;
    std::unordered_set<int32_t>& listed = m_listed.emplace();
    HostSDK* sdk = gSDK;
    const RVHandle worksheet = Worksheet();
    int32_t rows = 0;
    int32_t columns = 0;
    if (!worksheet || !sdk->GetWorksheetSize(worksheet, rows, columns)) return listed;
    for (int32_t row = 1; row <= rows; ++row) {
        // Only database rows carry objects, and a row without the index formula is skipped.
        if (!sdk->IsWorksheetDatabaseRow(worksheet, row)) continue;
        const int32_t index = IndexColumnOf(worksheet, row, columns);
        if (index < 0) continue;
        const int32_t subrows = sdk->GetWorksheetSubrowCount(worksheet, row);
        for (int32_t subrow = 1; subrow <= subrows; ++subrow) {
            double value = 0;
            // Only whole numbers are listed, so a fractional index can never match.
            if (sdk->GetWorksheetSubrowCellValue(worksheet, row, subrow, index, value) && std::trunc(value) == value)
                listed.insert(SheetNumberToInteger(value));
        }
    }
    return listed;
}

RVHandle WorksheetImport::RowObject(const WorksheetBlock& block, const ImportRow& row) {
    // Rows of a block meant for another worksheet get no object.
    if (!IsFor(block)) return nullptr;
    return RowObject(ListedObjects(), block.indexColumn, row);
}

RVHandle WorksheetImport::RowObject(const std::unordered_set<int32_t>& listed, int16_t indexColumn,
                                    const ImportRow& row) {
    const auto cell = row.cells.find(indexColumn);
    if (cell == row.cells.end()) return nullptr;
    const auto* index = std::get_if<int32_t>(&cell->second.sheetValue);
    // The index must be an integer sheet value listed in the worksheet; text, an empty cell or an
    // unlisted number gives no object.
    if (!index || !listed.contains(*index)) return nullptr;
    return gSDK->GetObjectByInternalIndex(*index);
}

bool WorksheetImport::Writes(const WorksheetColumn& column) const {
    return !column.isIndex && !column.readOnly && !column.recordFormatName.IsEmpty() && !column.fieldName.IsEmpty();
}

void WorksheetImport::Compare(WorksheetBlock& block) {
    // Clearing the objects makes Apply skip every row of a block meant for another worksheet.
    if (!IsFor(block)) {
        for (ImportRow& row : block.rows) row.object = nullptr;
        return;
    }
    const std::unordered_set<int32_t>& listed = ListedObjects();
    for (ImportRow& row : block.rows) {
        row.object = RowObject(listed, block.indexColumn, row);
        const RVHandle object = row.object;
        if (!object) continue;
        for (auto& [number, cell] : row.cells) {
            WorksheetColumn& column = block.columns[number];
            // The index column and columns without a record format are never compared.
            if (number == block.indexColumn || column.recordFormatName.IsEmpty()) continue;
            cell.record = RVObject(object).FindAttachedRecord(column.recordFormatName);
            const RVRecordObj record(cell.record);
            if (!record) {
                // Nothing is attached, so nothing will be written: shown, not
                // counted as a change.
                cell.recordMissing = true;
                continue;
            }
            const FieldUnitConversion& unit = m_units.Get(column.recordFormatName, column.fieldName);
            const TXString& field = column.fieldName;
            switch (ValueClassOf(column.fieldType)) {
                case WorksheetValueClass::kInteger: {
                    // The stored integer is converted to the shown unit and clamped back into
                    // int32_t range before comparing.
                    const int32_t stored = SheetNumberToInteger(unit.ToShown(record.GetFieldInt(field)));
                    cell.storedValue = stored;
                    const auto* sheet = std::get_if<int32_t>(&cell.sheetValue);
                    // A cell whose sheet value is missing or of another class is never marked
                    // changed.
                    cell.changed = sheet && *sheet != stored;
                    break;
                }
                case WorksheetValueClass::kBoolean: {
                    const bool stored = record.GetFieldBool(field);
                    cell.storedValue = stored;
                    const auto* sheet = std::get_if<bool>(&cell.sheetValue);
                    cell.changed = sheet && *sheet != stored;
                    break;
                }
                case WorksheetValueClass::kReal: {
                    const double stored = unit.ToShown(record.GetFieldReal(field));
                    cell.storedValue = stored;
                    const auto* sheet = std::get_if<double>(&cell.sheetValue);
                    cell.changed = sheet && !ImportRealsAgree(*sheet, stored);
                    break;
                }
                case WorksheetValueClass::kText: {
                    const TXString stored = record.GetFieldText(field);
                    cell.storedValue = stored;
                    const auto* sheet = std::get_if<TXString>(&cell.sheetValue);
                    // For popup-like text the sheet shows the choice text, so the stored value is
                    // turned into its text before comparing.
                    const TXString& compared = IsPopupText(column.fieldType) ? ChoiceText(column, stored) : stored;
                    cell.changed = sheet && !sheet->EqualNoCase(compared);
                    break;
                }
            }
            // A column is marked changed when any one of its cells is.
            if (cell.changed) column.changed = true;
        }
    }
}

void WorksheetImport::RecordChange(RVHandle object) {
    // Only an object's first change records it for undo and adds it to the objects to regenerate.
    if (!m_recorded.insert(object).second) return;
    m_undo.RecordBeforeModify(object);
    m_changed.push_back(object);
}

int32_t WorksheetImport::Apply(const WorksheetBlock& block, bool recalculate) {
    int32_t refused = 0;
    m_recorded.reserve(m_recorded.size() + block.rows.size());
    for (const ImportRow& row : block.rows) {
        const RVHandle object = row.object;
        if (!object) continue;
        for (const auto& [number, cell] : row.cells) {
            const auto column = block.columns.find(number);
            // Writes only cells that Compare marked changed and that have an attached record, in a
            // column Writes allows.
            if (!cell.changed || !cell.record || column == block.columns.end() || !Writes(column->second)) continue;
            const WorksheetColumn& c = column->second;
            RVRecordObj record(cell.record);
            if (!record) continue;
            const FieldUnitConversion& unit = m_units.Get(c.recordFormatName, c.fieldName);
            // Recorded before the first write to the object, even if that write then fails.
            RecordChange(object);
            bool written = true;
            if (const auto* value = std::get_if<int32_t>(&cell.sheetValue))
                written = record.SetFieldInt(c.fieldName, SheetNumberToInteger(unit.ToStored(*value)));
            else if (const auto* flag = std::get_if<bool>(&cell.sheetValue))
                written = record.SetFieldBool(c.fieldName, *flag);
            else if (const auto* real = std::get_if<double>(&cell.sheetValue))
                written = record.SetFieldReal(c.fieldName, unit.ToStored(*real));
            else if (const auto* text = std::get_if<TXString>(&cell.sheetValue))
                written = record.SetFieldText(c.fieldName, IsPopupText(c.fieldType) ? ChoiceValue(c, *text) : *text);
            // Each failed set counts as one refusal.
            if (!written) ++refused;
        }
    }
    if (!recalculate || !IsFor(block)) return refused;
    const RVHandle worksheet = Worksheet();
    if (!worksheet) return refused;
    // The worksheet is recorded before recalculating, and only for a block meant for this import's
    // worksheet.
    m_undo.RecordBeforeModify(worksheet);
    gSDK->RecalculateWorksheet(worksheet);
    return refused;
}

void WorksheetImport::RegenerateChanged() {
    // Objects are regenerated once each, in the order they were first changed.
    for (RVHandle object : m_changed) gSDK->RegenerateObject(object);
}

}  // namespace Norvaskel
