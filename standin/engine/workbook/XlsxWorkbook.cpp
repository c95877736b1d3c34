#include "workbook/XlsxWorkbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

namespace StandIn {
namespace {

constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kWorksheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kStylesContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* kContentTypes = "[Content_Types].xml";

// ---- XML helpers: parts may use a namespace prefix, so elements are matched
// by their local name and new ones take their parent's prefix.

std::string_view LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string PrefixOf(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

pugi::xml_node Child(const pugi::xml_node& parent, std::string_view local) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child) == local) return child;
    return {};
}

pugi::xml_node AppendChild(pugi::xml_node parent, std::string_view local) {
    return parent.append_child((PrefixOf(parent) + std::string(local)).c_str());
}

// An attribute by local name ("r:id" is found as "id" in any prefix).
pugi::xml_attribute AttributeByLocal(const pugi::xml_node& node, std::string_view local, bool prefixedOnly) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        const size_t colon = name.find(':');
        if (colon == std::string_view::npos) {
            if (!prefixedOnly && name == local) return a;
        } else if (name.substr(colon + 1) == local) {
            return a;
        }
    }
    return {};
}

bool ParseXml(pugi::xml_document& document, std::string_view xml) {
    return document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto) &&
           document.document_element();
}

std::string ToXml(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// ---- Texts: XML 1.0 cannot carry most control characters, so spreadsheets
// write them as _xHHHH_ (and a literal "_x" that would read as one escapes
// its underscore the same way).

bool IsHex4(std::string_view text, size_t at) {
    if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_') return false;
    for (size_t i = at + 2; i < at + 6; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

std::string EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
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

std::string UnescapeText(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHex4(text, i)) {
            unsigned value = 0;
            std::from_chars(text.data() + i + 2, text.data() + i + 6, value, 16);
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

// The text of a string item: its own <t>, or the runs' <t> joined; phonetic
// runs are not part of the text.
std::string ItemText(const pugi::xml_node& item) {
    std::string text;
    for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling()) {
        const std::string_view local = LocalName(child);
        if (local == "t") text += child.text().get();
        if (local == "r") text += Child(child, "t").text().get();
    }
    return UnescapeText(text);
}

// ---- Cell references.

// "AB12" -> row 11, column 27; false for anything else.
bool ParseReference(std::string_view ref, int32_t& row, int32_t& column) {
    size_t i = 0;
    int64_t col = 0;
    while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) {
        col = col * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
        if (col > 1'000'000) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    int64_t r = 0;
    for (; i < ref.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(ref[i]))) return false;
        r = r * 10 + (ref[i] - '0');
        if (r > 100'000'000) return false;
    }
    if (r < 1) return false;
    row = static_cast<int32_t>(r - 1);
    column = static_cast<int32_t>(col - 1);
    return true;
}

std::string Reference(int32_t row, int32_t column) {
    std::string letters;
    for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

std::string NumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ParseNumber(std::string_view text, double& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

std::optional<uint32_t> ParseRgb(std::string_view hex) {
    if (hex.size() == 8) hex.remove_prefix(2);  // ARGB
    if (hex.size() != 6) return std::nullopt;
    uint32_t value = 0;
    const auto result = std::from_chars(hex.data(), hex.data() + 6, value, 16);
    if (result.ec != std::errc() || result.ptr != hex.data() + 6) return std::nullopt;
    return value;
}

std::string RgbText(uint32_t rgb) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "FF%06X", rgb & 0xFFFFFFu);
    return buffer;
}

// ---- Package paths.

std::string FolderOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string RelsOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    return folder + "_rels/" + part.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

// A relationship target resolved against the folder of its source part;
// "." and ".." are folded, and a target climbing above the root resolves to
// nothing.
std::string ResolveTarget(const std::string& sourceFolder, std::string_view target) {
    std::string joined =
        !target.empty() && target.front() == '/' ? std::string(target.substr(1)) : sourceFolder + std::string(target);
    std::vector<std::string> parts;
    std::string piece;
    std::istringstream in(joined);
    while (std::getline(in, piece, '/')) {
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            if (parts.empty()) return {};
            parts.pop_back();
        } else {
            parts.push_back(piece);
        }
    }
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

std::string RelativeTarget(const std::string& sourceFolder, const std::string& part) {
    return part.rfind(sourceFolder, 0) == 0 ? part.substr(sourceFolder.size()) : "/" + part;
}

ZipEntry* FindPart(std::vector<ZipEntry>& parts, std::string_view name) {
    for (ZipEntry& entry : parts)
        if (entry.name == name) return &entry;
    return nullptr;
}

const char* kNewContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "</Types>";
const char* kNewRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const char* kNewWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets/></workbook>";
const char* kNewWorkbookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";
const char* kNewStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

void SetCount(pugi::xml_node list) {
    size_t count = 0;
    for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++count;
    pugi::xml_attribute attribute = list.attribute("count");
    if (!attribute) attribute = list.append_attribute("count");
    attribute.set_value(static_cast<unsigned long long>(count));
}

}  // namespace

