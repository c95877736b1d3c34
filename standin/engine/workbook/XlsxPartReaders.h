#pragma once
// The readers of a workbook's parts, each over a stream of XML events, so
// that every bound is checked while a part is read, before what it refuses
// is built: the package parts kept as a tree are counted before they are
// parsed, the shared strings are kept as one text, and a sheet's cells are
// counted in a first pass over its part and built in a second.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "workbook/XlsxWorkbook.h"
#include "workbook/ZipArchive.h"
#include "xml/XmlStream.h"

namespace StandIn {

// ---- Cell texts and references, as the reader and the writer take them.

// XML 1.0 cannot carry most control characters, so spreadsheets write them
// as _xHHHH_ (and a literal "_x" that would read as one escapes its
// underscore the same way).
std::string EscapeCellText(std::string_view text);
std::string UnescapeCellText(std::string_view text);
// "AB12" -> row 11, column 27; false for anything else.
bool ParseCellReference(std::string_view ref, int32_t& row, int32_t& column);
std::string CellReference(int32_t row, int32_t column);
// A finite number; false for anything else.
bool ParseCellNumber(std::string_view text, double& out);

// ---- Reading parts.

// Streams the archive's entry through `handler`, keeping its bytes in
// `bytes` as they come; false with `error`: the handler's own, which names
// its place, or for XML that is not well formed the part (as `what`) and
// the line.
bool ReadXmlPart(ZipReader& zip, size_t entry, const std::string& what, XmlStream::Handler& handler, std::string& bytes,
                 std::string& error);
// The same over bytes already read.
bool ReadXmlText(std::string_view bytes, const std::string& what, XmlStream::Handler& handler, std::string& error);

// Counts elements and attributes, refusing past `maxNodes`: what a part read
// as a tree may make the tree hold.
class PartNodeCounter final : public XmlStream::Handler {
public:
    PartNodeCounter(std::string what, size_t maxNodes) : m_what(std::move(what)), m_left(maxNodes), m_max(maxNodes) {}
    bool Start(std::string_view name, const char** attributes, std::string& error) override;
    bool End(std::string_view, std::string&) override { return true; }
    bool Text(std::string_view, std::string&) override { return true; }

private:
    std::string m_what;
    size_t m_left;
    size_t m_max;
};

// The bounds of one reading, spent by all its parts.
struct XlsxBudget {
    size_t cellsLeft = 0;
    size_t cellLimit = 0;
    size_t textLeft = 0;  // of the cell text
    size_t textLimit = 0;

    bool SpendText(size_t bytes, std::string& error);
};

// The shared strings, kept as one text with the end of each; the texts
// cells take are made once each, when first named.
class SharedStrings {
public:
    size_t Count() const { return m_ends.size(); }
    std::string_view At(size_t index) const;
    const std::shared_ptr<const std::string>& Shared(size_t index);

    // The reader of the part, bounded to `maxStrings` strings of `maxText`
    // bytes together.
    class Reader final : public XmlStream::Handler {
    public:
        Reader(SharedStrings& strings, size_t maxStrings, size_t maxText)
            : m_strings(strings), m_maxStrings(maxStrings), m_maxText(maxText) {}
        bool Start(std::string_view name, const char** attributes, std::string& error) override;
        bool End(std::string_view name, std::string& error) override;
        bool Text(std::string_view text, std::string& error) override;

    private:
        SharedStrings& m_strings;
        size_t m_maxStrings;
        size_t m_maxText;
        std::vector<uint8_t> m_open;  // the tags open, as the reader knows them
        std::string m_item;           // the text of the string being read
        bool m_root = true;
    };

private:
    std::string m_text;
    std::vector<size_t> m_ends;
    std::vector<std::shared_ptr<const std::string>> m_shared;
};

// Reads the cells of a sheet part: counting and checking them without
// building (`sheet` null), or building them into the sheet. Its elements and
// attributes besides rows and cells, which a save keeps as a tree, are
// bounded by `maxNodes`.
class SheetReader final : public XmlStream::Handler {
public:
    SheetReader(const std::string& sheetName, const std::string& what, size_t maxNodes, SharedStrings* strings,
                bool hasStrings, XlsxBudget& budget, XlsxSheet* sheet)
        : m_of(" of sheet " + sheetName),
          m_what(what),
          m_nodesLeft(maxNodes),
          m_maxNodes(maxNodes),
          m_strings(strings),
          m_hasStrings(hasStrings),
          m_budget(budget),
          m_sheet(sheet) {}
    bool Start(std::string_view name, const char** attributes, std::string& error) override;
    bool End(std::string_view name, std::string& error) override;
    bool Text(std::string_view text, std::string& error) override;
    // False for a part whose root is not a worksheet (a chart sheet).
    bool IsWorksheet() const { return m_isWorksheet; }

private:
    bool StartCell(const char** attributes, std::string& error);
    bool EndCell(std::string& error);
    // The value of the cell read, by its type; false with `error` (without
    // the cell's place) for one that does not parse.
    bool CellValue(XlsxCell& cell, std::string& error);
    bool SharedValue(XlsxCell& cell, std::string& error);

    std::string m_of;
    std::string m_what;
    size_t m_nodesLeft;
    size_t m_maxNodes;
    bool m_inCell = false;
    SharedStrings* m_strings;
    bool m_hasStrings;
    XlsxBudget& m_budget;
    XlsxSheet* m_sheet;
    bool m_isWorksheet = false;
    std::vector<uint8_t> m_open;  // the tags open, as the reader knows them

    int32_t m_nextRow = 0;
    int32_t m_row = 0;
    bool m_rowRead = false;  // the row lies within the host's range
    int32_t m_nextColumn = 0;

    // The cell being read.
    int32_t m_column = 0;
    uint32_t m_style = 0;
    std::string m_type;
    bool m_hasValue = false;
    bool m_hasFormula = false;
    bool m_hasInline = false;
    std::string m_text;  // of its value or inline string
    size_t m_sharedIndex = 0;
};

}  // namespace StandIn
