#pragma once
// A workbook file's content as the stand-in keeps it: the parts of the zip
// container, and for each sheet its cells (values and fills). Opening keeps
// every part; saving writes back what it does not model unchanged and
// rewrites only the sheets that changed, the sheet list and the styles it
// added to, so other sheets, names and formats of an existing file stay.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/ZipArchive.h"

namespace StandIn {

struct XlsxCell {
    // A boolean holds 0 or 1 as its number. An error holds no value: the
    // error it shows as its text, or no text for a formula whose result the
    // file does not keep or an empty value.
    enum class Kind : uint8_t { kEmpty, kNumber, kText, kBoolean, kError };
    double number = 0;
    // Shared: every cell that names one shared string holds that one text.
    std::shared_ptr<const std::string> text;
    uint32_t style = 0;  // index into the workbook's cell formats
    Kind kind = Kind::kEmpty;

    std::string_view Text() const { return text ? std::string_view(*text) : std::string_view(); }
    void SetText(std::string value) {
        kind = Kind::kText;
        number = 0;
        text = std::make_shared<const std::string>(std::move(value));
    }
};

// What one file may make the reader build; a file beyond them is refused.
struct XlsxLimits {
    size_t maxSheets = 1024;
    // Cells of all sheets that hold a value or a format.
    size_t maxCells = 1'000'000;
    size_t maxSharedStrings = 1'000'000;
    // Elements and attributes of each part read whole (the workbook, the
    // styles, the relationships and the content types).
    size_t maxPartNodes = 1'000'000;
    // Bytes of cell text of all sheets, a shared string counted once for
    // every cell that shows it: what a reader of every cell gets to copy.
    size_t maxCellText = 16u << 20;
};

// The cell formats of a workbook: kept as the file's styles part, with the
// fill of each format read out for cells.
class XlsxStyles {
public:
    XlsxStyles();
    // False for a part that is not a styles part.
    bool Load(std::string_view xml);
    std::string Save() const;

    // The solid fill colour (RGB) of a format; none for no solid RGB fill.
    std::optional<uint32_t> FillColor(uint32_t style) const;
    // A format like `base` with a solid fill of that colour, or with no fill;
    // made once per pair.
    uint32_t WithFill(uint32_t base, std::optional<uint32_t> rgb);
    uint32_t Count() const { return static_cast<uint32_t>(m_fillOfFormat.size()); }

private:
    void Index();
    pugi::xml_document m_document;
    std::vector<std::optional<uint32_t>> m_fillColors;  // per fill
    std::vector<uint32_t> m_fillOfFormat;               // per cell format
    std::map<uint32_t, uint32_t> m_fillOfColor;
    std::map<std::pair<uint32_t, int64_t>, uint32_t> m_made;
};

class XlsxSheet {
public:
    static constexpr int32_t kMaxIndex = 32767;

    std::string name;
    std::string part;      // path of its part in the container
    std::string original;  // its part as read; empty for a new sheet
    bool changed = false;  // rewritten on save
    bool writable = true;  // false for chart sheets: listed, never rewritten

    const XlsxCell* Find(int32_t row, int32_t column) const;
    XlsxCell& At(int32_t row, int32_t column);  // made empty when missing
    void Size(int32_t& rows, int32_t& columns) const;
    const std::map<int32_t, std::map<int32_t, XlsxCell>>& Rows() const { return m_rows; }

private:
    std::map<int32_t, std::map<int32_t, XlsxCell>> m_rows;
};

class XlsxWorkbook {
public:
    XlsxWorkbook();  // a new workbook without sheets

    // False, with `error` saying why, for bytes that are no workbook, a file
    // past the limits, or a damaged one: two zip entries of one name, a part
    // that is not well-formed XML or has a DOCTYPE, a sheet part listed
    // twice, two sheets of one title, a cell whose reference, shared-string
    // index or number does not parse. Every limit is checked while the file
    // is read, before what it bounds is built. The object is then unchanged.
    // Throws std::bad_alloc when memory runs out.
    bool Load(std::string_view fileBytes, std::string& error, const XlsxLimits& limits = {});
    // The file's bytes; false with `error` for a workbook without sheets.
    bool Save(std::string& fileBytes, std::string& error);

    // Sheet names as spreadsheet programs take them.
    static bool IsValidSheetName(std::string_view name);

    size_t SheetCount() const { return m_sheets.size(); }
    XlsxSheet* SheetAt(size_t index) { return index < m_sheets.size() ? m_sheets[index].get() : nullptr; }
    XlsxSheet* FindSheet(std::string_view name);
    XlsxSheet* AddSheet(std::string_view name);  // null for a bad or taken name
    // The sheet object leaves the workbook but stays alive as long as the
    // workbook, so a caller still holding it touches nothing that is saved.
    bool DeleteSheet(std::string_view name);

    XlsxStyles& Styles() { return m_styles; }

private:
    std::string WriteSheet(const XlsxSheet& sheet) const;

    std::vector<ZipEntry> m_parts;  // every part of the opened file, in order
    std::vector<std::unique_ptr<XlsxSheet>> m_sheets;
    // Deleted sheets stay alive with the workbook; their parts go at the
    // next save.
    std::vector<std::unique_ptr<XlsxSheet>> m_deleted;
    std::vector<std::unique_ptr<XlsxSheet>> m_retired;  // of files read over
    XlsxStyles m_styles;
    bool m_sheetsChanged = true;  // the sheet list must be rewritten
    std::string m_workbookPart = "xl/workbook.xml";
    std::string m_stylesPart;  // empty until the workbook has one
};

}  // namespace StandIn