// ---- Styles ----------------------------------------------------------------

XlsxStyles::XlsxStyles() { Load(kNewStyles); }

bool XlsxStyles::Load(std::string_view xml) {
    pugi::xml_document document;
    if (!ParseXml(document, xml) || LocalName(document.document_element()) != "styleSheet") return false;
    m_document.reset(document);
    m_made.clear();
    Index();
    return true;
}

std::string XlsxStyles::Save() const { return ToXml(m_document); }

void XlsxStyles::Index() {
    m_fillColors.clear();
    m_fillOfFormat.clear();
    m_fillOfColor.clear();
    const pugi::xml_node root = m_document.document_element();
    for (pugi::xml_node fill = Child(root, "fills").first_child(); fill; fill = fill.next_sibling()) {
        if (fill.type() != pugi::node_element) continue;
        const pugi::xml_node pattern = Child(fill, "patternFill");
        std::optional<uint32_t> color;
        if (std::string_view(pattern.attribute("patternType").value()) == "solid")
            color = ParseRgb(Child(pattern, "fgColor").attribute("rgb").value());
        if (color && !m_fillOfColor.count(*color)) m_fillOfColor[*color] = static_cast<uint32_t>(m_fillColors.size());
        m_fillColors.push_back(color);
    }
    for (pugi::xml_node xf = Child(root, "cellXfs").first_child(); xf; xf = xf.next_sibling())
        if (xf.type() == pugi::node_element) m_fillOfFormat.push_back(xf.attribute("fillId").as_uint(0));
}

std::optional<uint32_t> XlsxStyles::FillColor(uint32_t style) const {
    if (style >= m_fillOfFormat.size()) return std::nullopt;
    const uint32_t fill = m_fillOfFormat[style];
    return fill < m_fillColors.size() ? m_fillColors[fill] : std::nullopt;
}

uint32_t XlsxStyles::WithFill(uint32_t base, std::optional<uint32_t> rgb) {
    const auto key = std::make_pair(base, rgb ? static_cast<int64_t>(*rgb) : int64_t{-1});
    if (const auto made = m_made.find(key); made != m_made.end()) return made->second;
    pugi::xml_node root = m_document.document_element();
    pugi::xml_node fills = Child(root, "fills");
    pugi::xml_node formats = Child(root, "cellXfs");
    if (!fills) fills = root.prepend_child((PrefixOf(root) + "fills").c_str());
    if (!formats) formats = root.append_child((PrefixOf(root) + "cellXfs").c_str());

    uint32_t fillId = 0;
    if (rgb) {
        if (const auto known = m_fillOfColor.find(*rgb); known != m_fillOfColor.end()) {
            fillId = known->second;
        } else {
            pugi::xml_node pattern = AppendChild(AppendChild(fills, "fill"), "patternFill");
            pattern.append_attribute("patternType") = "solid";
            AppendChild(pattern, "fgColor").append_attribute("rgb") = RgbText(*rgb).c_str();
            AppendChild(pattern, "bgColor").append_attribute("indexed") = 64;
            SetCount(fills);
            fillId = static_cast<uint32_t>(m_fillColors.size());
            m_fillColors.push_back(rgb);
            m_fillOfColor[*rgb] = fillId;
        }
    }
    pugi::xml_node baseFormat;
    uint32_t index = 0;
    for (pugi::xml_node xf = formats.first_child(); xf; xf = xf.next_sibling()) {
        if (xf.type() != pugi::node_element) continue;
        if (index++ == base) {
            baseFormat = xf;
            break;
        }
    }
    pugi::xml_node format = baseFormat ? formats.append_copy(baseFormat) : AppendChild(formats, "xf");
    for (const char* name : {"fillId", "applyFill"})
        if (!format.attribute(name)) format.append_attribute(name);
    format.attribute("fillId") = fillId;
    format.attribute("applyFill") = 1;
    SetCount(formats);
    const auto made = static_cast<uint32_t>(m_fillOfFormat.size());
    m_fillOfFormat.push_back(fillId);
    m_made[key] = made;
    return made;
}

