/*
 * Loads a spreadsheet package from ZIP bytes into sheets of cells, a style table and the bytes of
 * every part, and saves it back by rewriting only what changed. Load reads the package parts in
 * dependency order: content types, root relationships, the workbook and its relationships, shared
 * strings, styles. It then reads each listed sheet twice, once to count and once to build, and
 * finally reads every other part raw. Save edits a copy of the parts through PackageEdit, dropping
 * removed sheets, adding new ones and a styles part where missing, and rewriting changed
 * worksheets over their kept XML. Sheets handed out stay owned, in m_sheets, m_deleted or
 * m_retired.
 */
#include "workbook/XlsxWorkbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "workbook/XlsxPartReaders.h"

namespace StandIn {
namespace {

constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kWorksheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kStylesContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
// The package's content-types part, read first and written first.
constexpr const char* kContentTypes = "[Content_Types].xml";

// ---- XML helpers: parts may use a namespace prefix, so elements are matched
// by their local name and new ones take their parent's prefix.

std::string_view LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Returns the prefix with its colon, "x:" for "x:row", or empty, so that new children can take
// their parent's prefix.
std::string PrefixOf(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

// The first element child with that local name, or a null node, which pugixml lets further lookups
// chain through.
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
        // With `prefixedOnly` an unprefixed attribute is never taken, so "id" finds "r:id" under
        // any prefix but not a plain "id".
        if (colon == std::string_view::npos) {
            if (!prefixedOnly && name == local) return a;
        } else if (name.substr(colon + 1) == local) {
            return a;
        }
    }
    return {};
}

// A document without a root element counts as failing, so callers can use document_element() at
// once.
bool ParseXml(pugi::xml_document& document, std::string_view xml) {
    return document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto) &&
           document.document_element();
}

std::string ToXml(const pugi::xml_document& document) {
    std::ostringstream out;
    // Written raw, with no indentation added.
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

std::string NumberText(double value) {
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back to the same double,
    // so 0.1 becomes "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<uint32_t> ParseRgb(std::string_view hex) {
    // "FFFF0000" drops its alpha "FF" and reads as 0xFF0000; anything but 6 or 8 hex digits is
    // refused.
    if (hex.size() == 8) hex.remove_prefix(2);  // ARGB
    if (hex.size() != 6) return std::nullopt;
    uint32_t value = 0;
    const auto result = std::from_chars(hex.data(), hex.data() + 6, value, 16);
    if (result.ec != std::errc() || result.ptr != hex.data() + 6) return std::nullopt;
    return value;
}

std::string RgbText(uint32_t rgb) {
    char buffer[16];
    // Always written with alpha FF: 0xFF0000 gives "FFFF0000".
    std::snprintf(buffer, sizeof buffer, "FF%06X", rgb & 0xFFFFFFu);
    return buffer;
}

// ---- Package paths.

std::string FolderOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    // "xl/workbook.xml" gives "xl/"; a part at the root gives an empty folder.
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string RelsOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a root part "a.xml" gives
    // "_rels/a.xml.rels".
    return folder + "_rels/" + part.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

// A relationship target resolved against the folder of its source part;
// "." and ".." are folded, and a target climbing above the root resolves to
// nothing.
std::string ResolveTarget(const std::string& sourceFolder, std::string_view target) {
    // A leading slash makes the target absolute, so the slash is dropped and the source folder
    // ignored.
    std::string joined =
        !target.empty() && target.front() == '/' ? std::string(target.substr(1)) : sourceFolder + std::string(target);
    std::vector<std::string> parts;
    std::string piece;
    std::istringstream in(joined);
    while (std::getline(in, piece, '/')) {
        // Empty pieces from doubled slashes are skipped. From "xl/", "../docProps/app.xml" folds
        // to "docProps/app.xml", while "../../x.xml" climbs past the root and returns empty, which
        // PartReading::Find treats as no part.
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
    // The inverse of ResolveTarget: from "xl/", "xl/worksheets/sheet2.xml" becomes
    // "worksheets/sheet2.xml", and a part outside the folder becomes absolute with a leading
    // slash.
    return part.rfind(sourceFolder, 0) == 0 ? part.substr(sourceFolder.size()) : "/" + part;
}

ZipEntry* FindPart(std::vector<ZipEntry>& parts, std::string_view name) {
    // A linear search returning the first entry of that name, or null.
    for (ZipEntry& entry : parts)
        if (entry.name == name) return &entry;
    return nullptr;
}

// The minimal parts of a new package: content types, the root relationship to the workbook, a
// workbook with an empty sheet list, and its empty relationships.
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
// A new style table with one font, two fills, one border and one cell format, so the first fill
// WithFill adds gets id 2 and its first format is style 1.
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
    // count is set to the element children actually present and is added where missing; WithFill
    // calls this after each append.
    attribute.set_value(static_cast<unsigned long long>(count));
}

}  // namespace

