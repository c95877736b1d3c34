/*
 * Reads the XML parts of a spreadsheet package as streams of start, end and text events, checking
 * every bound while the part streams in. Each handler keeps a stack of tags, pushing one per start
 * and popping one per end, so a text event is judged by its innermost open element.
 * SharedStrings::Reader appends each finished string to one text and records its end offset.
 * SheetReader turns each cell into an XlsxCell and spends a shared XlsxBudget of cells and text.
 * The free functions escape, unescape and parse cell texts, references and numbers for both the
 * readers and the writer.
 */
#include "workbook/XlsxPartReaders.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace StandIn {
namespace {

// Parts may use a namespace prefix, so elements are matched by local name.
std::string_view Local(std::string_view name) {
    const size_t colon = name.find(':');
    // "x:row" gives "row"; a name without a colon is returned whole.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The attributes come as a null-terminated array of name, value pairs, so names sit at even
// places. The match is on the full name, prefix included, and null means absent.
const char* Attribute(const char** attributes, std::string_view name) {
    for (size_t i = 0; attributes[i]; i += 2)
        if (name == attributes[i]) return attributes[i + 1];
    return nullptr;
}

// The tags a reader tells apart; any other is kOther.
enum Tag : uint8_t { kOther, kRoot, kSheetData, kRow, kCell, kValue, kFormula, kInline, kRun, kText, kItem };

// Every element pushes one tag, so the back of the stack is the innermost open element; an empty
// stack, before the root, reads as kOther.
uint8_t Parent(const std::vector<uint8_t>& open) { return open.empty() ? uint8_t{kOther} : open.back(); }

bool IsHex4(std::string_view text, size_t at) {
    // True when `_xHHHH_` starts at `at`: seven bytes, four of them hex digits in either case. The
    // length check comes first, so a match near the end never reads past the text.
    if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_') return false;
    for (size_t i = at + 2; i < at + 6; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// The text of a number, a shared-string index, a boolean or an error is
// short: what is longer does not parse, and is not kept whole.
constexpr size_t kMaxValueText = 64;

bool IsNumericType(std::string_view type) {
    // Types whose value text is short: an absent type and "n" are numbers, "b" booleans, "s"
    // shared-string indexes and "e" errors.
    return type.empty() || type == "n" || type == "b" || type == "s" || type == "e";
}

}  // namespace

std::string EscapeCellText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Control bytes other than tab, newline and carriage return become `_xHHHH_`, so byte 0x01
        // gives "_x0001_". An underscore that begins such a pattern becomes "_x005F_", so
        // "_x0041_" is written "_x005F_x0041_" and reads back unchanged.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c == '_' && IsHex4(text, i))) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "_x%04X_", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string UnescapeCellText(std::string_view text) {
    // Text with no "_x" can hold no escape and is returned without a scan.
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHex4(text, i)) {
            unsigned value = 0;
            // IsHex4 has checked the four digits, so this parse consumes them all.
            std::from_chars(text.data() + i + 2, text.data() + i + 6, value, 16);
            // Only escapes below 0x80 are decoded, each into one ASCII byte; a higher one is kept
            // as its seven literal bytes. Tracing "_x005F_x0041_": the first escape gives '_', i
            // moves past its seven bytes, and the rest is copied, giving "_x0041_".
            if (value < 0x80) {
                out += static_cast<char>(value);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool ParseCellReference(std::string_view ref, int32_t& row, int32_t& column) {
    size_t i = 0;
    int64_t col = 0;
    while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) {
        // Letters read as base 26 with no zero digit, A being 1 and Z 26: "AB" gives 1 * 26 + 2 =
        // 28, so column 27. Lowercase counts as uppercase.
        col = col * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
        // Capped as it grows, so a long run of letters or digits cannot overflow.
        if (col > 1'000'000) return false;
        ++i;
    }
    // A reference needs both letters and digits, in that order.
    if (i == 0 || i == ref.size()) return false;
    int64_t r = 0;
    for (; i < ref.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(ref[i]))) return false;
        r = r * 10 + (ref[i] - '0');
        if (r > 100'000'000) return false;
    }
    // There is no row 0: "A0" is refused, while "A1" is row 0.
    if (r < 1) return false;
    row = static_cast<int32_t>(r - 1);
    column = static_cast<int32_t>(col - 1);
    return true;
}

std::string CellReference(int32_t row, int32_t column) {
    std::string letters;
    // The inverse of ParseCellReference. Column 27 starts as c = 28, giving 'B' from (28 - 1) % 26
    // = 1; then c = 27 / 26 = 1 gives 'A'. So row 11, column 27 is "AB12".
    for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

bool ParseCellNumber(std::string_view text, double& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars takes no leading '+', so one is dropped here after the whitespace is
    // trimmed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must parse, and the infinities and NaN that from_chars accepts are refused by
    // isfinite.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

// ---- Parts ------------------------------------------------------------------

bool ReadXmlPart(ZipReader& zip, size_t entry, const std::string& what, XmlStream::Handler& handler, std::string& bytes,
                 std::string& error) {
    // The buffer is cleared first, so a reused string holds only this part.
    bytes.clear();
    XmlStream stream(handler);
    std::string why;
    const bool read = zip.Read(
        entry,
        [&](std::string_view piece, std::string&) {
            bytes += piece;
            // Each piece is kept and fed to the stream as it arrives, and the stream's result is
            // passed back to the archive reader.
            return stream.Feed(piece, false);
        },
        why);
    // The last, empty feed marks the end of input so the stream can judge what is still pending.
    if (read && stream.Feed({}, true)) return true;
    // With no stream error the failure was the archive's own; a handler's error already names its
    // place and is kept; an XML error gets the part's name in front.
    error = stream.Error().empty() ? why : stream.StoppedByHandler() ? stream.Error() : what + ": " + stream.Error();
    return false;
}

bool ReadXmlText(std::string_view bytes, const std::string& what, XmlStream::Handler& handler, std::string& error) {
    XmlStream stream(handler);
    if (stream.Feed(bytes, true)) return true;
    // No archive here, so every failure is the stream's or its handler's.
    error = stream.StoppedByHandler() ? stream.Error() : what + ": " + stream.Error();
    return false;
}

bool PartNodeCounter::Start(std::string_view /*name*/, const char** attributes, std::string& error) {
    // One for the element plus one per attribute, so <c r="A1" s="2"> costs 3.
    size_t nodes = 1;
    for (size_t i = 0; attributes[i]; i += 2) ++nodes;
    // Refused before spending, so m_left never wraps below zero.
    if (nodes > m_left) {
        error = m_what + " holds more than " + std::to_string(m_max) + " elements and attributes";
        return false;
    }
    m_left -= nodes;
    return true;
}

bool XlsxBudget::SpendText(size_t bytes, std::string& error) {
    if (bytes > textLeft) {
        // The limit is stated in whole MiB: 67108864 bytes shifted down 20 bits gives 64.
        error = "its cells hold more than " + std::to_string(textLimit >> 20) + " MiB of text";
        return false;
    }
    textLeft -= bytes;
    return true;
}

// ---- Shared strings -----------------------------------------------------------

std::string_view SharedStrings::At(size_t index) const {
    // m_ends holds each string's end offset, so string i spans from the previous end to its own.
    // With "ab" and "c", m_text is "abc" and m_ends {2, 3}; At(1) starts at 2 and takes 1 byte.
    // The index must be below Count().
    const size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_text).substr(begin, m_ends[index] - begin);
}

const std::shared_ptr<const std::string>& SharedStrings::Shared(size_t index) {
    // Strings added since the last call widen the cache with empty pointers.
    if (m_shared.size() != m_ends.size()) m_shared.resize(m_ends.size());
    std::shared_ptr<const std::string>& shared = m_shared[index];
    // Made on first request only, so every cell naming one index shares one string.
    if (!shared) shared = std::make_shared<const std::string>(At(index));
    return shared;
}

bool SharedStrings::Reader::Start(std::string_view name, const char** /*attributes*/, std::string& error) {
    const std::string_view local = Local(name);
    uint8_t tag = kOther;
    // The first element must be the root sst; anything else fails the part.
    if (m_root) {
        m_root = false;
        if (local != "sst") {
            error = "malformed shared strings";
            return false;
        }
        tag = kRoot;
    } else if (Parent(m_open) == kRoot && local == "si") {
        // An item counts only directly under the root. The cap is checked here, before End stores
        // the item, so Count() never passes m_maxStrings.
        if (m_strings.Count() == m_maxStrings) {
            error = "shared string " + std::to_string(m_maxStrings) + ": the file holds more than " +
                    std::to_string(m_maxStrings) + " shared strings";
            return false;
        }
        m_item.clear();
        tag = kItem;
    } else if (Parent(m_open) == kItem) {
        // Inside an item only a direct t or an r run is taken; any other child, a phonetic run
        // among them, is kOther and its text is skipped.
        tag = local == "t" ? kText : local == "r" ? kRun : kOther;
    } else if (Parent(m_open) == kRun && local == "t") {
        tag = kText;  // a run's text; a phonetic run's is no part of the string
    }
    // A tag is pushed for every element, known or not, so End pops once per element.
    m_open.push_back(tag);
    return true;
}

bool SharedStrings::Reader::End(std::string_view /*name*/, std::string& /*error*/) {
    // The item is unescaped when it closes. Unescaping never lengthens text, so the bound Text
    // checked on the raw text still holds for what is stored.
    if (m_open.back() == kItem) {
        m_strings.m_text += UnescapeCellText(m_item);
        m_strings.m_ends.push_back(m_strings.m_text.size());
    }
    m_open.pop_back();
    return true;
}

bool SharedStrings::Reader::Text(std::string_view text, std::string& error) {
    // Only text whose innermost open element is a taken t counts.
    if (Parent(m_open) != kText) return true;
    // The bound covers the strings stored, the item so far and this piece together.
    if (m_strings.m_text.size() + m_item.size() + text.size() > m_maxText) {
        error = "shared string " + std::to_string(m_strings.Count()) + ": its shared strings hold more than " +
                std::to_string(m_maxText) + " bytes of text";
        return false;
    }
    m_item += text;
    return true;
}

// ---- Sheets -----------------------------------------------------------------

bool SheetReader::Start(std::string_view name, const char** attributes, std::string& error) {
    const std::string_view local = Local(name);
    const uint8_t parent = Parent(m_open);
    uint8_t tag = kOther;
    // The root decides the part's kind; in a part that is not a worksheet every later element
    // stays kOther and is only counted.
    if (m_open.empty()) {
        m_isWorksheet = local == "worksheet";
        tag = kRoot;
    } else if (!m_isWorksheet) {
        tag = kOther;  // a chart sheet, or another kind: listed, never rewritten
    } else if (parent == kRoot && local == "sheetData") {
        tag = kSheetData;
    } else if (parent == kSheetData && local == "row") {
        tag = kRow;
        const char* r = Attribute(attributes, "r");
        // A row without r follows the previous one; the first defaults to row 0.
        m_row = m_nextRow;
        if (r) {
            const std::string_view text = r;
            int64_t value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            // r must be a whole decimal number from 1 to 1048576. It is kept zero-based, so r="3"
            // is row 2.
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 || value > 1'048'576) {
                error = "the row number \"" + std::string(text.substr(0, 40)) + "\"" + m_of + " does not parse";
                return false;
            }
            m_row = static_cast<int32_t>(value - 1);
        }
        // A later row without r follows this one, and its cells start again at column 0.
        m_nextRow = m_row + 1;
        m_nextColumn = 0;
        // Rows past the host's range are not read.
        m_rowRead = m_row <= XlsxSheet::kMaxIndex;
    } else if (parent == kRow && local == "c" && m_rowRead) {
        tag = kCell;
        if (!StartCell(attributes, error)) return false;
    } else if (parent == kCell) {
        // Each child kind is only flagged here; its text comes through Text, and the value is
        // judged when the cell ends.
        if (local == "v") {
            tag = kValue;
            m_hasValue = true;
        } else if (local == "f") {
            tag = kFormula;
            m_hasFormula = true;
        } else if (local == "is") {
            tag = kInline;
            m_hasInline = true;
        }
    } else if (parent == kInline || parent == kRun) {
        // Under an inline string or a run, t carries the text. A run is only taken directly under
        // is, so a nested r is kOther.
        tag = local == "t" ? kText : parent == kInline && local == "r" ? kRun : kOther;
    }
    if (tag == kCell) m_inCell = true;
    // Rows are never counted, nor is anything from a cell's start to its end, since m_inCell is
    // already set for the cell itself. Everything else spends the node bound, including the cells
    // of rows past the range, which fall to kOther.
    if (tag != kRow && !m_inCell) {
        size_t nodes = 1;
        for (size_t i = 0; attributes[i]; i += 2) ++nodes;
        if (nodes > m_nodesLeft) {
            error = m_what + " holds more than " + std::to_string(m_maxNodes) +
                    " elements and attributes besides its rows and cells";
            return false;
        }
        m_nodesLeft -= nodes;
    }
    m_open.push_back(tag);
    return true;
}

bool SheetReader::End(std::string_view /*name*/, std::string& error) {
    // A cell is finished at its end tag, once its flags and text are complete.
    const uint8_t tag = m_open.back();
    m_open.pop_back();
    if (tag != kCell) return true;
    m_inCell = false;
    return EndCell(error);
}

bool SheetReader::Text(std::string_view text, std::string& error) {
    const uint8_t tag = Parent(m_open);
    // Only value text and inline-string text are kept.
    if (tag != kValue && tag != kText) return true;
    // Short types keep at most 65 bytes and spend no text budget. With 60 bytes kept and a 10-byte
    // piece, substr takes 65 - 60 = 5; once 65 are kept it takes none.
    if (IsNumericType(m_type)) {
        // Kept short: one past the bound marks it as not parsing.
        m_text += text.substr(0, kMaxValueText + 1 - std::min(m_text.size(), kMaxValueText + 1));
        return true;
    }
    // Other texts spend the shared text budget as they arrive, before being kept.
    if (!m_budget.SpendText(text.size(), error)) return false;
    m_text += text;
    return true;
}

bool SheetReader::StartCell(const char** attributes, std::string& error) {
    int32_t cellRow = m_row;
    // Without r a cell follows the previous one in its row.
    m_column = m_nextColumn;
    // An r that names another row, such as A5 inside row 3, is refused as not parsing.
    if (const char* r = Attribute(attributes, "r");
        r && (!ParseCellReference(r, cellRow, m_column) || cellRow != m_row)) {
        error = "the cell reference \"" + std::string(r).substr(0, 40) + "\" in row " + std::to_string(m_row + 1) +
                m_of + " does not parse";
        return false;
    }
    m_nextColumn = m_column + 1;
    const char* style = Attribute(attributes, "s");
    m_style = 0;
    // A style that does not parse leaves m_style at 0, since from_chars writes nothing on failure.
    if (style) std::from_chars(style, style + std::char_traits<char>::length(style), m_style);
    const char* type = Attribute(attributes, "t");
    m_type = type ? type : "";
    // The flags and text are reset for each cell, so nothing carries over from the one before.
    m_hasValue = m_hasFormula = m_hasInline = false;
    m_text.clear();
    // The accepted types are the short ones, str, inlineStr and d; any other type fails the read.
    if (!IsNumericType(m_type) && m_type != "str" && m_type != "inlineStr" && m_type != "d") {
        error =
            "cell " + CellReference(m_row, m_column) + m_of + ": unknown cell type \"" + m_type.substr(0, 40) + "\"";
        return false;
    }
    return true;
}

// A shared-string cell: the index of its string.
bool SheetReader::SharedValue(XlsxCell& cell, std::string& error) {
    // The index comes from the value text: an s cell with no <v>, or one that is not a whole
    // number, is refused.
    const auto result = std::from_chars(m_text.data(), m_text.data() + m_text.size(), m_sharedIndex);
    if (!m_hasValue || result.ec != std::errc() || result.ptr != m_text.data() + m_text.size()) {
        error = "the shared-string index \"" + m_text.substr(0, kMaxValueText) + "\" is not a number";
        return false;
    }
    const size_t count = m_strings ? m_strings->Count() : 0;
    // m_hasStrings is false when the package has no shared-strings part, so any s cell is then
    // refused.
    if (!m_hasStrings || m_sharedIndex >= count) {
        error = "shared string " + m_text + " is not in the file (it has " + std::to_string(count) + ")";
        return false;
    }
    cell.kind = XlsxCell::Kind::kText;
    // The counting pass, with m_sheet null, checks the index but builds no string.
    if (m_sheet) cell.text = m_strings->Shared(m_sharedIndex);
    return true;
}

// The cell's value by its type. A cell that should hold a value and holds
// none it can show (an error, a formula without its result, an empty value)
// is kept as an error, so that no reader takes it for an empty cell.
bool SheetReader::CellValue(XlsxCell& cell, std::string& error) {
    // At most 64 bytes of the value go into messages and error texts.
    const std::string shown = m_text.substr(0, kMaxValueText);
    if (m_type == "s") {
        if (!SharedValue(cell, error)) return false;
    } else if (m_type == "inlineStr") {
        // An inlineStr cell without <is> leaves the cell as it was made.
        if (m_hasInline) cell.SetText(UnescapeCellText(m_text));
    } else if (m_type == "str" || m_type == "d" || m_type == "e") {
        // str and d keep their text only with a value or formula, while e always keeps its short
        // text. For example, <c t="str"><f>A1</f></c> has a formula and no value, so it becomes an
        // error with empty text.
        if (m_hasValue || m_hasFormula || m_type == "e") {
            cell.SetText(UnescapeCellText(m_type == "e" ? shown : m_text));
            if (m_type == "e" || !m_hasValue) cell.kind = XlsxCell::Kind::kError;
        }
    } else if (m_type == "b") {
        // Only "1" and "0" are booleans. Other non-empty text fails, and an empty <v> or a formula
        // alone makes an error.
        if (m_text == "1" || m_text == "0") {
            cell.kind = XlsxCell::Kind::kBoolean;
            cell.number = m_text == "1" ? 1 : 0;
        } else if (!m_text.empty()) {
            error = "the boolean \"" + shown + "\" does not parse";
            return false;
        } else if (m_hasValue || m_hasFormula) {
            cell.kind = XlsxCell::Kind::kError;
        }
    } else if (!m_text.empty()) {
        // The type is absent or "n": the text goes through ParseCellNumber, so " +2.5 " gives 2.5.
        if (!ParseCellNumber(m_text, cell.number)) {
            error = "the number \"" + shown + "\" does not parse";
            return false;
        }
        cell.kind = XlsxCell::Kind::kNumber;
    } else if (m_hasValue || m_hasFormula) {
        cell.kind = XlsxCell::Kind::kError;
    }
    return true;
}

bool SheetReader::EndCell(std::string& error) {
    // Cells past the host's columns are dropped silently; any text they carried was already spent.
    if (m_column > XlsxSheet::kMaxIndex) return true;  // past the host's range
    XlsxCell cell;
    cell.style = m_style;
    if (!CellValue(cell, error)) {
        error = "cell " + CellReference(m_row, m_column) + m_of + ": " + error;
        return false;
    }
    // A shared string's text counts for every cell that shows it; other
    // texts were counted as they came.
    if (m_type == "s" && !m_budget.SpendText(m_strings->At(m_sharedIndex).size(), error)) return false;
    // An empty cell with no style is neither stored nor counted.
    if (cell.kind == XlsxCell::Kind::kEmpty && cell.style == 0) return true;
    // This cell bound is shared by every sheet of the reading.
    if (m_budget.cellsLeft == 0) {
        error = "cell " + CellReference(m_row, m_column) + m_of + ": its sheets hold more than " +
                std::to_string(m_budget.cellLimit) + " cells";
        return false;
    }
    --m_budget.cellsLeft;
    // Only the building pass stores the cell; the counting pass spends the same budget the same
    // way.
    if (m_sheet) m_sheet->At(m_row, m_column) = std::move(cell);
    return true;
}

}  // namespace StandIn
