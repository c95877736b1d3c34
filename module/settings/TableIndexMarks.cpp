/*
 * Reads and raises the per-table marks in the folder's marks file. Raising rewrites the file with
 * the table's lines collapsed into one line at its end.
 */
#include "settings/TableIndexMarks.h"

#include "settings/DataTables.h"

namespace Norvaskel {
namespace {

constexpr const char* kMarksFile = "Issued indexes.csv";
constexpr const char* kHeader = "Table;Highest index";

}  // namespace

int32_t ReadIssuedIndexMark(const TXString& folder, const TXString& fileName) {
    TXStringArray lines;
    if (!ReadResourceTable(folder, kMarksFile, lines)) return 0;
    int32_t mark = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const TXStringArray fields = SplitTableLine(lines[i]);
        if (fields.size() == 2 && fields[0] == fileName) mark = std::max(mark, ReadTableInt(fields[1]));
    }
    return mark;
}

bool KeepIssuedIndexMarks(FilesBackup& backup, const TXString& folder) {
    return KeepResourceTable(backup, folder, kMarksFile);
}

bool RaiseIssuedIndexMark(const TXString& folder, const TXString& fileName, int32_t index) {
    TXStringArray lines;
    // An unreadable or empty file starts over from the header alone.
    if (!ReadResourceTable(folder, kMarksFile, lines) || lines.empty()) lines = {kHeader};
    int32_t mark = 0;
    TXStringArray kept{lines[0]};
    for (size_t i = 1; i < lines.size(); ++i) {
        const TXStringArray fields = SplitTableLine(lines[i]);
        if (fields.size() == 2 && fields[0] == fileName)
            mark = std::max(mark, ReadTableInt(fields[1]));
        else
            kept.push_back(lines[i]);
    }
    // With mark 7 and index 5, this returns true without writing. With index 9, "<table>;9" is
    // appended after the other tables' lines.
    if (index <= mark) return true;
    kept.push_back(JoinTableFields({fileName, TXString::FromInteger(index)}));
    return WriteResourceTable(folder, kMarksFile, kept);
}

}  // namespace Norvaskel