// ---- Sheets ----------------------------------------------------------------

const XlsxCell* XlsxSheet::Find(int32_t row, int32_t column) const {
    const auto r = m_rows.find(row);
    if (r == m_rows.end()) return nullptr;
    const auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : &c->second;
}

XlsxCell& XlsxSheet::At(int32_t row, int32_t column) { return m_rows[row][column]; }

void XlsxSheet::Size(int32_t& rows, int32_t& columns) const {
    rows = m_rows.empty() ? 0 : m_rows.rbegin()->first + 1;
    columns = 0;
    for (const auto& [row, cells] : m_rows)
        if (!cells.empty()) columns = std::max(columns, cells.rbegin()->first + 1);
}

// ---- Workbook --------------------------------------------------------------

XlsxWorkbook::XlsxWorkbook() {
    m_parts = {{kContentTypes, kNewContentTypes},
               {"_rels/.rels", kNewRootRels},
               {"xl/workbook.xml", kNewWorkbook},
               {"xl/_rels/workbook.xml.rels", kNewWorkbookRels}};
}

bool XlsxWorkbook::IsValidSheetName(std::string_view name) {
    if (name.empty() || name.front() == '\'' || name.back() == '\'') return false;
    if (name.find_first_of(":\\/?*[]") != std::string_view::npos) return false;
    size_t characters = 0;  // UTF-8: count lead bytes only
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters <= 31;
}

XlsxSheet* XlsxWorkbook::FindSheet(std::string_view name) {
    const auto same = [name](const std::string& other) {
        return other.size() == name.size() && std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& sheet : m_sheets)
        if (same(sheet->name)) return sheet.get();
    return nullptr;
}

XlsxSheet* XlsxWorkbook::AddSheet(std::string_view name) {
    if (!IsValidSheetName(name) || FindSheet(name)) return nullptr;
    auto sheet = std::make_unique<XlsxSheet>();
    sheet->name = std::string(name);
    sheet->changed = true;
    m_sheets.push_back(std::move(sheet));
    m_sheetsChanged = true;
    return m_sheets.back().get();
}

bool XlsxWorkbook::DeleteSheet(std::string_view name) {
    XlsxSheet* sheet = FindSheet(name);
    if (!sheet) return false;
    const auto at = std::find_if(m_sheets.begin(), m_sheets.end(), [sheet](const auto& s) { return s.get() == sheet; });
    m_deleted.push_back(std::move(*at));
    m_sheets.erase(at);
    m_sheetsChanged = true;
    return true;
}

