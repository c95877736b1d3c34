#pragma once
// The ";"-separated data tables of the resource folder that users edit by
// hand: one header line that readers never interpret, then one row a line.
// There is no quoting: every ";" ends a field (an empty one too), and the
// text after the last ";" is a field only when it is not empty. Reals are
// written as plain decimals with "." and read back with "." or "," as the
// decimal point, whatever number format a document uses, since one table
// serves every document.
//
// The tables: "Electrical/*.csv", "Piping/FloorHeating/CorrectionFactors.csv"
// and the material tables of "Piping/FloorHeating/Materials/". A row whose
// text holds ";" or a line break is refused: the save answers false and the
// file stays as it was. Files are replaced whole (written beside, then
// renamed).
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "TXString.h"
#include "core/host/FilesBackup.h"

namespace Norvaskel {

TXStringArray SplitTableLine(const TXString& line);
TXString JoinTableFields(const TXStringArray& fields);

// The leading whole number of the field (blanks and a sign allowed); 0 when
// there is none or it does not fit 32 bits.
[[nodiscard]] int32_t ReadTableInt(const TXString& field);
// The leading decimal number of the field, with an optional exponent; 0 when
// there is none.
[[nodiscard]] double ReadTableReal(const TXString& field);
// The shortest plain decimal that reads back as the same value.
TXString WriteTableReal(double value);
// A text that would break its line (";" or a line break) cannot be stored.
bool IsStorableTableText(const TXString& text);

// The lines of a table in the resource folder's sub-folder `folder` (which
// begins with "/"); false when it cannot be read.
[[nodiscard]] bool ReadResourceTable(const TXString& folder, const TXString& fileName, TXStringArray& lines);
// Replaces the table whole; false, with the old file left as it was, when it
// could not be written.
[[nodiscard]] bool WriteResourceTable(const TXString& folder, const TXString& fileName, const TXStringArray& lines);
// Keeps the table file (as the two above name it), there or not, to be put
// back when a save that spans several files fails.
[[nodiscard]] bool KeepResourceTable(FilesBackup& backup, const TXString& folder, const TXString& fileName);

// Gives every row whose `Index` is -1, in list order, the lowest index from 1
// upwards that no row of the list carries.
template <class Row>
void AssignLowestFreeIndices(std::vector<Row>& rows) {
    std::unordered_set<int32_t> taken;
    for (const Row& row : rows) taken.insert(row.Index);
    int32_t candidate = 1;
    for (Row& row : rows) {
        if (row.Index != -1) continue;
        while (taken.count(candidate)) ++candidate;
        row.Index = candidate;
        taken.insert(candidate);
    }
}

}  // namespace Norvaskel
