/*
 * Maps host field type codes to their names both ways, and works out from a worksheet column's
 * formula which record format and field it reads, along with its shown name, edit rule and popup
 * choices. Plug-in formats get those extras from the module's parameter tables and event sink.
 * Also resets and checks a WorksheetBlock's column settings. ImportCells keeps a row's cells in a
 * vector sorted by column, so lookups use binary search.
 */
#include "organisation/worksheets/WorksheetRecords.h"

#include <algorithm>
#include <stdexcept>

#include "HostExtensionServices.h"
#include "IParametricEventSink.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricEventSink.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// One table row, pairing a host field type code with the name of its constant.
struct FieldTypeName {
    int32_t code;
    const char* name;
};

// Both GetFieldTypeName and GetFieldTypeCode scan this table linearly, so a code missing from it
// has no name and fails both lookups.
constexpr FieldTypeName kFieldTypeNames[] = {
    {1, "kFieldLongInt"},
    {2, "kFieldBoolean"},
    {3, "kFieldReal"},
    {4, "kFieldText"},
    {7, "kFieldCoordDisp"},
    {8, "kFieldPopUp"},
    {9, "kFieldRadio"},
    {10, "kFieldCoordLocX"},
    {11, "kFieldCoordLocY"},
    {14, "kFieldStaticText"},
    {15, "kFieldControlPoint"},
    {16, "kFieldDimStdPopUp"},
    {17, "kFieldPrecisionPopUp"},
    {18, "kFieldClassesPopup"},
    {19, "kFieldLayersPopup"},
    {20, "kFieldAngle"},
    {21, "kFieldArea"},
    {22, "kFieldVolume"},
    {23, "kFieldClass"},
    {24, "kFieldBuildingMaterial"},
    {25, "kFieldFill"},
    {26, "kFieldPenStyle"},
    {27, "kFieldPenWeight"},
    {28, "kFieldColor"},
    {29, "kFieldTexture"},
    {30, "kFieldSymDef"},
};

// Copies the text and erases every occurrence of `drop`; for example, dropping '=' from "='A'"
// gives "'A'".
TXString Without(const TXString& text, char drop) {
    std::string out = text.str();
    std::erase(out, drop);
    return TXString(std::move(out));
}

// One name between single quotes from `at`, a doubled quote standing for
// one; false when the quotes do not close.
bool ReadQuoted(const std::string& text, size_t& at, std::string& name) {
    // `at` must point at the opening quote; on success it ends one past the closing quote. For
    // example, "'It''s'" read from 0 gives It's, with `at` at 7.
    if (at >= text.size() || text[at] != '\'') return false;
    name.clear();
    for (++at; at < text.size(); ++at) {
        if (text[at] != '\'') {
            name += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '\'') {
            name += '\'';
            ++at;
        } else {
            ++at;
            return true;
        }
    }
    // The text ended inside the quotes; `name` holds a partial read, and the caller falls back to
    // the plain reading.
    return false;
}

// "='Format'.'Field'" as the worksheets write it, names quoted with their
// own quotes doubled; else the plain reading: every "=" and quote dropped,
// and exactly two parts between full stops.
std::vector<TXString> FormulaNames(const TXString& formula) {
    const std::string& text = formula.str();
    // Starts after the leading "=", which the caller has already matched.
    size_t at = 1;
    std::string format, field;
    // For example, "='Door'.'Width'": the first name ends with `at` at 7 on the full stop, the
    // second starts at 8 and ends at 15, the text's length, giving {Door, Width}.
    if (ReadQuoted(text, at, format) && at < text.size() && text[at] == '.' && ReadQuoted(text, ++at, field) &&
        at == text.size())
        return {TXString(format), TXString(field)};
    // For example, "='Door.Width'" reads one quoted name and then runs out of text, so the
    // fallback drops "=" and quotes and splits "Door.Width" at the full stop.
    return Without(Without(formula, '='), '\'').Split('.');
}