namespace {

// The main part, as the package's relationships name it.
std::string WorkbookPartOf(std::vector<ZipEntry>& parts) {
    std::string workbookPart = "xl/workbook.xml";
    const ZipEntry* rootRels = FindPart(parts, "_rels/.rels");
    pugi::xml_document rels;
    if (!rootRels || !ParseXml(rels, rootRels->bytes)) return workbookPart;
    for (pugi::xml_node rel = rels.document_element().first_child(); rel; rel = rel.next_sibling())
        if (std::string_view(rel.attribute("Type").value()).ends_with("/officeDocument"))
            workbookPart = ResolveTarget("", rel.attribute("Target").value());
    return workbookPart;
}

struct WorkbookLinks {
    std::map<std::string, std::string> targets;  // relationship id -> part
    std::string styles;
    std::string strings;
};

WorkbookLinks LinksOf(std::vector<ZipEntry>& parts, const std::string& workbookPart) {
    WorkbookLinks links;
    const ZipEntry* entry = FindPart(parts, RelsOf(workbookPart));
    pugi::xml_document rels;
    if (!entry || !ParseXml(rels, entry->bytes)) return links;
    const std::string folder = FolderOf(workbookPart);
    for (pugi::xml_node rel = rels.document_element().first_child(); rel; rel = rel.next_sibling()) {
        const std::string target = ResolveTarget(folder, rel.attribute("Target").value());
        const std::string_view type = rel.attribute("Type").value();
        links.targets[rel.attribute("Id").value()] = target;
        if (type.ends_with("/styles")) links.styles = target;
        if (type.ends_with("/sharedStrings")) links.strings = target;
    }
    return links;
}

using SharedText = std::shared_ptr<const std::string>;

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80;  // bounds of the second byte
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// The shared strings, each kept once; false for a part that is not a
// string table or holds text that is not UTF-8.
bool SharedStrings(std::vector<ZipEntry>& parts, const std::string& part, std::vector<SharedText>& strings,
                   std::string& error) {
    const ZipEntry* entry = part.empty() ? nullptr : FindPart(parts, part);
    if (!entry) return true;
    pugi::xml_document sst;
    if (!ParseXml(sst, entry->bytes) || LocalName(sst.document_element()) != "sst") {
        error = "malformed shared strings";
        return false;
    }
    for (pugi::xml_node item = sst.document_element().first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element || LocalName(item) != "si") continue;
        std::string text = ItemText(item);
        if (!IsUtf8(text)) {
            error = "shared string " + std::to_string(strings.size()) + " is not UTF-8 text";
            return false;
        }
        strings.push_back(std::make_shared<const std::string>(std::move(text)));
    }
    return true;
}

// The row's number from its "r", else the one after the last; false for a
// number that does not parse or lies out of the format's range.
bool RowIndexOf(const pugi::xml_node& row, int32_t next, int32_t& index) {
    index = next;
    const pugi::xml_attribute r = row.attribute("r");
    if (!r) return true;
    const std::string_view text = r.value();
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 || value > 1'048'576)
        return false;
    index = static_cast<int32_t>(value - 1);
    return true;
}

}  // namespace

struct XlsxWorkbook::ReadState {
    std::vector<SharedText> strings;
    bool hasStrings = false;  // the workbook has a shared-strings part
    size_t textLeft = 0;      // of the limit on cell text
    size_t textLimit = 0;

    // Takes the cell's text from what the limit has left.
    bool Spend(size_t bytes, std::string& error) {
        if (bytes > textLeft) {
            error = "its cells hold more than " + std::to_string(textLimit >> 20) + " MiB of text";
            return false;
        }
        textLeft -= bytes;
        return true;
    }

    // The cell's value by its type; empty for a cell without one. False,
    // with `error` naming the cell, for a value that does not parse, text
    // that is not UTF-8, or text past the limit.
    bool ReadCell(const pugi::xml_node& c, const std::string& where, XlsxCell& cell, std::string& error) {
        cell.style = c.attribute("s").as_uint(0);
        const std::string_view type = c.attribute("t").value();
        const pugi::xml_node v = Child(c, "v");
        if (type == "s") {
            const std::string_view text = v.text().get();
            size_t index = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
            if (!v || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
                error = where + ": the shared-string index \"" + std::string(text) + "\" is not a number";
                return false;
            }
            if (!hasStrings || index >= strings.size()) {
                error = where + ": shared string " + std::string(text) + " is not in the file (it has " +
                        std::to_string(strings.size()) + ")";
                return false;
            }
            cell.kind = XlsxCell::Kind::kText;
            cell.text = strings[index];
            return Spend(cell.text->size(), error);
        }
        std::string text;
        if (type == "inlineStr") {
            const pugi::xml_node is = Child(c, "is");
            if (!is) return true;
            text = ItemText(is);
        } else if (type == "str" || type == "e" || type == "d") {
            if (!v) return true;
            text = UnescapeText(v.text().get());
        } else if (type.empty() || type == "n" || type == "b") {
            // A formula's cell may come without its value, or with an empty one.
            if (!v || *v.text().get() == '\0') return true;
            if (!ParseNumber(v.text().get(), cell.number)) {
                error = where + ": the number \"" + std::string(v.text().get()).substr(0, 40) + "\" does not parse";
                return false;
            }
            cell.kind = XlsxCell::Kind::kNumber;
            return true;
        } else {
            error = where + ": unknown cell type \"" + std::string(type).substr(0, 40) + "\"";
            return false;
        }
        if (!IsUtf8(text)) {
            error = where + ": its text is not UTF-8";
            return false;
        }
        if (!Spend(text.size(), error)) return false;
        cell.SetText(std::move(text));
        return true;
    }
};

