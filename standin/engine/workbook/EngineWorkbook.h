#pragma once
// The host's workbook object: one ".xlsx" file read into memory, changed
// there and written back whole (see XlsxWorkbook for what is kept).
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "WorkbookInterface.h"
#include "workbook/XlsxWorkbook.h"

namespace StandIn {

class EngineWorkbookSheet final : public HostWorkbookSheet {
public:
    EngineWorkbookSheet(XlsxSheet& sheet, XlsxStyles& styles) : m_sheet(sheet), m_styles(styles) {}

    TXString GetName() override;
    void GetSize(int16_t& rows, int16_t& columns) override;
    bool GetCell(int16_t row, int16_t column, HostWorkbookCell& out) override;
    bool SetCellNumber(int16_t row, int16_t column, double value) override;
    bool SetCellText(int16_t row, int16_t column, const TXString& text) override;
    bool SetCellFill(int16_t row, int16_t column, int16_t pattern, int16_t foreground, int16_t background,
                     int16_t lastValue, bool flag) override;

private:
    XlsxCell* Writable(int16_t row, int16_t column);
    XlsxSheet& m_sheet;
    XlsxStyles& m_styles;
};

class EngineWorkbook final : public RVCOMImpl<HostWorkbook> {
public:
    // Larger files are refused.
    static constexpr size_t kMaxFileSize = 64u << 20;

    EngineWorkbook();
    bool Open(FileInterface* file) override;
    bool Create(FileInterface* file) override;
    bool Save(FileInterface* file) override;
    bool AddSheet(const TXString& name) override;
    bool DeleteSheet(const TXString& name) override;
    bool GetSheet(const TXString& name, HostWorkbookSheet*& out) override;
    int16_t GetSheetCount() override;
    bool GetSheetAt(int16_t index, HostWorkbookSheet*& out) override;
    TXString GetOpenError() override;

private:
    bool Refuse(std::string why);  // false, keeping why Open failed
    XlsxWorkbook& Current() { return *m_books.back(); }
    HostWorkbookSheet* SheetObject(XlsxSheet* sheet);

    // Workbooks read over stay alive with the object, so sheets handed out
    // from them stand for nothing instead of dangling.
    std::vector<std::unique_ptr<XlsxWorkbook>> m_books;
    std::deque<EngineWorkbookSheet> m_sheetObjects;
    std::unordered_map<XlsxSheet*, EngineWorkbookSheet*> m_sheetObjectOf;
    std::string m_openError;
};

}  // namespace StandIn
