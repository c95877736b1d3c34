#pragma once
// The worksheet import as the menu command runs it: the user picks workbook
// files, every sheet block of them is compared with the document, shown for
// review block by block, and written back when accepted, all in one undo
// step; changed objects are regenerated once at the end.
#include <functional>
#include <vector>

#include "core/host/UndoScope.h"
#include "organisation/worksheets/SheetBlockReader.h"

class HostWorkbookSheet;

namespace Norvaskel {

// The review of one compared block: true to write it, with `recalculate`
// telling whether its worksheet is worked out anew afterwards.
using BlockReview = std::function<bool(const WorksheetBlock& block, bool& recalculate)>;

// The cells of a workbook sheet, read once.
SheetGrid ReadSheetGrid(HostWorkbookSheet& sheet);

// Reads every sheet of the workbook file; false, with nothing read, for a
// file that is missing or does not open as a workbook.
bool ReadImportFile(const TXString& path, ImportedWorkbook& file);

// The files the user picks; empty when he picks none. The chooser opens in
// the folder the import last read from, and a pick remembers its folder.
std::vector<TXString> ChooseImportFiles();

// Reads, compares, reviews and writes back the files in the caller's undo
// step; the objects changed, each once, in the order first changed.
std::vector<RVHandle> ImportWorkbookFiles(const std::vector<TXString>& paths, const BlockReview& review,
                                          const UndoScope& undo);

}  // namespace Norvaskel