// ---- Styles ----------------------------------------------------------------

XlsxStyles::XlsxStyles() { Load(kNewStyles); }

bool XlsxStyles::Load(std::string_view xml) {
    pugi::xml_document document;
    // Parsed into a local document first, so a failed load leaves the current styles untouched.
    if (!ParseXml(document, xml) || LocalName(document.document_element()) != "styleSheet") return false;
    m_document.reset(document);
    // Formats already made index the old table, so WithFill's memo starts over.
    m_made.clear();
    Index();
    return true;
}

std::string XlsxStyles::Save() const { return ToXml(m_document); }

// Rebuilds three indexes from the document. m_fillColors has one entry per fill element in order,
// holding a color only for a solid fill with an rgb fgColor. m_fillOfColor keeps the first fill of
// each color. m_fillOfFormat holds each cellXfs format's fillId, 0 when absent. Positions follow
// element order, because fillId values and style numbers are positions.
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
        // The first fill of a color wins, so a later duplicate is never picked by WithFill.
        if (color && !m_fillOfColor.count(*color)) m_fillOfColor[*color] = static_cast<uint32_t>(m_fillColors.size());
        m_fillColors.push_back(color);
    }
    for (pugi::xml_node xf = Child(root, "cellXfs").first_child(); xf; xf = xf.next_sibling())
        if (xf.type() == pugi::node_element) m_fillOfFormat.push_back(xf.attribute("fillId").as_uint(0));
}

std::optional<uint32_t> XlsxStyles::FillColor(uint32_t style) const {
    // Style index to format, format to fill, fill to color; an index out of range, or a fill that
    // is not solid, gives none.
    if (style >= m_fillOfFormat.size()) return std::nullopt;
    const uint32_t fill = m_fillOfFormat[style];
    return fill < m_fillColors.size() ? m_fillColors[fill] : std::nullopt;
}