// The module's own parameter entry of a plug-in object type, with its
// localised name and choices, as the host built the type from it.
const RVParameterEntry* ParameterEntry(IExtensionParametric* extension, const TXString& field) {
    // A null extension gives empty tables. The scan stops at a null or empty name, and the first
    // entry whose name matches ignoring case wins.
    const RVParametricTables tables = extension ? extension->GetTables() : RVParametricTables{};
    for (const RVParameterEntry* entry = tables.parameters; entry && entry->name && *entry->name; ++entry)
        if (field.EqualNoCase(entry->name)) return entry;
    return nullptr;
}

std::vector<RVParameterChoice> ChoicesOf(IExtensionParametric* extension, int16_t set) {
    std::vector<RVParameterChoice> choices;
    const RVParametricTables tables = extension ? extension->GetTables() : RVParametricTables{};
    // A set of 0 names no choices, since 0 also marks the end of the choice table.
    if (set == 0) return choices;
    for (const RVChoiceEntry* entry = tables.choices; entry && entry->set != 0; ++entry)
        if (entry->set == set)
            choices.push_back({entry->value, TXString::LoadLocalized(entry->stringTable, entry->key)});
    return choices;
}

// Comparator for lower_bound over entries kept sorted by column.
bool BeforeColumn(const ImportCells::Entry& entry, int16_t column) { return entry.first < column; }

}  // namespace

// An absent field type, or one with no value class, is treated as text.
WorksheetValueClass ValueClassOf(std::optional<int32_t> fieldType) {
    return (fieldType ? FieldValueClassOf(*fieldType) : std::nullopt).value_or(FieldValueClass::kText);
}

bool GetFieldTypeName(int32_t code, TXString& name) {
    for (const FieldTypeName& row : kFieldTypeNames)
        if (row.code == code) {
            name = row.name;
            return true;
        }
    return false;
}

bool GetFieldTypeCode(const TXString& name, int32_t& code) {
    for (const FieldTypeName& row : kFieldTypeNames)
        if (name.EqualNoCase(row.name)) {
            code = row.code;
            return true;
        }
    return false;
}

bool GetColumnTypeName(const WorksheetColumn& column, TXString& name) {
    if (column.isFunction) {
        name = kFunctionTypeName;
        return true;
    }
    // A non-function column has a type name only if its field type is in the table.
    return column.fieldType && GetFieldTypeName(*column.fieldType, name);
}

bool WorksheetBlock::HasSummary() const {
    // -1 marks an unused summary slot.
    return std::any_of(summaryColumns.begin(), summaryColumns.end(), [](int16_t c) { return c != -1; });
}

bool WorksheetBlock::CheckIndexColumn() const {
    // -1 means no index column. The alert shows the formula the user must add so rows can be tied
    // back to objects on import.
    if (indexColumn != -1) return true;
    gSDK->ShowInformationAlert(
        "Missing Reference Index",
        TXString("The following formula is required for export in a database column:\n") + indexFormula, 0, {}, {}, {});
    return false;
}

void WorksheetBlock::Reset() {
    // Three slots each, -1 standing for none.
    sortColumns = {-1, -1, -1};
    summaryColumns = {-1, -1, -1};
    readSummaryColumns = {-1, -1, -1};
    columns.clear();
    rows.clear();
    worksheet = nullptr;
    headerRow = -1;
    indexColumn = -1;
    followsStaticRow = false;
}

