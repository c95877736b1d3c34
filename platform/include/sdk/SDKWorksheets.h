#pragma once
// Worksheets: grids of cells kept among the document's resources. Rows and
// columns count from 1 in the host's dialogs; here both count from 0.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

struct RVCellRange {
    int32_t topRow = 0;
    int32_t leftColumn = 0;
    int32_t bottomRow = 0;
    int32_t rightColumn = 0;
};

class SDKWorksheets {
public:
    // A new worksheet of that size among the resources; null for an empty
    // name, one another object holds, or no cells.
    virtual RVHandle CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) = 0;
    // Writes the text or formula into every cell of the range; false for no
    // worksheet or a range outside it.
    virtual bool SetWorksheetCellsFormula(RVHandle worksheet, const RVCellRange& range, const TXString& formula) = 0;
    // The text or formula of one cell; false for no worksheet or cell.
    virtual bool GetWorksheetCellFormula(RVHandle worksheet, int32_t row, int32_t column, TXString& formula) = 0;

protected:
    ~SDKWorksheets() = default;
};
