/*
 * Fills each database row of a worksheet with one subrow of cells per matching drawing object.
 * DrawingIndex walks the document once in drawing order and indexes objects by record format and
 * by symbol definition. ListRow parses the row's criteria and column formulas, and Bind and
 * ResolveField look up their names once per row. ListRow then narrows the objects to test with
 * Candidates, tests them with Matches, builds cells with CellFor, and sorts and groups with
 * Arrange. One FieldLookups cache serves every row of a recalculation.
 */
#include "WorksheetRecalculation.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "RecordFormats.h"
#include "WorksheetFormulas.h"
#include "sdk/SDKRecords.h"

namespace StandIn {
namespace {

// The objects a database row can list, in drawing order, with what a row's
// criteria look them up by.
class DrawingIndex {
public:
    struct Entry {
        ObjectId id = 0;
        bool inGroup = false;  // reached only through a group
    };

    // Only layers that are direct members of the document root are walked, in member order; other
    // root members are ignored.
    explicit DrawingIndex(const Document& doc) : m_doc(doc) {
        for (const ObjectId member : doc.Get(doc.Root())->members)
            if (const ObjectData* layer = doc.Get(member); layer && layer->type == RVObjectType::kLayer)
                for (const ObjectId object : layer->members) Visit(object, false);
    }

    const std::vector<Entry>& Entries() const { return m_entries; }
    // Positions in Entries() of the objects carrying a record of the format,
    // or showing the symbol definition; ascending.
    const std::vector<uint32_t>* WithFormat(ObjectId format) const { return Find(m_byFormat, format); }
    const std::vector<uint32_t>* WithSymbol(ObjectId definition) const { return Find(m_bySymbol, definition); }

private:
    using Positions = std::unordered_map<ObjectId, std::vector<uint32_t>>;
    static const std::vector<uint32_t>* Find(const Positions& positions, ObjectId key) {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &found->second;
    }

    // Appends an object before its members, so a group precedes its contents. Objects of kind None
    // or HostInternal are dropped together with everything under them.
    void Visit(ObjectId id, bool inGroup) {
        const ObjectData* data = m_doc.Get(id);
        if (!data || data->type == RVObjectType::kNone || data->type == RVObjectType::kHostInternal) return;
        const auto position = static_cast<uint32_t>(m_entries.size());
        m_entries.push_back({id, inGroup});
        for (const ObjectId aux : data->aux)
            if (const ObjectData* record = m_doc.Get(aux))
                if (const RecordData* r = record->As<RecordData>()) {
                    std::vector<uint32_t>& list = m_byFormat[r->format];
                    // Positions only grow during the walk, so checking the last element keeps each
                    // list ascending and lists an object with two records of one format only once.
                    if (list.empty() || list.back() != position) list.push_back(position);
                }
        if (const SymbolData* symbol = data->As<SymbolData>()) m_bySymbol[symbol->definition].push_back(position);
        // Group members are marked inGroup, while wall members inherit the wall's own flag. A
        // wall's contents therefore count as in a group only when the wall does.
        if (data->type == RVObjectType::kGroup)
            for (const ObjectId member : data->members) Visit(member, true);
        else if (data->type == RVObjectType::kWall)
            for (const ObjectId member : data->members) Visit(member, inGroup);
    }

    const Document& m_doc;
    std::vector<Entry> m_entries;
    Positions m_byFormat;
    Positions m_bySymbol;
};

// A record format named in a formula; 0 when the name names none.
ObjectId FormatNamed(const Document& doc, const TXString& name) {
    const ObjectId id = doc.FindByName(name);
    const ObjectData* data = doc.Get(id);
    // A symbol or layer with the same name as a format gives 0.
    return data && data->type == RVObjectType::kRecordFormat ? id : 0;
}

// The object's first record of the format; 0 for none.
ObjectId RecordOf(const Document& doc, const ObjectData& object, ObjectId format) {
    // Format 0 means an unresolved name, so it never finds a record.
    if (!format) return 0;
    for (const ObjectId aux : object.aux)
        if (const ObjectData* data = doc.Get(aux))
            if (const RecordData* record = data->As<RecordData>(); record && record->format == format) return aux;
    return 0;
}

// The units of every field one recalculation shows or compares, and the
// choices of the pop-up fields it shows, each asked once: asking may cost a
// settings read, and a report has thousands of cells.
class FieldLookups {
public:
    // The callables are held by reference and must outlive this object. When one tests false,
    // units fall back to defaults and no choices are returned.
    FieldLookups(const FieldUnitsOf& unitsOf, const FieldChoicesOf& choicesOf)
        : m_unitsOf(unitsOf), m_choicesOf(choicesOf) {}

