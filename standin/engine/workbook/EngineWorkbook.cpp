/*
 * Implements the host's workbook and sheet objects over XlsxWorkbook. Open, Create and Save need a
 * HostFile with a path; Open reads the whole file, loads it into a new XlsxWorkbook and pushes it,
 * so Current() is the latest book while earlier ones stay alive. Sheet objects are made once per
 * XlsxSheet and kept in a deque, so pointers handed to the host stay valid as more are added. Cell
 * reads and writes go straight to the XlsxSheet, with fills mapped between RGB colours and palette
 * indices.
 */
#include "workbook/EngineWorkbook.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>

#include "ColorPalette.h"
#include "filing/AtomicWrite.h"
#include "filing/HostFile.h"

namespace StandIn {
namespace {

// Only a HostFile with a nonempty path counts; any other FileInterface gives null.
const std::filesystem::path* PathOf(FileInterface* file) {
    const auto* hostFile = dynamic_cast<const HostFile*>(file);
    return hostFile && !hostFile->Path().empty() ? &hostFile->Path() : nullptr;
}

TXString ShortestText(double value) {
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back as the same double, so 0.1
    // gives "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return TXString(std::string(buffer, result.ptr));
}

}  // namespace

TXString EngineWorkbookSheet::GetName() { return TXString(m_sheet.name); }

void EngineWorkbookSheet::GetSize(int16_t& rows, int16_t& columns) {
    int32_t r = 0, c = 0;
    m_sheet.Size(r, c);
    // Counts are clamped to XlsxSheet::kMaxIndex before narrowing to int16_t.
    rows = static_cast<int16_t>(std::min(r, XlsxSheet::kMaxIndex));
    columns = static_cast<int16_t>(std::min(c, XlsxSheet::kMaxIndex));
}

bool EngineWorkbookSheet::GetCell(int16_t row, int16_t column, HostWorkbookCell& out) {
    // out is reset first, so a missing cell reads as empty and still returns true; only negative
    // indices return false.
    out = HostWorkbookCell{};
    if (row < 0 || column < 0) return false;
    const XlsxCell* cell = m_sheet.Find(row, column);
    if (!cell) return true;
    if (cell->kind == XlsxCell::Kind::kNumber) {
        out.hasNumber = true;
        out.number = cell->number;
        out.text = ShortestText(cell->number);
    } else if (cell->kind == XlsxCell::Kind::kBoolean) {
        out.hasNumber = true;
        out.number = cell->number;
        // A boolean keeps its number and shows as TRUE or FALSE.
        out.text = TXString(cell->number != 0 ? "TRUE" : "FALSE");
    } else if (cell->kind == XlsxCell::Kind::kText) {
        out.hasText = true;
        out.text = TXString(cell->Text());
    } else if (cell->kind == XlsxCell::Kind::kError) {
        out.hasError = true;
        out.text = TXString(cell->Text());
    }
    if (const auto rgb = m_styles.FillColor(cell->style)) {
        out.fillPattern = 1;
        // The fill's packed value is split into bytes: 0x336699 gives red 0x33, green 0x66 and
        // blue 0x99, and the nearest palette index is used for both colours.
        out.fillForeground = out.fillBackground = NearestPaletteIndex(
            static_cast<uint8_t>(*rgb >> 16), static_cast<uint8_t>(*rgb >> 8), static_cast<uint8_t>(*rgb));
    }
    return true;
}

XlsxCell* EngineWorkbookSheet::Writable(int16_t row, int16_t column) {
    if (row < 0 || column < 0 || !m_sheet.writable) return nullptr;
    // Any write marks the sheet changed, even when the value written equals the old one.
    m_sheet.changed = true;
    return &m_sheet.At(row, column);
}

bool EngineWorkbookSheet::SetCellNumber(int16_t row, int16_t column, double value) {
    // NaN and infinities are refused before the cell is touched, so they leave the sheet
    // unchanged.
    if (!std::isfinite(value)) return false;
    XlsxCell* cell = Writable(row, column);
    if (!cell) return false;
    cell->kind = XlsxCell::Kind::kNumber;
    cell->number = value;
    cell->text.reset();
    return true;
}

bool EngineWorkbookSheet::SetCellText(int16_t row, int16_t column, const TXString& text) {
    XlsxCell* cell = Writable(row, column);
    if (!cell) return false;
    cell->SetText(text.str());
    return true;
}

bool EngineWorkbookSheet::SetCellFill(int16_t row, int16_t column, int16_t pattern, int16_t foreground,
                                      int16_t /*background*/, int16_t /*lastValue*/, bool /*flag*/) {
    uint8_t red = 0, green = 0, blue = 0;
    // Pattern 0 clears the fill and pattern 1 fills with the foreground palette colour; any other
    // pattern, or an index PaletteColor does not know, is refused.
    if (pattern < 0 || pattern > 1 || (pattern == 1 && !PaletteColor(foreground, red, green, blue))) return false;
    XlsxCell* cell = Writable(row, column);
    if (!cell) return false;
    std::optional<uint32_t> rgb;
    if (pattern == 1) rgb = (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
    // The style is replaced only when the fill differs, so setting the same fill again leaves the
    // cell's style as it is.
    if (m_styles.FillColor(cell->style) != rgb) cell->style = m_styles.WithFill(cell->style, rgb);
    return true;
}

// One empty book exists from the start, so Current() has a book before any Open or Create.
EngineWorkbook::EngineWorkbook() { m_books.push_back(std::make_unique<XlsxWorkbook>()); }

bool EngineWorkbook::Open(FileInterface* file) {
    m_openError.clear();
    const std::filesystem::path* path = PathOf(file);
    if (!path) return Refuse("no file was named");
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) return Refuse("the file does not exist");
    const auto size = std::filesystem::file_size(*path, error);
    if (error) return Refuse("the file cannot be read");
    // kMaxFileSize >> 20 gives MiB: 64 << 20 bytes is reported as 64 MiB.
    if (size > kMaxFileSize) return Refuse("the file is larger than " + std::to_string(kMaxFileSize >> 20) + " MiB");
    // Memory running out on a large file is no fault of the file: it is
    // told as such, and the workbook stays as it was.
    try {
        std::ifstream in(*path, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        // A read that stopped for any reason other than the end of the file is refused.
        if (!in.good() && !in.eof()) return Refuse("the file cannot be read");
        auto book = std::make_unique<XlsxWorkbook>();
        std::string why;
        if (!book->Load(bytes, why)) return Refuse(why);
        // The new book is pushed only after Load succeeds, so a failed Open leaves Current() as it
        // was.
        m_books.push_back(std::move(book));
    } catch (const std::bad_alloc&) {
        return Refuse("there is not enough memory to read it");
    }
    return true;
}

bool EngineWorkbook::Refuse(std::string why) {
    m_openError = std::move(why);
    return false;
}

TXString EngineWorkbook::GetOpenError() { return TXString(m_openError); }

bool EngineWorkbook::Create(FileInterface* file) {
    // Create needs only a named file; nothing is written until Save.
    if (!PathOf(file)) return false;
    m_books.push_back(std::make_unique<XlsxWorkbook>());
    return true;
}

bool EngineWorkbook::Save(FileInterface* file) {
    const std::filesystem::path* path = PathOf(file);
    if (!path) return false;
    std::string bytes, error;
    // The file is written only when the current book was turned into bytes.
    return Current().Save(bytes, error) && WriteFileAtomically(*path, bytes, error);
}

bool EngineWorkbook::AddSheet(const TXString& name) { return Current().AddSheet(name.str()) != nullptr; }

bool EngineWorkbook::DeleteSheet(const TXString& name) { return Current().DeleteSheet(name.str()); }

HostWorkbookSheet* EngineWorkbook::SheetObject(XlsxSheet* sheet) {
    if (!sheet) return nullptr;
    // The map reference inserts a null entry on the first lookup, which is then filled with a new
    // sheet object; later lookups return that same object.
    EngineWorkbookSheet*& made = m_sheetObjectOf[sheet];
    if (!made) made = &m_sheetObjects.emplace_back(*sheet, Current().Styles());
    return made;
}

bool EngineWorkbook::GetSheet(const TXString& name, HostWorkbookSheet*& out) {
    out = SheetObject(Current().FindSheet(name.str()));
    return out != nullptr;
}

int16_t EngineWorkbook::GetSheetCount() {
    return static_cast<int16_t>(std::min<size_t>(Current().SheetCount(), XlsxSheet::kMaxIndex));
}

bool EngineWorkbook::GetSheetAt(int16_t index, HostWorkbookSheet*& out) {
    // A negative index gives null without asking the book.
    out = index < 0 ? nullptr : SheetObject(Current().SheetAt(static_cast<size_t>(index)));
    return out != nullptr;
}

}  // namespace StandIn
