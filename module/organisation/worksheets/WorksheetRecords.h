#pragma once
// The plain records that the worksheet export, the import and the import
// review share: the columns of a worksheet's database row or of a sheet's
// header block, the values read from a sheet, and the field type names of a
// sheet's type row.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "HostSDK.h"
#include "TXString.h"
#include "core/records/FieldValueClass.h"

namespace Norvaskel {

// The formula of the column that ties a row to its object: the host shows
// the object's internal index there.
inline constexpr const char* kIndexFormula = "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')";

// The type row's name of a column whose formula is a function.
inline constexpr const char* kFunctionTypeName = "kFunction";

struct WorksheetColumn {
    TXString formula;
    TXString title;  // import: the text above the formula row
    TXString recordFormatName;
    TXString fieldName;
    TXString fieldDisplayName;
    std::vector<RVParameterChoice> popupChoices;  // fields of type 8 only
    // The host's field type of the field the formula names (an integer for
    // the index a script writes); none when it names no field.
    std::optional<int32_t> fieldType;
    bool isFunction = false;  // the formula is a function the worksheet works out
    bool isIndex = false;
    bool readOnly = false;
    bool changed = false;
    bool typeMismatch = false;
};

// One value of a sheet cell or of a field, by the column's value class.
using WorksheetValue = std::variant<std::monostate, int32_t, bool, double, TXString>;

struct ImportCell {
    WorksheetValue storedValue;
    WorksheetValue sheetValue;
    bool changed = false;
    bool recordMissing = false;
    RVHandle record = nullptr;  // the record the import compared the cell with
};

// A row's cells by zero-based sheet column, in column order. A row holds a
// cell per column of its block, so they sit in one array: a sheet of many
// rows is read, compared and written without a node per cell.
class ImportCells {
public:
    using Entry = std::pair<int16_t, ImportCell>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    // The column's cell, made empty when the row has none.
    ImportCell& operator[](int16_t column);
    // The column's cell; std::out_of_range when the row has none.
    ImportCell& at(int16_t column);
    const ImportCell& at(int16_t column) const;
    const_iterator find(int16_t column) const;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    void reserve(size_t cells) { m_entries.reserve(cells); }

private:
    std::vector<Entry> m_entries;
};

struct ImportRow {
    ImportCells cells;
    RVHandle object = nullptr;  // the object the import tied the row to; null for none
};

// How a field type's values are read and written; a code of no field kind,
// and no field, as text.
using WorksheetValueClass = FieldValueClass;
WorksheetValueClass ValueClassOf(std::optional<int32_t> fieldType);

// The names of the type row for the host's field types. False when the code
// or name has none; names compare ignoring case.
bool GetFieldTypeName(int32_t code, TXString& name);
bool GetFieldTypeCode(const TXString& name, int32_t& code);
// The name the type row gives the column: kFunctionTypeName for a function,
// its field type's name for a field; false when it has none.
bool GetColumnTypeName(const WorksheetColumn& column, TXString& name);

struct WorksheetBlock {
    // Export: worksheet column c is number c-1; import: sheet column l is l.
    std::map<int16_t, WorksheetColumn> columns;
    std::vector<ImportRow> rows;
    // As the host keeps them for a database row: three sort columns, then
    // three summary columns; -1 for none.
    std::array<int16_t, 3> sortColumns{-1, -1, -1};
    std::array<int16_t, 3> summaryColumns{-1, -1, -1};
    RVHandle worksheet = nullptr;
    TXString worksheetName;
    int16_t headerRow = -1;
    // Export: one-based worksheet column; import: zero-based sheet column.
    int16_t indexColumn = -1;
    bool followsStaticRow = false;
    bool booleansAsInteger = true;
    TXString indexFormula = kIndexFormula;
    // The summary columns as read, before ClearSummary.
    std::array<int16_t, 3> readSummaryColumns{-1, -1, -1};

    bool HasHeader() const { return headerRow != -1; }
    bool HasSummary() const;
    // Export: takes database row `row` of the worksheet, its sort and summary
    // and its first `columnCount` column formulas. Summary columns are
    // cleared in the worksheet so that every object has its own sub-row;
    // RestoreSummary puts them back. Answers CheckIndexColumn.
    bool ReadFromWorksheet(RVHandle worksheet, int16_t row, int16_t columnCount);
    // Clears the summary columns in the worksheet's database row.
    void ClearSummary();
    // Gives the worksheet's database row the sort and summary it had when
    // it was read, when they were cleared.
    void RestoreSummary() const;
    // True with an index column; otherwise tells the user which formula is
    // missing and answers false.
    bool CheckIndexColumn() const;
    // Empties the columns and rows and forgets the worksheet's row; the
    // worksheet name and the booleans flag stay.
    void Reset();
};

// Fills the column's record format, field, display name, type, choices and
// read-only flag from its formula; true when the formula names an existing
// field of an existing record format.
bool ParseColumnFormula(WorksheetColumn& column);

}  // namespace Norvaskel