    FieldUnits Units(ObjectId format, int32_t field, const TXString& fieldName) {
        return Remembered(m_units, {format, field},
                          [&] { return m_unitsOf ? m_unitsOf(format, fieldName) : FieldUnits{}; });
    }
    const std::vector<RVParameterChoice>* Choices(ObjectId format, int32_t field, const TXString& fieldName) {
        return Remembered(m_choices, {format, field}, [&]() -> const std::vector<RVParameterChoice>* {
            const std::vector<RVParameterChoice>* choices = m_choicesOf ? m_choicesOf(format, fieldName) : nullptr;
            // An empty choice list is remembered as nullptr, so the field shows its stored text. A
            // non-empty list is kept by pointer and must stay alive for the whole recalculation.
            return choices && !choices->empty() ? choices : nullptr;
        });
    }

private:
    using Key = std::pair<ObjectId, int32_t>;  // a format and its field
    template <class Answer, class Ask>
    static Answer Remembered(std::map<Key, Answer>& known, const Key& key, const Ask& ask) {
        if (const auto found = known.find(key); found != known.end()) return found->second;
        return known.emplace(key, ask()).first->second;
    }

    const FieldUnitsOf& m_unitsOf;
    const FieldChoicesOf& m_choicesOf;
    std::map<Key, FieldUnits> m_units;
    std::map<Key, const std::vector<RVParameterChoice>*> m_choices;
};

// What a field shows: its number in its shown units, or its text; empty
// without the record or the field.
struct FieldRef {
    ObjectId format = 0;
    int32_t index = -1;
    bool numeric = false;
    FieldUnits units;
    const std::vector<RVParameterChoice>* choices = nullptr;  // a pop-up shown by its display texts
};

// A cell shows a pop-up by its choice's display text; a criterion compares
// the stored value.
enum class PopupShown { kStoredValue, kDisplayText };

FieldRef ResolveField(const Document& doc, FieldLookups& lookups, const TXString& formatName, const TXString& fieldName,
                      PopupShown popup) {
    // Returns early at the first missing piece. An unknown format leaves format 0 and index -1,
    // and a missing field leaves index -1, which FieldShown turns into an empty value.
    FieldRef ref;
    ref.format = FormatNamed(doc, formatName);
    const RecordFormatData* fields = ref.format ? FieldsOf(doc, ref.format) : nullptr;
    if (!fields) return ref;
    ref.index = FindField(*fields, fieldName);
    if (ref.index < 0) return ref;
    const RecordField& field = fields->fields[size_t(ref.index)];
    const FieldStorage storage = StorageOf(field.type);
    // Every storage except text, booleans included, is shown and compared as a number.
    ref.numeric = storage != FieldStorage::Text;
    // A boolean shows 0 or 1 and has no unit.
    if (storage == FieldStorage::Integer || storage == FieldStorage::Real)
        ref.units = lookups.Units(ref.format, ref.index, field.name);
    // Only cells ask for choices. Criteria bind with kStoredValue, so a comparison sees the stored
    // value, not its display text.
    if (field.type == RVFieldType::kPopup && popup == PopupShown::kDisplayText)
        ref.choices = lookups.Choices(ref.format, ref.index, field.name);
    return ref;
}

Value FieldShown(const Document& doc, const ObjectData& object, const FieldRef& ref) {
    if (ref.index < 0) return {};
    const ObjectId record = RecordOf(doc, object, ref.format);
    if (!record) return {};
    const std::optional<Value> value = GetFieldValue(doc, record, ref.index);
    if (!value) return {};
    // Numbers go through units.Shown, so a criterion literal is compared with the number as
    // displayed, not as stored.
    if (ref.numeric) return ref.units.Shown(ValueAsReal(*value));
    TXString text = ValueAsText(*value);
    // The first choice whose value matches without regard to case supplies the text; a value with
    // no matching choice shows as stored.
    if (ref.choices)
        for (const RVParameterChoice& choice : *ref.choices)
            if (choice.value.EqualNoCase(text)) return choice.text;
    return text;
}

// Criteria with every name looked up once for the row.
struct BoundNode {
    CriteriaNode::Kind kind = CriteriaNode::Kind::Everything;
    std::vector<ObjectId> formats;  // RecordIn
    ObjectId symbol = 0;            // SymbolIs
    FieldRef field;                 // FieldCompare
    CriteriaNode::Compare compare = CriteriaNode::Compare::Equal;
    TXString literal;
    std::optional<double> literalNumber;
    std::vector<BoundNode> children;
};

// Resolves the whole tree once per row rather than once per object. RecordIn drops names that
// resolve to no format. An unresolved symbol stays 0, which matches nothing.
BoundNode Bind(const Document& doc, FieldLookups& lookups, const CriteriaNode& node) {
    BoundNode bound;
    bound.kind = node.kind;
    switch (node.kind) {
        case CriteriaNode::Kind::RecordIn:
            for (const TXString& name : node.names)
                if (const ObjectId format = FormatNamed(doc, name)) bound.formats.push_back(format);
            break;
        case CriteriaNode::Kind::SymbolIs: {
            const ObjectId id = doc.FindByName(node.names.front());
            const ObjectData* data = doc.Get(id);
            bound.symbol = data && data->type == RVObjectType::kSymbolDefinition ? id : 0;
            break;
        }
        case CriteriaNode::Kind::FieldCompare:
            bound.field = ResolveField(doc, lookups, node.names[0], node.names[1], PopupShown::kStoredValue);
            bound.compare = node.compare;
            bound.literal = node.literal;
            // Set whenever the literal reads in full as a number, even quoted as '12', and this
            // lets FieldMatches compare numerically.
            bound.literalNumber = ReadNumber(node.literal);
            break;
        default:
            break;
    }
    for (const CriteriaNode& child : node.children) bound.children.push_back(Bind(doc, lookups, child));
    return bound;
}

// Any sign of order works; only its comparison with zero is used.
bool Compared(int order, CriteriaNode::Compare compare) {
    switch (compare) {
        case CriteriaNode::Compare::Equal:
            return order == 0;
        case CriteriaNode::Compare::NotEqual:
            return order != 0;
        case CriteriaNode::Compare::Less:
            return order < 0;
        case CriteriaNode::Compare::Greater:
            return order > 0;
        case CriteriaNode::Compare::LessEqual:
            return order <= 0;
        case CriteriaNode::Compare::GreaterEqual:
            return order >= 0;
    }
    return false;
}

// A field an object lacks satisfies no comparison, "<>" included.
bool FieldMatches(const Document& doc, const ObjectData& object, const BoundNode& node) {
    const Value shown = FieldShown(doc, object, node.field);
    if (std::holds_alternative<std::monostate>(shown)) return false;
    std::optional<double> number;
    // If the field shows " 3 " and the literal is 10, both read as numbers, 3 < 10, and "<" holds.
    // With literal 'abc', it falls back to comparing text without regard to case.
    if (const double* real = std::get_if<double>(&shown))
        number = *real;
    else
        number = ReadNumber(std::get<TXString>(shown));
    if (number && node.literalNumber)
        return Compared(*number < *node.literalNumber ? -1 : (*number > *node.literalNumber ? 1 : 0), node.compare);
    return Compared(ValueAsText(shown).CompareNoCase(node.literal), node.compare);
}

bool Matches(const Document& doc, const ObjectData& object, const BoundNode& node) {
    switch (node.kind) {
        case CriteriaNode::Kind::Everything:
            return true;
        case CriteriaNode::Kind::RecordIn:
            // A RecordIn whose names all failed to resolve has no formats and matches nothing.
            return std::any_of(node.formats.begin(), node.formats.end(),
                               [&](ObjectId format) { return RecordOf(doc, object, format) != 0; });
        case CriteriaNode::Kind::SymbolIs: {
            const SymbolData* symbol = object.As<SymbolData>();
            return node.symbol && symbol && symbol->definition == node.symbol;
        }
        case CriteriaNode::Kind::FieldCompare:
            return FieldMatches(doc, object, node);
        case CriteriaNode::Kind::And:
            // And and Or stop at the first child that decides them.
            return std::all_of(node.children.begin(), node.children.end(),
                               [&](const BoundNode& child) { return Matches(doc, object, child); });
        case CriteriaNode::Kind::Or:
            return std::any_of(node.children.begin(), node.children.end(),
                               [&](const BoundNode& child) { return Matches(doc, object, child); });
        case CriteriaNode::Kind::Not:
            // A Not always has exactly one child, pushed by Unary.
            return !Matches(doc, object, node.children.front());
    }
    return false;
}

std::vector<uint32_t> Union(const std::vector<std::vector<uint32_t>>& lists) {
    // Concatenates, sorts and removes repeats, giving ascending unique positions. An empty result
    // means no object needs testing.
    std::vector<uint32_t> out;
    for (const auto& list : lists) out.insert(out.end(), list.begin(), list.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The positions worth testing for the node, ascending; none when every
// object must be tested.
std::optional<std::vector<uint32_t>> Candidates(const DrawingIndex& index, const BoundNode& node) {
    switch (node.kind) {
        case CriteriaNode::Kind::RecordIn: {
            std::vector<std::vector<uint32_t>> lists;
            for (const ObjectId format : node.formats)
                if (const auto* list = index.WithFormat(format)) lists.push_back(*list);
            return Union(lists);
        }
        case CriteriaNode::Kind::SymbolIs: {
            const auto* list = node.symbol ? index.WithSymbol(node.symbol) : nullptr;
            return list ? *list : std::vector<uint32_t>{};
        }
        case CriteriaNode::Kind::FieldCompare: {
            // Only objects carrying the format can match.
            const auto* list = node.field.format ? index.WithFormat(node.field.format) : nullptr;
            return list ? *list : std::vector<uint32_t>{};
        }
        // Any child's list already holds every match of the And, so the shortest is kept: children
        // with 40 and 5 candidates give 5. Children without a list are skipped, and if none has
        // one, every object is tested.
        case CriteriaNode::Kind::And: {
            std::optional<std::vector<uint32_t>> best;
            for (const BoundNode& child : node.children)
                if (auto list = Candidates(index, child); list && (!best || list->size() < best->size()))
                    best = std::move(list);
            return best;
        }
        // An Or narrows only when every child does; one child that could match anything forces a
        // full scan.
        case CriteriaNode::Kind::Or: {
            std::vector<std::vector<uint32_t>> lists;
            for (const BoundNode& child : node.children) {
                auto list = Candidates(index, child);
                if (!list) return std::nullopt;
                lists.push_back(std::move(*list));
            }
            return Union(lists);
        }
        // Everything and Not can match objects outside any index, so they give no list.
        default:
            return std::nullopt;
    }
}

TXString LayerNameOf(const Document& doc, const ObjectData& object) {
    // Climbs parents to the nearest layer; an object under no layer shows an empty name.
    for (const ObjectData* at = doc.Get(object.parent); at; at = doc.Get(at->parent))
        if (at->type == RVObjectType::kLayer) return at->name;
    return {};
}

// A column's formula with its names looked up once for the row.
struct BoundColumn {
    CellFormula formula;
    FieldRef field;
};

Value CellFor(const Document& doc, const ObjectData& object, const BoundColumn& column) {
    switch (column.formula.kind) {
        case CellFormula::Kind::Number:
            return column.formula.number;
        case CellFormula::Kind::Text:
            return column.formula.text;
        case CellFormula::Kind::Count:
            // One per object; Arrange replaces it with the group's member count when rows are
            // grouped.
            return 1.0;
        case CellFormula::Kind::Layer:
            return LayerNameOf(doc, object);
        case CellFormula::Kind::Class:
            return doc.ClassName(object.classId);
        case CellFormula::Kind::Field:
            return FieldShown(doc, object, column.field);
        case CellFormula::Kind::InternalIndex:
            return double(object.internalIndex);
        default:
            return {};
    }
}

// Empty first, then numbers, then texts without regard to case.
int CompareCells(const Value& a, const Value& b) {
    const auto rank = [](const Value& v) {
        return std::holds_alternative<std::monostate>(v) ? 0 : (std::holds_alternative<double>(v) ? 1 : 2);
    };
    // Equal ranks mean both sides hold the same alternative, which makes the get calls on b valid.
    if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    if (const TXString* x = std::get_if<TXString>(&a)) return x->CompareNoCase(std::get<TXString>(b));
    return 0;
}

// Column numbers of the sheet among the three; those outside it are unset.
std::vector<size_t> ColumnsOf(const std::array<int16_t, 3>& chosen, int32_t columns) {
    std::vector<size_t> out;
    // Keeps the given order and makes indices zero-based. {2, 0, 9} on a 5-column sheet gives {1},
    // because 0 and 9 fall outside.
    for (const int16_t column : chosen)
        if (column >= 1 && column <= columns) out.push_back(size_t(column - 1));
    return out;
}

// Sorted by the sort columns (stable: drawing order otherwise); grouped by
// the summary columns.
std::vector<WorksheetData::Subrow> Arrange(std::vector<WorksheetData::Subrow> perObject,
                                           const std::vector<BoundColumn>& columns, const RVSortAndSummary& how) {
    const auto columnCount = static_cast<int32_t>(columns.size());
    const std::vector<size_t> sortBy = ColumnsOf(how.sort, columnCount);
    if (!sortBy.empty())
        std::stable_sort(perObject.begin(), perObject.end(), [&](const auto& a, const auto& b) {
            for (const size_t c : sortBy)
                if (const int order = CompareCells(a[c], b[c])) return order < 0;
            return false;
        });
    const std::vector<size_t> groupBy = ColumnsOf(how.summary, columnCount);
    if (groupBy.empty()) return perObject;

    // Cells that compare equal give equal keys: numbers by their exact text,
    // texts in lower case.
    const auto keyOf = [&](const WorksheetData::Subrow& row) {
        std::string key;
        for (const size_t c : groupBy) {
            if (const double* number = std::get_if<double>(&row[c]))
                key += "n" + RealToText(*number).str();
            else if (const TXString* text = std::get_if<TXString>(&row[c]))
                key += "t" + TXString(*text).MakeLower().str();
            // The null byte ends each column's part, so neighbouring columns cannot run together
            // into one key. An empty cell adds only this byte.
            key.push_back('\0');
        }
        return key;
    };
    std::vector<WorksheetData::Subrow> groups;
    std::vector<size_t> counts;
    std::unordered_map<std::string, size_t> groupOfKey;
    for (WorksheetData::Subrow& row : perObject) {
        // A key's first row becomes its group's row, so groups follow the sorted order. Each later
        // row blanks any column where it differs from the group, so a group shows only values all
        // members share.
        const auto [found, added] = groupOfKey.emplace(keyOf(row), groups.size());
        if (added) {
            groups.push_back(std::move(row));
            counts.push_back(1);
            continue;
        }
        WorksheetData::Subrow& group = groups[found->second];
        ++counts[found->second];
        for (size_t c = 0; c < row.size(); ++c)
            if (CompareCells(group[c], row[c]) != 0) group[c] = Value();
    }
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].formula.kind == CellFormula::Kind::Count) groups[g][c] = double(counts[g]);
    return groups;
}

void ListRow(const Document& doc, const DrawingIndex& index, FieldLookups& lookups, WorksheetData& sheet, int32_t row) {
    std::vector<WorksheetData::Subrow>& listed = sheet.subrows[row];
    // Cleared first, so a header that no longer parses leaves the row empty.
    listed.clear();
    const std::optional<DatabaseCriteria> criteria = ParseDatabaseCriteria(sheet.cells[sheet.CellAt(row, 0)]);
    if (!criteria) return;
    const BoundNode root = Bind(doc, lookups, criteria->root);

    // Column 0 holds the criteria; formula columns 1 to sheet.columns are stored at index c - 1.
    std::vector<BoundColumn> columns(size_t(sheet.columns));
    for (int32_t c = 1; c <= sheet.columns; ++c) {
        BoundColumn& column = columns[size_t(c - 1)];
        column.formula = ParseCellFormula(sheet.cells[sheet.CellAt(row, c)]);
        if (column.formula.kind == CellFormula::Kind::Field)
            column.field =
                ResolveField(doc, lookups, column.formula.text, column.formula.field, PopupShown::kDisplayText);
    }

    const auto& entries = index.Entries();
    const auto consider = [&](uint32_t position, std::vector<WorksheetData::Subrow>& out) {
        const DrawingIndex::Entry& entry = entries[position];
        // Objects reached through a group are skipped unless INOBJECT appeared. The index holds
        // only ids, so the object is fetched again.
        if (entry.inGroup && !criteria->insideGroups) return;
        const ObjectData* object = doc.Get(entry.id);
        if (!object || !Matches(doc, *object, root)) return;
        WorksheetData::Subrow cells;
        cells.reserve(columns.size());
        for (const BoundColumn& column : columns) cells.push_back(CellFor(doc, *object, column));
        out.push_back(std::move(cells));
    };
    std::vector<WorksheetData::Subrow> perObject;
    // Candidate positions come ascending, so both paths list objects in drawing order before
    // Arrange.
    if (const auto candidates = Candidates(index, root))
        for (const uint32_t position : *candidates) consider(position, perObject);
    else
        for (uint32_t position = 0; position < entries.size(); ++position) consider(position, perObject);

    // A row with no sort-and-summary entry uses a default RVSortAndSummary.
    const auto how = sheet.sortAndSummary.find(row);
    listed =
        Arrange(std::move(perObject), columns, how == sheet.sortAndSummary.end() ? RVSortAndSummary{} : how->second);
}

}  // namespace

void RecalculateSheet(const Document& doc, WorksheetData& sheet, const FieldUnitsOf& unitsOf,
                      const FieldChoicesOf& choicesOf) {
    // One index and one cache serve every row. Clearing all subrows first drops the listings of
    // rows that are no longer database rows.
    const DrawingIndex index(doc);
    FieldLookups lookups(unitsOf, choicesOf);
    sheet.subrows.clear();
    // Row 0 is never listed; only rows 1 to sheet.rows are checked.
    for (int32_t row = 1; row <= sheet.rows; ++row)
        if (IsDatabaseCriteria(sheet.cells[sheet.CellAt(row, 0)])) ListRow(doc, index, lookups, sheet, row);
}

void RecalculateSheetRow(const Document& doc, WorksheetData& sheet, int32_t row, const FieldUnitsOf& unitsOf,
                         const FieldChoicesOf& choicesOf) {
    // A row with no header cell, or one that is not a database row, keeps its subrows as they
    // were.
    if (!sheet.IsCell(row, 0) || !IsDatabaseCriteria(sheet.cells[sheet.CellAt(row, 0)])) return;
    FieldLookups lookups(unitsOf, choicesOf);
    // Builds a fresh index on each call, a full walk of the document; RecalculateSheet shares one
    // index across all rows.
    ListRow(doc, DrawingIndex(doc), lookups, sheet, row);
}

}  // namespace StandIn
