#pragma once
// The host's workbooks: ".xlsx" files of named sheets of cells. Every query
// makes a new, empty workbook, which the host deletes when its last reference
// is released. Sheets belong to their workbook: a sheet handed out stays
// valid until it is deleted or another file is opened or created, and is
// never released by the caller.
//
// Rows and columns count from 0 and are 16-bit: cells past 32767 in a file
// are not read, and none can be written.
#include <cstdint>

#include "Filing.h"
#include "RVCOM.h"
#include "TXString.h"

// What one cell holds. A number cell also carries its number as text (the
// shortest text that reads back as the same number), and a boolean cell its
// number 1 or 0 and the text "TRUE" or "FALSE", so a reader that looks at
// texts only sees every filled cell as the sheet shows it.
struct HostWorkbookCell {
    bool hasNumber = false;
    double number = 0;
    bool hasText = false;
    TXString text;
    // The cell holds no value that can be read: an error (its text the
    // error shown, such as "#DIV/0!"), a formula whose result the file does
    // not keep, or an empty value. Neither hasNumber nor hasText is set.
    bool hasError = false;
    // Fill: pattern 0 none, 1 solid; the colours are host palette indices.
    int16_t fillPattern = 0;
    int16_t fillForeground = 0;
    int16_t fillBackground = 0;
};

class HostWorkbookSheet {
public:
    virtual TXString GetName() = 0;
    // One past the last row and column that hold a value or a fill.
    virtual void GetSize(int16_t& rows, int16_t& columns) = 0;
    // An empty record for a cell that holds nothing; false only for a
    // negative row or column.
    virtual bool GetCell(int16_t row, int16_t column, HostWorkbookCell& out) = 0;
    // Setting a value replaces the cell's other value and keeps its fill.
    // False for a negative row or column, or a number that is not finite.
    virtual bool SetCellNumber(int16_t row, int16_t column, double value) = 0;
    virtual bool SetCellText(int16_t row, int16_t column, const TXString& text) = 0;
    // Pattern 0 removes the fill, 1 fills solid with the first colour (a
    // host palette index); other patterns and unknown colours are refused.
    // The second colour, `lastValue` and `flag` serve patterned fills and
    // do not change a solid one.
    virtual bool SetCellFill(int16_t row, int16_t column, int16_t pattern, int16_t foreground, int16_t background,
                             int16_t lastValue, bool flag) = 0;

protected:
    ~HostWorkbookSheet() = default;
};

class HostWorkbook : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{689DCC5D-A1BF-490C-9145-EE01BD0F3C76}");

    // Reads the workbook file; false, with the workbook as it was, for a
    // missing, unreadable, oversized or malformed file, or one past the
    // reader's bounds on sheets and cell text (GetOpenError says which).
    virtual bool Open(FileInterface* file) = 0;
    // Starts a new workbook without sheets for that file; nothing is written
    // before Save. False for a file reference that names no path.
    virtual bool Create(FileInterface* file) = 0;
    // Writes the workbook to the file, replacing it whole or not at all. A
    // workbook that was opened keeps what it holds besides the cells it
    // models (other sheets as they were, styles, names). A workbook without
    // sheets cannot be saved: spreadsheet programs refuse such files.
    virtual bool Save(FileInterface* file) = 0;

    // Adds an empty sheet after the last; false for a name that another
    // sheet has (ignoring case) or that spreadsheet programs refuse: empty,
    // over 31 characters, beginning or ending with an apostrophe, or holding
    // one of : \ / ? * [ ].
    virtual bool AddSheet(const TXString& name) = 0;
    // Removes the sheet of that name (ignoring case); false when none has it.
    virtual bool DeleteSheet(const TXString& name) = 0;
    // The sheet of that name (ignoring case); false, with `out` null, for none.
    virtual bool GetSheet(const TXString& name, HostWorkbookSheet*& out) = 0;
    virtual int16_t GetSheetCount() = 0;
    // Sheets in workbook order from 0; false, with `out` null, past the end.
    virtual bool GetSheetAt(int16_t index, HostWorkbookSheet*& out) = 0;
    // Why the last Open failed, in words for the user (the file missing, too
    // large, damaged, past a limit: which and where); empty after one that
    // succeeded.
    virtual TXString GetOpenError() = 0;
};