bool XlsxWorkbook::Load(std::string_view fileBytes, std::string& error, const XlsxLimits& limits) {
    std::vector<ZipEntry> parts;
    if (!ReadZipArchive(fileBytes, parts, error)) return false;
    const std::string workbookPart = WorkbookPartOf(parts);
    const ZipEntry* workbookEntry = FindPart(parts, workbookPart);
    pugi::xml_document workbook;
    if (!workbookEntry || !ParseXml(workbook, workbookEntry->bytes) ||
        LocalName(workbook.document_element()) != "workbook") {
        error = "no workbook part";
        return false;
    }
    const WorkbookLinks links = LinksOf(parts, workbookPart);
    ReadState state;
    state.textLeft = state.textLimit = limits.maxCellText;
    state.hasStrings = !links.strings.empty() && FindPart(parts, links.strings);
    if (!SharedStrings(parts, links.strings, state.strings, error)) return false;
    XlsxStyles styles;
    const ZipEntry* stylesEntry = links.styles.empty() ? nullptr : FindPart(parts, links.styles);
    if (stylesEntry && !styles.Load(stylesEntry->bytes)) {
        error = "malformed styles";
        return false;
    }

    std::vector<std::unique_ptr<XlsxSheet>> sheets;
    std::set<std::string> sheetParts;
    for (pugi::xml_node node = Child(Child(workbook.document_element(), "sheets"), "sheet"); node;
         node = node.next_sibling()) {
        if (node.type() != pugi::node_element || LocalName(node) != "sheet") continue;
        if (sheets.size() == limits.maxSheets) {
            error = "it has more than " + std::to_string(limits.maxSheets) + " sheets";
            return false;
        }
        auto sheet = std::make_unique<XlsxSheet>();
        sheet->name = node.attribute("name").value();
        if (!IsUtf8(sheet->name)) {
            error = "the name of sheet " + std::to_string(sheets.size() + 1) + " is not UTF-8 text";
            return false;
        }
        const auto target = links.targets.find(AttributeByLocal(node, "id", true).value());
        const ZipEntry* entry = target == links.targets.end() ? nullptr : FindPart(parts, target->second);
        if (!entry) {
            error = "missing part of sheet " + sheet->name;
            return false;
        }
        // Each sheet has a part of its own: a part listed again would be
        // read, and kept, once more for every listing.
        if (!sheetParts.insert(target->second).second) {
            error = "sheet " + sheet->name + " names the part of another sheet";
            return false;
        }
        sheet->part = target->second;
        sheet->original = entry->bytes;
        if (!ReadSheet(*sheet, entry->bytes, state, error)) return false;
        sheets.push_back(std::move(sheet));
    }

    m_parts = std::move(parts);
    // Sheets handed out before stay alive, standing for nothing saved.
    for (auto* list : {&m_sheets, &m_deleted})
        for (auto& old : *list) m_retired.push_back(std::move(old));
    m_sheets = std::move(sheets);
    m_deleted.clear();
    m_styles = std::move(styles);
    m_stylesPart = links.styles;
    m_workbookPart = workbookPart;
    m_sheetsChanged = false;
    return true;
}

