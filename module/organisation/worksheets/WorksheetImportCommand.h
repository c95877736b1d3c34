#pragma once
// The worksheet import as the menu command runs it: the user picks workbook
// files and the worksheet they are imported into, every sheet block of them
// written for that worksheet is compared with the document, shown for review
// block by block, and written back when accepted, all in one undo step;
// changed objects are regenerated once at the end.
//
// The worksheet is the user's choice, not the sheet's title cell: a cell can
// be edited, and a block aimed by it at another worksheet would write that
// worksheet's objects.
#include <functional>
#include <vector>

#include "core/host/UndoScope.h"
#include "organisation/worksheets/SheetBlockReader.h"

class HostWorkbookSheet;

namespace Norvaskel {

// The review of one compared block: true to write it, with `recalculate`
// telling whether its worksheet is worked out anew afterwards.
using BlockReview = std::function<bool(const WorksheetBlock& block, bool& recalculate)>;

// The positions (rows by columns, of all its sheets together) that one file
// may make the import hold; a file past it is refused.
inline constexpr int64_t kMaxImportCells = 1'000'000;

// The cells of a workbook sheet, read once, the sheet's positions taken from
// `cellsLeft` before any is read. False, with `why`, for a sheet past what
// is left, or a cell whose text is not UTF-8 or holds a control character
// (other than tab and line breaks): neither may reach a record.
bool ReadSheetGrid(HostWorkbookSheet& sheet, int64_t& cellsLeft, SheetGrid& grid, TXString& why);

// Reads every sheet of the workbook file; false, with `file` untouched and
// `why` for the user, for a file that is missing, does not open as a
// workbook (the host's reason), or that ReadSheetGrid refuses.
bool ReadImportFile(const TXString& path, ImportedWorkbook& file, TXString& why);

// The files the user picks; empty when he picks none. The chooser opens in
// the folder the import last read from, and a pick remembers its folder.
std::vector<TXString> ChooseImportFiles();

// The worksheets an import may be run for: the document's, sorted ignoring
// case, as the choice lists them.
std::vector<TXString> ImportWorksheetChoices();

// The worksheet the user imports into: the document's only one without
// asking, else the one he selects from ImportWorksheetChoices; empty when
// he cancels or selects other than one, or the document has none.
TXString ChooseImportWorksheet();

// Reads, compares, reviews and writes back the files in the caller's undo
// step, into the worksheet `worksheetName` only: blocks whose title names
// another worksheet are passed over unreviewed. The objects changed, each
// once, in the order first changed. A file that cannot be read is named to
// the user with the reason, and nothing of it is written.
std::vector<RVHandle> ImportWorkbookFiles(const std::vector<TXString>& paths, const TXString& worksheetName,
                                          const BlockReview& review, const UndoScope& undo);

}  // namespace Norvaskel
