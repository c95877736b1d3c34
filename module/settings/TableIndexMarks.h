#pragma once
// The highest index each ";" table of a resource sub-folder ever handed out,
// kept beside the tables in the folder's "Issued indexes.csv" (a header line,
// then "<table file name>;<highest index>" per table). Documents and other
// rows refer to a table's rows by index, and the tables are shared by every
// document: a removed row's index given to a new row would make those
// references silently name the new row. So a new row takes the index after
// the highest the table ever held, never the lowest free one.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "core/host/FilesBackup.h"

namespace Norvaskel {

// The mark of the table; 0 when none is kept or the file cannot be read.
[[nodiscard]] int32_t ReadIssuedIndexMark(const TXString& folder, const TXString& fileName);
// Raises the table's mark to `index`; a lower index leaves it as it is.
// False when the marks file could not be written.
[[nodiscard]] bool RaiseIssuedIndexMark(const TXString& folder, const TXString& fileName, int32_t index);
// Keeps the folder's marks file, there or not.
[[nodiscard]] bool KeepIssuedIndexMarks(FilesBackup& backup, const TXString& folder);

// The highest index of the rows; 0 for none.
template <class Row>
int32_t HighestIndex(const std::vector<Row>& rows) {
    int32_t highest = 0;
    for (const Row& row : rows) highest = std::max(highest, row.Index);
    return highest;
}

// The index a new row gets: the one after both the highest index of the rows
// and the highest the table ever handed out.
template <class Row>
int32_t NextFreshIndex(const std::vector<Row>& rows, int32_t issued) {
    return std::max(HighestIndex(rows), issued) + 1;
}

// Gives every row whose `Index` is -1, in list order, a fresh index.
template <class Row>
void AssignFreshIndices(std::vector<Row>& rows, int32_t issued) {
    int32_t next = NextFreshIndex(rows, issued);
    for (Row& row : rows)
        if (row.Index == -1) row.Index = next++;
}

}  // namespace Norvaskel