bool XlsxWorkbook::ReadSheet(XlsxSheet& sheet, std::string_view xml, ReadState& state, std::string& error) {
    pugi::xml_document document;
    if (!ParseXml(document, xml)) {
        error = "malformed sheet " + sheet.name;
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (LocalName(root) != "worksheet") {
        sheet.writable = false;  // a chart sheet, or another kind: listed, never rewritten
        return true;
    }
    const std::string of = " of sheet " + sheet.name;
    int32_t nextRow = 0;
    for (pugi::xml_node row = Child(Child(root, "sheetData"), "row"); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element || LocalName(row) != "row") continue;
        int32_t rowIndex = 0;
        if (!RowIndexOf(row, nextRow, rowIndex)) {
            error = "the row number \"" + std::string(row.attribute("r").value()).substr(0, 40) + "\"" + of +
                    " does not parse";
            return false;
        }
        nextRow = rowIndex + 1;
        // Rows and columns past the host's range are not read.
        if (rowIndex > XlsxSheet::kMaxIndex) continue;
        int32_t nextColumn = 0;
        for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || LocalName(c) != "c") continue;
            int32_t cellRow = rowIndex, column = nextColumn;
            const pugi::xml_attribute r = c.attribute("r");
            if (r && (!ParseReference(r.value(), cellRow, column) || cellRow != rowIndex)) {
                error = "the cell reference \"" + std::string(r.value()).substr(0, 40) + "\" in row " +
                        std::to_string(rowIndex + 1) + of + " does not parse";
                return false;
            }
            nextColumn = column + 1;
            if (column > XlsxSheet::kMaxIndex) continue;
            XlsxCell cell;
            if (!state.ReadCell(c, "cell " + Reference(rowIndex, column) + of, cell, error)) return false;
            if (cell.kind != XlsxCell::Kind::kEmpty || cell.style != 0) sheet.At(rowIndex, column) = std::move(cell);
        }
    }
    return true;
}

std::string XlsxWorkbook::WriteSheet(const XlsxSheet& sheet) const {
    pugi::xml_document document;
    pugi::xml_node root;
    pugi::xml_node data;
    if (!sheet.original.empty() && ParseXml(document, sheet.original) &&
        LocalName(document.document_element()) == "worksheet") {
        root = document.document_element();
        // Only the cells are rewritten: the sheet's other settings stay. The
        // stated used range and formulas of the old cells no longer hold.
        if (const pugi::xml_node dimension = Child(root, "dimension")) root.remove_child(dimension);
        const pugi::xml_node old = Child(root, "sheetData");
        data = old ? root.insert_child_before((PrefixOf(root) + "sheetData").c_str(), old)
                   : AppendChild(root, "sheetData");
        if (old) root.remove_child(old);
    } else {
        document.reset();
        pugi::xml_node declaration = document.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        declaration.append_attribute("standalone") = "yes";
        root = document.append_child("worksheet");
        root.append_attribute("xmlns") = kMainNs;
        root.append_attribute("xmlns:r") = kRelNs;
        data = root.append_child("sheetData");
    }
    for (const auto& [rowIndex, cells] : sheet.Rows()) {
        if (cells.empty()) continue;
        pugi::xml_node row = AppendChild(data, "row");
        row.append_attribute("r") = rowIndex + 1;
        for (const auto& [column, cell] : cells) {
            pugi::xml_node c = AppendChild(row, "c");
            c.append_attribute("r") = Reference(rowIndex, column).c_str();
            if (cell.style != 0) c.append_attribute("s") = cell.style;
            if (cell.kind == XlsxCell::Kind::kNumber) {
                AppendChild(c, "v").text() = NumberText(cell.number).c_str();
            } else if (cell.kind == XlsxCell::Kind::kText) {
                c.append_attribute("t") = "inlineStr";
                pugi::xml_node t = AppendChild(AppendChild(c, "is"), "t");
                t.append_attribute("xml:space") = "preserve";
                t.text() = EscapeText(cell.Text()).c_str();
            }
        }
    }
    return ToXml(document);
}

namespace {

// The package parts that name the sheets, changed together when the sheet
// list changes.
class PackageEdit {
public:
    PackageEdit(std::vector<ZipEntry>& parts, const std::string& workbookPart)
        : m_parts(parts), m_folder(FolderOf(workbookPart)) {}

    bool Load(const std::string& workbookPart) {
        const std::string relsName = RelsOf(workbookPart);
        if (!FindPart(m_parts, relsName)) m_parts.push_back({relsName, kNewWorkbookRels});
        if (!FindPart(m_parts, kContentTypes)) m_parts.push_back({kContentTypes, kNewContentTypes});
        const ZipEntry* workbook = FindPart(m_parts, workbookPart);
        if (!workbook || !ParseXml(m_workbook, workbook->bytes) ||
            !ParseXml(m_rels, FindPart(m_parts, relsName)->bytes) ||
            !ParseXml(m_types, FindPart(m_parts, kContentTypes)->bytes))
            return false;
        for (pugi::xml_node rel = Rels().first_child(); rel; rel = rel.next_sibling())
            m_usedIds.insert(rel.attribute("Id").value());
        for (const ZipEntry& entry : m_parts) m_usedParts.insert(entry.name);
        return true;
    }

