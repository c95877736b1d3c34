#pragma once
// Worksheets: grids of cells kept among the document's resources. Rows count
// from 1 to the row count and columns from 1 to the column count, as the host
// shows them; column 0 of a row is its header cell. A row whose header cell
// holds "=DATABASE(criteria)" is a database row: each recalculation lists the
// objects its criteria select, one sub-row each (counted from 1), and every
// column's formula is worked out per sub-row.
//
// The criteria the host understands: INOBJECT (objects inside groups count
// too), NOTINREFDLVP, R IN ['Format', ...] (objects carrying a record of one
// of the formats, parameter records included), S = 'Symbol' (instances of the
// symbol definition), 'Format'.'Field' with =, <>, <, >, <= or >= and a quoted
// text or a number, joined by & and | inside parentheses. A name is written
// between single quotes; a quote inside it is written twice. Criteria are
// parsed, never run: anything else selects nothing.
//
// Column formulas per sub-row: "=Count" (the objects in it), "=Layer",
// "=Class", "='Format'.'Field'" (the field of the object's record of that
// format, or its parameter), "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')"
// (the object's internal index; no other script is run), a number or a quoted
// text. Outside database rows a cell shows its number or text.
#include <array>
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

struct RVCellRange {
    int32_t topRow = 0;
    int32_t leftColumn = 0;
    int32_t bottomRow = 0;
    int32_t rightColumn = 0;
};

// How a database row orders and groups its sub-rows: up to three worksheet
// columns each, first the most significant; -1 for none. Sub-rows are sorted
// by the sort columns; objects that agree in every summary column share one
// sub-row, whose "=Count" is their number and whose other cells show a value
// only when all its objects agree on it.
struct RVSortAndSummary {
    std::array<int16_t, 3> sort{-1, -1, -1};
    std::array<int16_t, 3> summary{-1, -1, -1};

    friend bool operator==(const RVSortAndSummary&, const RVSortAndSummary&) = default;
};

class SDKWorksheets {
public:
    // A new worksheet of that size among the resources; null for an empty
    // name, one another object holds, no rows or a negative column count (a
    // sheet without columns still has its rows' header cells).
    virtual RVHandle CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) = 0;
    // Writes the text or formula into every cell of the range; false for no
    // worksheet or a range outside it. What a cell shows changes at the next
    // recalculation.
    virtual bool SetWorksheetCellsFormula(RVHandle worksheet, const RVCellRange& range, const TXString& formula) = 0;
    // The text or formula of one cell; false for no worksheet or cell.
    virtual bool GetWorksheetCellFormula(RVHandle worksheet, int32_t row, int32_t column, TXString& formula) = 0;
    // Its row and column counts; false for no worksheet.
    virtual bool GetWorksheetSize(RVHandle worksheet, int32_t& rows, int32_t& columns) = 0;
    virtual bool IsWorksheetDatabaseRow(RVHandle worksheet, int32_t row) = 0;

    // What a cell outside the database rows shows: a number or a text (a
    // formula of a database row shows neither).
    virtual bool IsWorksheetCellNumber(RVHandle worksheet, int32_t row, int32_t column) = 0;
    virtual bool IsWorksheetCellText(RVHandle worksheet, int32_t row, int32_t column) = 0;
    // False, leaving the output alone, when the cell shows no number. The
    // text of a cell that shows a number is that number written out.
    virtual bool GetWorksheetCellValue(RVHandle worksheet, int32_t row, int32_t column, double& value) = 0;
    virtual bool GetWorksheetCellText(RVHandle worksheet, int32_t row, int32_t column, TXString& text) = 0;

    // The sub-rows of a database row as its last recalculation left them; 0
    // for any other row.
    virtual int32_t GetWorksheetSubrowCount(RVHandle worksheet, int32_t row) = 0;
    virtual bool IsWorksheetSubrowCellNumber(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column) = 0;
    virtual bool IsWorksheetSubrowCellText(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column) = 0;
    virtual bool GetWorksheetSubrowCellValue(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column,
                                             double& value) = 0;
    virtual bool GetWorksheetSubrowCellText(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column,
                                            TXString& text) = 0;

    // Of a database row; false for any other row. Setting it regroups the
    // row's sub-rows at once; columns outside the sheet are refused.
    virtual bool GetWorksheetRowSortAndSummary(RVHandle worksheet, int32_t row, RVSortAndSummary& sortAndSummary) = 0;
    virtual bool SetWorksheetRowSortAndSummary(RVHandle worksheet, int32_t row,
                                               const RVSortAndSummary& sortAndSummary) = 0;

    // Works out every database row anew from the document.
    virtual bool RecalculateWorksheet(RVHandle worksheet) = 0;
    // Opens (true) or closes the worksheet's window; opening brings it up to
    // date first. False for no worksheet.
    virtual bool ShowWorksheet(RVHandle worksheet, bool show) = 0;

protected:
    ~SDKWorksheets() = default;
};