uint32_t XlsxStyles::WithFill(uint32_t base, std::optional<uint32_t> rgb) {
    // The memo key is the base format and the color, with -1 for no color, so a repeated request
    // returns the format already made.
    const auto key = std::make_pair(base, rgb ? static_cast<int64_t>(*rgb) : int64_t{-1});
    if (const auto made = m_made.find(key); made != m_made.end()) return made->second;
    pugi::xml_node root = m_document.document_element();
    pugi::xml_node fills = Child(root, "fills");
    pugi::xml_node formats = Child(root, "cellXfs");
    // A table missing its fills or its formats gets an empty list of each, with the root's prefix.
    if (!fills) fills = root.prepend_child((PrefixOf(root) + "fills").c_str());
    if (!formats) formats = root.append_child((PrefixOf(root) + "cellXfs").c_str());

    uint32_t fillId = 0;
    // With no color, fillId stays 0, the first fill.
    if (rgb) {
        if (const auto known = m_fillOfColor.find(*rgb); known != m_fillOfColor.end()) {
            fillId = known->second;
        } else {
            // An unseen color gets a new solid fill whose id is the count of fills indexed so far;
            // in a new table that is 2.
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
    // The base is found by counting cellXfs element children, as style numbers count them.
    for (pugi::xml_node xf = formats.first_child(); xf; xf = xf.next_sibling()) {
        if (xf.type() != pugi::node_element) continue;
        if (index++ == base) {
            baseFormat = xf;
            break;
        }
    }
    // The new format copies the base, keeping its font, border and number format; a base out of
    // range gets a bare xf.
    pugi::xml_node format = baseFormat ? formats.append_copy(baseFormat) : AppendChild(formats, "xf");
    for (const char* name : {"fillId", "applyFill"})
        if (!format.attribute(name)) format.append_attribute(name);
    format.attribute("fillId") = fillId;
    format.attribute("applyFill") = 1;
    SetCount(formats);
    // The new format's number is its position, the count of formats indexed, since each call
    // appends one. With base 3 and a new color on a table of 2 fills and 5 formats, fill 2 is
    // added and style 5 returned; the same call again returns 5 and adds nothing.
    const auto made = static_cast<uint32_t>(m_fillOfFormat.size());
    m_fillOfFormat.push_back(fillId);
    m_made[key] = made;
    return made;
}

// ---- Sheets ----------------------------------------------------------------

const XlsxCell* XlsxSheet::Find(int32_t row, int32_t column) const {
    // Looks up without inserting; null for a cell never set.
    const auto r = m_rows.find(row);
    if (r == m_rows.end()) return nullptr;
    const auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : &c->second;
}

// Inserts a default cell when none exists, so a lookup through At makes the row and cell exist.
XlsxCell& XlsxSheet::At(int32_t row, int32_t column) { return m_rows[row][column]; }

void XlsxSheet::Size(int32_t& rows, int32_t& columns) const {
    // Rows and cells are ordered maps, so the last key is the highest: cells at (0, 2) and (4, 0)
    // give 5 rows and 3 columns.
    rows = m_rows.empty() ? 0 : m_rows.rbegin()->first + 1;
    columns = 0;
    for (const auto& [row, cells] : m_rows)
        if (!cells.empty()) columns = std::max(columns, cells.rbegin()->first + 1);
}

// ---- Workbook --------------------------------------------------------------

XlsxWorkbook::XlsxWorkbook() {
    // Four minimal parts and no sheet, so Save refuses until a sheet is added.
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
    // Characters, not bytes, are limited: "Données" is 8 bytes but 7 characters.
    return characters <= 31;
}

XlsxSheet* XlsxWorkbook::FindSheet(std::string_view name) {
    // Names compare byte by byte through std::tolower, so "Sheet1" and "SHEET1" are one name.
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
    // Null for an invalid name or one already in use. The new sheet has no part and is marked
    // changed, so Save gives it a part and writes it.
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
    // The sheet moves to m_deleted rather than being destroyed, so pointers handed out stay valid
    // and Save can remove its part from the package.
    const auto at = std::find_if(m_sheets.begin(), m_sheets.end(), [sheet](const auto& s) { return s.get() == sheet; });
    m_deleted.push_back(std::move(*at));
    m_sheets.erase(at);
    m_sheetsChanged = true;
    return true;
}

namespace {

// The main part, as the package's relationships name it.
std::string WorkbookPartOf(const pugi::xml_document& rels) {
    // The usual main part is the default. The last officeDocument relationship wins, resolved from
    // the package root.
    std::string workbookPart = "xl/workbook.xml";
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

WorkbookLinks LinksOf(const pugi::xml_document& rels, const std::string& workbookPart) {
    WorkbookLinks links;
    // Targets are relative to the workbook's folder, so "worksheets/sheet1.xml" from
    // "xl/workbook.xml" names "xl/worksheets/sheet1.xml".
    const std::string folder = FolderOf(workbookPart);
    for (pugi::xml_node rel = rels.document_element().first_child(); rel; rel = rel.next_sibling()) {
        const std::string target = ResolveTarget(folder, rel.attribute("Target").value());
        const std::string_view type = rel.attribute("Type").value();
        // Every relationship is mapped by its id; the last styles and shared-strings relationships
        // win.
        links.targets[rel.attribute("Id").value()] = target;
        if (type.ends_with("/styles")) links.styles = target;
        if (type.ends_with("/sharedStrings")) links.strings = target;
    }
    return links;
}

bool SameTitle(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Which of two sheets of one title a reader names would be left open.
bool TitleIsNew(const std::vector<std::unique_ptr<XlsxSheet>>& sheets, const std::string& title, std::string& error) {
    // Positions are one-based, so a third sheet repeating the first's title gives "sheets 1 and
    // 3". The second spelling is added when the titles differ only in case.
    for (size_t other = 0; other < sheets.size(); ++other)
        if (SameTitle(sheets[other]->name, title)) {
            error = "sheets " + std::to_string(other + 1) + " and " + std::to_string(sheets.size() + 1) +
                    " are both titled \"" + sheets[other]->name + "\"";
            if (sheets[other]->name != title) error += " (the second as \"" + title + "\")";
            return false;
        }
    return true;
}

// The parts of the archive as they are read: each read once, in any order,
// and kept in archive order.
class PartReading {
public:
    PartReading(ZipReader& zip, const XlsxLimits& limits) : m_zip(zip), m_limits(limits) {
        // Each entry starts with its name and no bytes, in archive order; m_read marks the ones a
        // reader has taken.
        for (const std::string& name : zip.Names()) m_parts.push_back({name, {}});
        m_read.assign(m_parts.size(), false);
    }

    // The entry of that part; -1 for none.
    int Find(const std::string& name) const { return name.empty() ? -1 : m_zip.Find(name); }

    // Reads a part kept as a tree, its nodes counted as it streams in: false
    // with `error` for a part past the bound or not well formed; `found`
    // false for a missing one.
    bool ReadTree(const std::string& name, pugi::xml_document& document, bool& found, std::string& error) {
        const int entry = Find(name);
        found = entry >= 0;
        if (!found) return true;
        // Nodes are counted while the part streams in, and the tree is parsed from the kept bytes
        // only afterwards, so an oversized part is refused before any tree is built.
        PartNodeCounter counter("part " + name, m_limits.maxPartNodes);
        std::string& bytes = m_parts[static_cast<size_t>(entry)].bytes;
        if (!ReadXmlPart(m_zip, static_cast<size_t>(entry), "part " + name, counter, bytes, error)) return false;
        m_read[static_cast<size_t>(entry)] = true;
        return ParseXml(document, bytes);
    }

    // Streams a part through a reader; its bytes are kept.
    bool Stream(int entry, const std::string& what, XmlStream::Handler& handler, std::string& error) {
        std::string& bytes = m_parts[static_cast<size_t>(entry)].bytes;
        if (!ReadXmlPart(m_zip, static_cast<size_t>(entry), what, handler, bytes, error)) return false;
        m_read[static_cast<size_t>(entry)] = true;
        return true;
    }

    // Reads a sheet's part: its cells counted and checked first, so that a
    // sheet past a bound is refused before any of them is built; then built.
    bool ReadSheet(int entry, XlsxSheet& sheet, SharedStrings* strings, XlsxBudget& budget, std::string& error) {
        const std::string what = "sheet " + sheet.name + " (" + sheet.part + ")";
        const size_t maxNodes = m_limits.maxPartNodes;
        // The counting pass spends the real budget, and the building pass spends a copy taken
        // before it, so each sheet is charged once. With 100 cells left and a sheet of 30,
        // counting leaves 70; the build spends its own copy down to 70 and drops it.
        const XlsxBudget before = budget;
        SheetReader counter(sheet.name, what, maxNodes, strings, strings != nullptr, budget, nullptr);
        if (!Stream(entry, what, counter, error)) return false;
        XlsxBudget building = before;
        SheetReader builder(sheet.name, what, maxNodes, strings, strings != nullptr, building, &sheet);
        // The build rereads the kept bytes, not the archive.
        if (!ReadXmlText(Bytes(entry), what, builder, error)) return false;
        sheet.writable = builder.IsWorksheet();  // a chart sheet is listed, never rewritten
        // The part's XML is kept so WriteSheet can rewrite only the cells.
        sheet.original = Bytes(entry);
        return true;
    }

    const std::string& Bytes(int entry) const { return m_parts[static_cast<size_t>(entry)].bytes; }
    const std::string& Name(int entry) const { return m_parts[static_cast<size_t>(entry)].name; }

    // Every part, those no reader took read as they are.
    bool Finish(std::vector<ZipEntry>& parts, std::string& error) {
        // Parts no reader took are read raw so that every part is held; m_parts is then moved out,
        // leaving this object spent.
        for (size_t i = 0; i < m_parts.size(); ++i)
            if (!m_read[i] && !m_zip.Read(i, m_parts[i].bytes, error)) return false;
        parts = std::move(m_parts);
        return true;
    }

private:
    ZipReader& m_zip;
    const XlsxLimits& m_limits;
    std::vector<ZipEntry> m_parts;
    std::vector<bool> m_read;
};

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
        // C0, C1, F5 to FF, and a continuation byte where a lead is due, all fall to the else and
        // are refused.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // After E0 the second byte starts at A0, refusing overlong forms; after ED it stops at
            // 9F, refusing surrogates, so "\xED\xA0\x80" fails.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            // After F0 the second byte starts at 90, again refusing overlong forms; after F4 it
            // stops at 8F, keeping code points at or below U+10FFFF.
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (i + length > text.size()) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

bool XlsxWorkbook::Load(std::string_view fileBytes, std::string& error, const XlsxLimits& limits) {
    ZipReader zip;
    // Everything read goes into locals, and members are assigned only at the end, so a failed load
    // leaves the workbook as it was.
    if (!zip.Open(fileBytes, error)) return false;
    PartReading reading(zip, limits);
    bool found = false;
    pugi::xml_document types, rootRels, workbook, workbookRels;
    // `found` is reused, so the next line sees only whether the root relationships exist.
    if (!reading.ReadTree(kContentTypes, types, found, error) ||
        !reading.ReadTree("_rels/.rels", rootRels, found, error))
        return false;
    // Without root relationships, the usual main part is tried.
    const std::string workbookPart = found ? WorkbookPartOf(rootRels) : "xl/workbook.xml";
    if (!reading.ReadTree(workbookPart, workbook, found, error)) return false;
    if (!found || LocalName(workbook.document_element()) != "workbook") {
        error = "no workbook part";
        return false;
    }
    if (!reading.ReadTree(RelsOf(workbookPart), workbookRels, found, error)) return false;
    // Without workbook relationships no sheet part can be found, so a workbook that lists sheets
    // then fails on its first one.
    const WorkbookLinks links = found ? LinksOf(workbookRels, workbookPart) : WorkbookLinks();

    SharedStrings strings;
    // An empty link gives -1 from Find, so a package with no shared strings skips the read.
    const int stringsEntry = reading.Find(links.strings);
    if (stringsEntry >= 0) {
        SharedStrings::Reader reader(strings, limits.maxSharedStrings, limits.maxCellText);
        // Streamed rather than kept as a tree; its bytes are kept for saving.
        if (!reading.Stream(stringsEntry, "the shared strings (" + links.strings + ")", reader, error)) return false;
    }
    XlsxStyles styles;
    pugi::xml_document stylesDocument;
    // The styles are counted and checked as a tree, then loaded from the same bytes; without a
    // styles part the new table made by the constructor stays.
    if (!reading.ReadTree(links.styles, stylesDocument, found, error)) return false;
    if (found && !styles.Load(reading.Bytes(reading.Find(links.styles)))) {
        error = "malformed styles";
        return false;
    }

    XlsxBudget budget;
    // One budget of cells and text serves every sheet.
    budget.cellsLeft = budget.cellLimit = limits.maxCells;
    budget.textLeft = budget.textLimit = limits.maxCellText;
    std::vector<std::unique_ptr<XlsxSheet>> sheets;
    std::set<std::string> sheetParts;
    // Walks the element children of sheets from its first sheet element, skipping any other kind.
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
        if (!TitleIsNew(sheets, sheet->name, error)) return false;
        // A sheet's part is found through its prefixed id and the workbook relationships.
        const auto target = links.targets.find(AttributeByLocal(node, "id", true).value());
        const int entry = target == links.targets.end() ? -1 : reading.Find(target->second);
        if (entry < 0) {
            error = "missing part of sheet " + sheet->name;
            return false;
        }
        // Each sheet has a part of its own: a part listed again would be
        // read, and kept, once more for every listing.
        if (!sheetParts.insert(reading.Name(entry)).second) {
            error = "sheet " + sheet->name + " names the part of another sheet";
            return false;
        }
        sheet->part = reading.Name(entry);
        // A null strings pointer makes every shared-string cell of the sheet fail.
        if (!reading.ReadSheet(entry, *sheet, stringsEntry >= 0 ? &strings : nullptr, budget, error)) return false;
        sheets.push_back(std::move(sheet));
    }
    std::vector<ZipEntry> parts;
    if (!reading.Finish(parts, error)) return false;

    // Only now, with every part read and checked, is the workbook replaced.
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

std::string XlsxWorkbook::WriteSheet(const XlsxSheet& sheet) const {
    pugi::xml_document document;
    pugi::xml_node root;
    pugi::xml_node data;
    // A kept worksheet is edited in place. A new sheet, an original that does not parse, or a part
    // that is not a worksheet gets a fresh document.
    if (!sheet.original.empty() && ParseXml(document, sheet.original) &&
        LocalName(document.document_element()) == "worksheet") {
        root = document.document_element();
        // Only the cells are rewritten: the sheet's other settings stay. The
        // stated used range and formulas of the old cells no longer hold.
        if (const pugi::xml_node dimension = Child(root, "dimension")) root.remove_child(dimension);
        const pugi::xml_node old = Child(root, "sheetData");
        // The new sheetData takes the old one's place among its siblings before the old one is
        // removed, so the element order stays.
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
        // Rows with no cells are skipped; row numbers are written one-based.
        if (cells.empty()) continue;
        pugi::xml_node row = AppendChild(data, "row");
        row.append_attribute("r") = rowIndex + 1;
        for (const auto& [column, cell] : cells) {
            pugi::xml_node c = AppendChild(row, "c");
            c.append_attribute("r") = CellReference(rowIndex, column).c_str();
            if (cell.style != 0) c.append_attribute("s") = cell.style;
            // Numbers carry no type attribute, and booleans are written as 1 or 0. An error is
            // written only with its text. A cell matching no branch, such as an error without
            // text, gets just its reference and style.
            if (cell.kind == XlsxCell::Kind::kNumber) {
                AppendChild(c, "v").text() = NumberText(cell.number).c_str();
            } else if (cell.kind == XlsxCell::Kind::kBoolean) {
                c.append_attribute("t") = "b";
                AppendChild(c, "v").text() = cell.number != 0 ? "1" : "0";
            } else if (cell.kind == XlsxCell::Kind::kError && !cell.Text().empty()) {
                c.append_attribute("t") = "e";
                AppendChild(c, "v").text() = EscapeCellText(cell.Text()).c_str();
            } else if (cell.kind == XlsxCell::Kind::kText) {
                c.append_attribute("t") = "inlineStr";
                pugi::xml_node t = AppendChild(AppendChild(c, "is"), "t");
                // xml:space keeps leading and trailing spaces, and escaping carries control
                // characters that XML cannot hold.
                t.append_attribute("xml:space") = "preserve";
                t.text() = EscapeCellText(cell.Text()).c_str();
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

    // A package lacking the workbook relationships or content types gets the empty new ones to
    // edit.
    bool Load(const std::string& workbookPart) {
        const std::string relsName = RelsOf(workbookPart);
        if (!FindPart(m_parts, relsName)) m_parts.push_back({relsName, kNewWorkbookRels});
        if (!FindPart(m_parts, kContentTypes)) m_parts.push_back({kContentTypes, kNewContentTypes});
        const ZipEntry* workbook = FindPart(m_parts, workbookPart);
        // Fails when the main part is missing or any of the three parts does not parse.
        if (!workbook || !ParseXml(m_workbook, workbook->bytes) ||
            !ParseXml(m_rels, FindPart(m_parts, relsName)->bytes) ||
            !ParseXml(m_types, FindPart(m_parts, kContentTypes)->bytes))
            return false;
        // Ids and part names in use are recorded, so new ones never collide with them.
        for (pugi::xml_node rel = Rels().first_child(); rel; rel = rel.next_sibling())
            m_usedIds.insert(rel.attribute("Id").value());
        for (const ZipEntry& entry : m_parts) m_usedParts.insert(entry.name);
        return true;
    }

    // Drops the relationships of parts that go; the ids they had.
    std::set<std::string> RemoveRelationships(std::set<std::string>& removed) {
        // Elements are removed while walking, so the next sibling is taken before each removal.
        std::set<std::string> ids;
        for (pugi::xml_node rel = Rels().first_child(); rel;) {
            const pugi::xml_node next = rel.next_sibling();
            const std::string target = ResolveTarget(m_folder, rel.attribute("Target").value());
            // The calculation chain names cells that may no longer hold formulas.
            if (std::string_view(rel.attribute("Type").value()).ends_with("/calcChain")) removed.insert(target);
            // The calcChain target added above is dropped along with the sheets' parts. `removed`
            // is widened for the caller, which later drops that part and its override.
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
        // The highest sheetId is taken over every sheet, removed ones included, so a new sheet
        // never reuses an id. newPosition maps old places to new: deleting the second of A, B, C
        // gives {0, -1, 1}.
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
        // Local names follow the remaining sheets to their new places.
        RenumberLocalNames(newPosition);
        if (pugi::xml_node views = Child(Workbook(), "bookViews"))
            for (pugi::xml_node view = views.first_child(); view; view = view.next_sibling()) {
                // The active and first shown tabs are positions that may have shifted, so they are
                // removed.
                view.remove_attribute("activeTab");
                view.remove_attribute("firstSheet");
            }
    }

    // A new part in the workbook's folder: the stem with the first free
    // number, or with none where `plainFirst` and that name is free (some
    // readers look for the styles under their usual name only).
    std::string NewPart(const std::string& stem, bool plainFirst = false) {
        // Names are reserved in m_usedParts as they are handed out. For "worksheets/sheet" in
        // "xl/" with sheet1.xml taken, the first free name is "xl/worksheets/sheet2.xml". "styles"
        // with plainFirst gives "xl/styles.xml" when that name is free.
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
        // sheetId follows the highest one RemoveSheets recorded, so RemoveSheets must run first.
        node.append_attribute("sheetId") = ++m_maxSheetId;
        // The id attribute takes whatever prefix the workbook binds to the relationships'
        // namespace.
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
            // PartName starts with a slash, which is stripped before matching part names.
            if (!name.empty() && removed.count(std::string(name.substr(1)))) m_types.document_element().remove_child(o);
            o = next;
        }
    }

    // Serializes the three edited documents back into their parts.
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
        // A workbook without a sheet list gets one appended.
        return sheets ? sheets : AppendChild(Workbook(), "sheets");
    }

    void RenumberLocalNames(const std::vector<int>& newPosition) {
        pugi::xml_node names = Child(Workbook(), "definedNames");
        if (!names) return;
        for (pugi::xml_node name = names.first_child(); name;) {
            const pugi::xml_node next = name.next_sibling();
            if (pugi::xml_attribute local = name.attribute("localSheetId")) {
                const unsigned old = local.as_uint(0);
                // A name local to a removed sheet, or to an index beyond the list, is dropped; the
                // others take their sheet's new index.
                if (old >= newPosition.size() || newPosition[old] < 0)
                    names.remove_child(name);
                else
                    local = newPosition[old];
            }
            name = next;
        }
        // An emptied definedNames element is removed.
        if (!names.first_child()) Workbook().remove_child(names);
    }

    // The prefix the workbook gives the relationships' namespace, declared
    // when it has none.
    std::string RelationshipPrefix() {
        // An existing declaration of the namespace is reused with its prefix.
        for (pugi::xml_attribute a = Workbook().first_attribute(); a; a = a.next_attribute())
            if (std::string_view(a.value()) == kRelNs && std::string_view(a.name()).starts_with("xmlns:"))
                return std::string(a.name()).substr(6) + ":";
        // A prefix the workbook does not declare already for another name.
        std::string prefix = "r";
        // Otherwise the first of r, r1, r2 and so on not already declared is declared on the
        // workbook.
        for (int n = 1; Workbook().attribute(("xmlns:" + prefix).c_str()); ++n) prefix = "r" + std::to_string(n);
        Workbook().append_attribute(("xmlns:" + prefix).c_str()) = kRelNs;
        return prefix + ":";
    }

    std::string AddRelationship(const std::string& part, const char* type) {
        std::string id;
        // Ids are rId1, rId2 and so on, the first not in use: with rId1 to rId3 taken, the new id
        // is rId4.
        for (int n = 1; id.empty() || !m_usedIds.insert(id).second; ++n) id = "rId" + std::to_string(n);
        pugi::xml_node rel = AppendChild(Rels(), "Relationship");
        rel.append_attribute("Id") = id.c_str();
        rel.append_attribute("Type") = type;
        rel.append_attribute("Target") = RelativeTarget(m_folder, part).c_str();
        return id;
    }

    void AddOverride(const std::string& part, const char* type) {
        // An override already naming the part is left as it is.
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
    // A workbook with no sheets is refused.
    if (m_sheets.empty()) {
        error = "a workbook needs a sheet";
        return false;
    }
    // Edits go to a copy of the parts; m_parts is replaced only after the archive is written.
    std::vector<ZipEntry> parts = m_parts;
    PackageEdit edit(parts, m_workbookPart);
    if (!edit.Load(m_workbookPart)) {
        error = "malformed package parts";
        return false;
    }
    std::set<std::string> removed;
    for (const auto& sheet : m_deleted)
        if (!sheet->part.empty()) removed.insert({sheet->part, RelsOf(sheet->part)});
    // Relationships are removed first, because their ids name the sheets to drop from the list.
    // This also records the highest sheetId for AddSheet.
    edit.RemoveSheets(edit.RemoveRelationships(removed));
    for (auto& sheet : m_sheets)
        if (sheet->part.empty()) {
            // A new sheet gets a fresh part under worksheets, and keeps it from then on.
            sheet->part = edit.NewPart("worksheets/sheet");
            edit.AddSheet(sheet->name, sheet->part);
        }
    std::string stylesPart = m_stylesPart;
    // A workbook without a styles part gets one, under the plain name when it is free.
    if (stylesPart.empty()) {
        stylesPart = edit.NewPart("styles", true);
        edit.AddStyles(stylesPart);
    }
    // Overrides are removed only now, after the calcChain has joined `removed`.
    edit.RemoveOverrides(removed);
    edit.Write(m_workbookPart);
    // The style table is written on every save.
    edit.Put(stylesPart, m_styles.Save());
    std::vector<std::pair<XlsxSheet*, std::string>> written;
    for (auto& sheet : m_sheets)
        if (sheet->changed && sheet->writable) {
            // Only changed worksheets are rewritten; a chart sheet keeps its bytes.
            written.emplace_back(sheet.get(), WriteSheet(*sheet));
            edit.Put(sheet->part, written.back().second);
        }
    // Removed parts leave the archive, the calcChain among them.
    std::erase_if(parts, [&removed](const ZipEntry& e) { return removed.count(e.name) != 0; });
    // The package's own part first, as spreadsheet programs write it.
    std::stable_partition(parts.begin(), parts.end(), [](const ZipEntry& e) { return e.name == kContentTypes; });

    if (!WriteZipArchive(parts, fileBytes, error)) return false;
    m_parts = std::move(parts);
    m_stylesPart = stylesPart;
    // Their parts are gone from the package, so a later save does not remove them again.
    for (auto& sheet : m_deleted) sheet->part.clear();
    for (auto& [sheet, xml] : written) {
        // The written XML becomes the original that the next write edits.
        sheet->original = std::move(xml);
        sheet->changed = false;
    }
    m_sheetsChanged = false;
    return true;
}

}  // namespace StandIn