    // Drops the relationships of parts that go; the ids they had.
    std::set<std::string> RemoveRelationships(std::set<std::string>& removed) {
        std::set<std::string> ids;
        for (pugi::xml_node rel = Rels().first_child(); rel;) {
            const pugi::xml_node next = rel.next_sibling();
            const std::string target = ResolveTarget(m_folder, rel.attribute("Target").value());
            // The calculation chain names cells that may no longer hold formulas.
            if (std::string_view(rel.attribute("Type").value()).ends_with("/calcChain")) removed.insert(target);
            if (removed.count(target)) {
                ids.insert(rel.attribute("Id").value());
                Rels().remove_child(rel);
            }
            rel = next;
        }
        return ids;
    }

    // Drops the sheets of those relationships from the list, with names local
    // to them; other local names follow their sheets' new places.
    void RemoveSheets(const std::set<std::string>& ids) {
        pugi::xml_node sheets = SheetList();
        std::vector<int> newPosition;
        int position = 0;
        for (pugi::xml_node node = sheets.first_child(); node;) {
            const pugi::xml_node next = node.next_sibling();
            if (node.type() == pugi::node_element) {
                m_maxSheetId = std::max(m_maxSheetId, node.attribute("sheetId").as_uint(0));
                const bool gone = ids.count(AttributeByLocal(node, "id", true).value()) != 0;
                newPosition.push_back(gone ? -1 : position++);
                if (gone) sheets.remove_child(node);
            }
            node = next;
        }
        RenumberLocalNames(newPosition);
        if (pugi::xml_node views = Child(Workbook(), "bookViews"))
            for (pugi::xml_node view = views.first_child(); view; view = view.next_sibling()) {
                view.remove_attribute("activeTab");
                view.remove_attribute("firstSheet");
            }
    }

    // A new part in the workbook's folder: the stem with the first free
    // number, or with none where `plainFirst` and that name is free (some
    // readers look for the styles under their usual name only).
    std::string NewPart(const std::string& stem, bool plainFirst = false) {
        if (std::string plain = m_folder + stem + ".xml"; plainFirst && m_usedParts.insert(plain).second) return plain;
        for (int n = 1;; ++n) {
            std::string part = m_folder + stem + std::to_string(n) + ".xml";
            if (m_usedParts.insert(part).second) return part;
        }
    }

    void AddSheet(const std::string& name, const std::string& part) {
        const std::string id = AddRelationship(part, kWorksheetType);
        pugi::xml_node node = AppendChild(SheetList(), "sheet");
        node.append_attribute("name") = name.c_str();
        node.append_attribute("sheetId") = ++m_maxSheetId;
        node.append_attribute((RelationshipPrefix() + "id").c_str()) = id.c_str();
        AddOverride(part, kWorksheetContent);
    }

    void AddStyles(const std::string& part) {
        AddRelationship(part, kStylesType);
        AddOverride(part, kStylesContent);
    }

    void RemoveOverrides(const std::set<std::string>& removed) {
        for (pugi::xml_node o = m_types.document_element().first_child(); o;) {
            const pugi::xml_node next = o.next_sibling();
            const std::string_view name = o.attribute("PartName").value();
            if (!name.empty() && removed.count(std::string(name.substr(1)))) m_types.document_element().remove_child(o);
            o = next;
        }
    }

    void Write(const std::string& workbookPart) {
        Put(workbookPart, ToXml(m_workbook));
        Put(RelsOf(workbookPart), ToXml(m_rels));
        Put(kContentTypes, ToXml(m_types));
    }

    void Put(const std::string& name, std::string bytes) {
        if (ZipEntry* entry = FindPart(m_parts, name))
            entry->bytes = std::move(bytes);
        else
            m_parts.push_back({name, std::move(bytes)});
    }

private:
    pugi::xml_node Workbook() { return m_workbook.document_element(); }
    pugi::xml_node Rels() { return m_rels.document_element(); }
    pugi::xml_node SheetList() {
        pugi::xml_node sheets = Child(Workbook(), "sheets");
        return sheets ? sheets : AppendChild(Workbook(), "sheets");
    }