bool ParseColumnFormula(WorksheetColumn& column) {
    const std::string& formula = column.formula.str();
    // Cleared first so that a formula which no longer names a field leaves no type from an earlier
    // parse.
    column.fieldType.reset();
    column.isFunction = false;
    // Only "='" formulas can name a field, and true is returned only when both the format and the
    // field are found.
    if (formula.rfind("='", 0) == 0) {
        const std::vector<TXString> parts = FormulaNames(column.formula);
        if (parts.size() != 2) return false;
        HostSDK* sdk = gSDK;
        const RVHandle format = sdk->FindObjectByName(parts[0]);
        // The name must find a record format object; another kind of object with that name is
        // refused.
        if (!format || sdk->GetObjectTypeCode(format) != RVObjectType::kRecordFormat) return false;
        const RVFC::RVObjects::RVRecordFormatObj fields(format);
        const int32_t index = fields.GetFieldIndex(parts[1]);
        if (index < 0) return false;

        // The names as the format spells them: a formula may write them in
        // other letter case, and what is keyed by them (unit conversions,
        // the object's worksheet edit rules) compares them exactly.
        const TXString formatName = fields.GetFormatName();
        const TXString fieldName = fields.GetFieldName(index);
        column.recordFormatName = formatName;
        column.fieldName = fieldName;
        column.fieldType = fields.GetFieldType(index);
        column.fieldDisplayName = fieldName;
        // For plug-in formats, the shown name comes from the module's localised entry, editability
        // from its event sink, and popup choices from its choice set.
        if (fields.IsParametricFormat()) {
            IExtensionParametric* extension = nullptr;
            RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
            if (services) extension = services->GetParametricExtension(formatName);
            const RVParameterEntry* entry = ParameterEntry(extension, fieldName);
            if (entry) {
                const TXString shown = TXString::LoadLocalized(entry->stringTable, entry->key);
                if (!shown.IsEmpty()) column.fieldDisplayName = shown;
            }
            // Only the module's own sinks are asked; another module's
            // object keeps every field editable.
            auto* sink =
                extension ? dynamic_cast<RVFC::RVParametric_EventSink*>(RVFC::GuardedTarget(
                                dynamic_cast<IParametricEventSink*>(extension->GetProvider(IParametricEventSink::kID))))
                          : nullptr;
            if (sink && !sink->AllowWorksheetEdit(fieldName)) column.readOnly = true;
            // Choices are filled only when the module's own parameter entry was found.
            if (column.fieldType == RVFieldType::kPopup && entry)
                column.popupChoices = ChoicesOf(extension, entry->choiceSet);
        }
        return true;
    }
    // "=RUN" columns become read-only integers and other "=" formulas become read-only functions.
    // Both, like a formula without "=", return false with no field.
    if (formula.rfind("=RUN", 0) == 0) {
        column.readOnly = true;
        column.fieldType = RVFieldType::kInteger;
    } else if (!formula.empty() && formula.front() == '=') {
        column.readOnly = true;
        column.isFunction = true;
    }
    return false;
}

ImportCell& ImportCells::operator[](int16_t column) {
    // Cells come in column order: the new one goes at the end.
    if (m_entries.empty() || m_entries.back().first < column)
        return m_entries.emplace_back(column, ImportCell{}).second;
    // Inserting out of order: with columns 1 and 3 present, column 2 gets `at` at column 3 and
    // goes before it, so order is kept and a column never appears twice.
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), column, BeforeColumn);
    if (at != m_entries.end() && at->first == column) return at->second;
    return m_entries.emplace(at, column, ImportCell{})->second;
}

ImportCells::const_iterator ImportCells::find(int16_t column) const {
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), column, BeforeColumn);
    // Returns end() when no cell is held for that column.
    return at != m_entries.end() && at->first == column ? at : m_entries.end();
}

const ImportCell& ImportCells::at(int16_t column) const {
    const auto found = find(column);
    // A missing column throws std::out_of_range instead of adding a cell the way operator[] does.
    if (found == end()) throw std::out_of_range("no cell in this column");
    return found->second;
}

// Reuses the const lookup, so both overloads find and throw the same way.
ImportCell& ImportCells::at(int16_t column) { return const_cast<ImportCell&>(std::as_const(*this).at(column)); }

}  // namespace Norvaskel