    void RenumberLocalNames(const std::vector<int>& newPosition) {
        pugi::xml_node names = Child(Workbook(), "definedNames");
        if (!names) return;
        for (pugi::xml_node name = names.first_child(); name;) {
            const pugi::xml_node next = name.next_sibling();
            if (pugi::xml_attribute local = name.attribute("localSheetId")) {
                const unsigned old = local.as_uint(0);
                if (old >= newPosition.size() || newPosition[old] < 0)
                    names.remove_child(name);
                else
                    local = newPosition[old];
            }
            name = next;
        }
        if (!names.first_child()) Workbook().remove_child(names);
    }

    // The prefix the workbook gives the relationships' namespace, declared
    // when it has none.
    std::string RelationshipPrefix() {
        for (pugi::xml_attribute a = Workbook().first_attribute(); a; a = a.next_attribute())
            if (std::string_view(a.value()) == kRelNs && std::string_view(a.name()).starts_with("xmlns:"))
                return std::string(a.name()).substr(6) + ":";
        Workbook().append_attribute("xmlns:r") = kRelNs;
        return "r:";
    }

    std::string AddRelationship(const std::string& part, const char* type) {
        std::string id;
        for (int n = 1; id.empty() || !m_usedIds.insert(id).second; ++n) id = "rId" + std::to_string(n);
        pugi::xml_node rel = AppendChild(Rels(), "Relationship");
        rel.append_attribute("Id") = id.c_str();
        rel.append_attribute("Type") = type;
        rel.append_attribute("Target") = RelativeTarget(m_folder, part).c_str();
        return id;
    }

    void AddOverride(const std::string& part, const char* type) {
        const std::string name = "/" + part;
        for (pugi::xml_node o = m_types.document_element().first_child(); o; o = o.next_sibling())
            if (name == o.attribute("PartName").value()) return;
        pugi::xml_node o = AppendChild(m_types.document_element(), "Override");
        o.append_attribute("PartName") = name.c_str();
        o.append_attribute("ContentType") = type;
    }

    std::vector<ZipEntry>& m_parts;
    std::string m_folder;
    pugi::xml_document m_workbook, m_rels, m_types;
    std::set<std::string> m_usedIds, m_usedParts;
    unsigned m_maxSheetId = 0;
};

}  // namespace

bool XlsxWorkbook::Save(std::string& fileBytes, std::string& error) {
    if (m_sheets.empty()) {
        error = "a workbook needs a sheet";
        return false;
    }
    std::vector<ZipEntry> parts = m_parts;
    PackageEdit edit(parts, m_workbookPart);
    if (!edit.Load(m_workbookPart)) {
        error = "malformed package parts";
        return false;
    }
    std::set<std::string> removed;
    for (const auto& sheet : m_deleted)
        if (!sheet->part.empty()) removed.insert({sheet->part, RelsOf(sheet->part)});
    edit.RemoveSheets(edit.RemoveRelationships(removed));
    for (auto& sheet : m_sheets)
        if (sheet->part.empty()) {
            sheet->part = edit.NewPart("worksheets/sheet");
            edit.AddSheet(sheet->name, sheet->part);
        }
    std::string stylesPart = m_stylesPart;
    if (stylesPart.empty()) {
        stylesPart = edit.NewPart("styles", true);
        edit.AddStyles(stylesPart);
    }
    edit.RemoveOverrides(removed);
    edit.Write(m_workbookPart);
    edit.Put(stylesPart, m_styles.Save());
    std::vector<std::pair<XlsxSheet*, std::string>> written;
    for (auto& sheet : m_sheets)
        if (sheet->changed && sheet->writable) {
            written.emplace_back(sheet.get(), WriteSheet(*sheet));
            edit.Put(sheet->part, written.back().second);
        }
    std::erase_if(parts, [&removed](const ZipEntry& e) { return removed.count(e.name) != 0; });
    // The package's own part first, as spreadsheet programs write it.
    std::stable_partition(parts.begin(), parts.end(), [](const ZipEntry& e) { return e.name == kContentTypes; });

    if (!WriteZipArchive(parts, fileBytes, error)) return false;
    m_parts = std::move(parts);
    m_stylesPart = stylesPart;
    for (auto& sheet : m_deleted) sheet->part.clear();
    for (auto& [sheet, xml] : written) {
        sheet->original = std::move(xml);
        sheet->changed = false;
    }
    m_sheetsChanged = false;
    return true;
}

}  // namespace StandIn
