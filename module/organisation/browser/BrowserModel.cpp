/*
 * Maps the host's field kind codes through one table to value kinds, control kinds and kind names,
 * and builds field descriptions with their red and orange flags. The red and orange flags, the
 * hidden and IFC record flags and the text filter then decide which rows and fields the browser
 * shows. It also turns stored pop-up values into cell text, makes the saved-settings names of
 * columns, and walks the nested per-record field lists by running number. Everything here is pure
 * computation on its arguments; the only shared state is the constant kind table.
 */
#include "organisation/browser/BrowserModel.h"

#include <array>
#include <cctype>

namespace Norvaskel {

namespace {

// A localized name equal to this marker is not shown; the field's own name is used. Because the
// marker contains "__", such a field is also red.
constexpr const char* kDoNotChange = "__RUZ_DO_NOT_CHANGE";

// One code's entry; a null name marks a code the module does not know.
struct KindRow {
    const char* name;
    FieldValueKind value;
    FieldControlKind control;
};

// Codes 1 to 22 in order; the empty names are the codes the module does not know.
constexpr std::array<KindRow, 22> kKinds{{
    {"kFieldLongInt", FieldValueKind::Integer, FieldControlKind::Integer},
    {"kFieldBoolean", FieldValueKind::Boolean, FieldControlKind::Check},
    {"kFieldReal", FieldValueKind::Real, FieldControlKind::Real},
    {"kFieldText", FieldValueKind::Text, FieldControlKind::Text},
    {nullptr, FieldValueKind::Unknown, FieldControlKind::None},
    {nullptr, FieldValueKind::Unknown, FieldControlKind::None},
    {"kFieldCoordDisp", FieldValueKind::Real, FieldControlKind::Real},
    {"kFieldPopUp", FieldValueKind::Text, FieldControlKind::PullDown},
    {"kFieldRadio", FieldValueKind::Text, FieldControlKind::PullDown},
    {"kFieldCoordLocX", FieldValueKind::Real, FieldControlKind::Real},
    {"kFieldCoordLocY", FieldValueKind::Real, FieldControlKind::Real},
    {nullptr, FieldValueKind::Unknown, FieldControlKind::None},
    {nullptr, FieldValueKind::Unknown, FieldControlKind::None},
    {"kFieldStaticText", FieldValueKind::Text, FieldControlKind::Text},
    {"kFieldControlPoint", FieldValueKind::Empty, FieldControlKind::None},
    {"kFieldDimStdPopUp", FieldValueKind::Empty, FieldControlKind::None},
    {"kFieldPrecisionPopUp", FieldValueKind::Empty, FieldControlKind::None},
    {"kFieldClassesPopup", FieldValueKind::Text, FieldControlKind::ClassPullDown},
    {"kFieldLayersPopup", FieldValueKind::Empty, FieldControlKind::None},
    {"kFieldAngle", FieldValueKind::Angle, FieldControlKind::Real},
    {"kFieldArea", FieldValueKind::Real, FieldControlKind::Real},
    {"kFieldVolume", FieldValueKind::Real, FieldControlKind::Real},
}};

// Code k is row k-1: code 1 is the first row. Codes out of 1..22, and rows with no name such as
// code 5, give null, so callers fall back to Unknown, None or "kFieldUnknown".
const KindRow* RowOf(int32_t kind) {
    if (kind < 1 || kind > static_cast<int32_t>(kKinds.size())) return nullptr;
    const KindRow& row = kKinds[static_cast<size_t>(kind - 1)];
    return row.name ? &row : nullptr;
}

// A case-sensitive substring test; callers uppercase both sides themselves when they need
// case-insensitivity.
bool Contains(const TXString& text, const char* part) { return text.str().find(part) != std::string::npos; }

// Takes its argument by value, so the caller's text is left unchanged.
TXString Upper(TXString text) { return text.MakeUpper(); }

// A whole number in decimal digits, without sign or blanks.
bool IsIndexText(const TXString& text) {
    const std::string& s = text.str();
    // Nine digits at most keeps the number below 1,000,000,000, which fits in a 32-bit integer
    // when the text is converted.
    if (s.empty() || s.size() > 9) return false;
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

FieldValueKind ValueKindOf(int32_t kind) {
    const KindRow* row = RowOf(kind);
    return row ? row->value : FieldValueKind::Unknown;
}

FieldControlKind ControlKindOf(int32_t kind) {
    const KindRow* row = RowOf(kind);
    return row ? row->control : FieldControlKind::None;
}

// Only the two coordinate kinds and angles get their own edit kind. Every other code, unknown ones
// included, gets a plain number edit.
int32_t RealEditKindOf(int32_t kind) {
    switch (kind) {
        case AOEFieldKind::kCoordLocX:
            return RVEditRealKind::kXCoordinate;
        case AOEFieldKind::kCoordLocY:
            return RVEditRealKind::kYCoordinate;
        case AOEFieldKind::kAngle:
            return RVEditRealKind::kAngle;
        default:
            return RVEditRealKind::kNumber;
    }
}

TXString GetFieldTypeName(int32_t kind) {
    const KindRow* row = RowOf(kind);
    return row ? TXString(row->name) : TXString("kFieldUnknown");
}

bool HasFieldEditor(int32_t kind) { return ControlKindOf(kind) != FieldControlKind::None; }

bool IsIfcRecordName(const TXString& name) {
    // The search starts at index 1, so "_IfcWall" does not count while "Pset_IfcWall" does.
    const size_t at = name.str().find("_Ifc", 1);
    return at != std::string::npos;
}

TXString ColumnSettingName(const TXString& name) {
    std::string text = name.str();
    // "Door Data" becomes "Door_Data"; " Door", whose only blank is at index 0, is returned as it
    // is.
    if (text.find(' ', 1) == std::string::npos) return name;
    for (char& c : text)
        if (c == ' ') c = '_';
    return TXString(text);
}

TXString ColumnVisibilityCategory(const TXString& recordName, const TXString& fieldName) {
    // For record "Door Data" and field "Width" this gives "AOE/AOE/ColumnData/Door_Data/Width".
    return TXString("AOE/AOE/ColumnData/") + ColumnSettingName(recordName) + "/" + ColumnSettingName(fieldName);
}

TXString ColumnWidthKey(const TXString& fieldName) {
    // Unlike ColumnSettingName, every blank is replaced, a leading one too: "Clear Width" gives
    // "ColumnData/Clear_Width/Clear_Width".
    std::string key = "ColumnData/" + fieldName.str() + "/" + fieldName.str();
    for (char& c : key)
        if (c == ' ') c = '_';
    return TXString(key);
}

AOE_FieldInfo MakeFieldInfo(const TXString& name, const TXString& localizedName, int32_t type, bool visible) {
    AOE_FieldInfo field;
    field.name = name;
    field.localizedName = localizedName;
    // An empty localized name also falls back to the field's own name.
    field.displayName = (localizedName.IsEmpty() || localizedName == kDoNotChange) ? name : localizedName;
    field.type = type;
    field.isVisible = visible;
    // Red wins over orange: a static-text or coordinate field whose name holds "__" is red only.
    field.isRedField = Contains(name, "__") || Contains(localizedName, "__");
    field.isOrangeField = !field.isRedField && (type == AOEFieldKind::kStaticText || type == AOEFieldKind::kCoordLocX ||
                                                type == AOEFieldKind::kCoordLocY);
    return field;
}

bool IsRecordShown(const AOE_RecordInfo& record, const BrowserFilters& filters) {
    // Visible records always show. Hidden ones need the hidden flag, and hidden IFC ones need the
    // IFC flag as well.
    if (!record.isHidden) return true;
    return filters.showHiddenRecords && (!record.isIfc || filters.showIfcRecords);
}

bool IsFieldShown(const AOE_FieldInfo& field, const BrowserFilters& filters) {
    // The text filter, case-insensitive on the localized or own name, applies first. A red or
    // orange field must pass it and its colour flag.
    if (!filters.text.IsEmpty()) {
        const std::string wanted = Upper(filters.text).str();
        if (!Contains(Upper(field.localizedName), wanted.c_str()) && !Contains(Upper(field.name), wanted.c_str()))
            return false;
    }
    if (field.isRedField) return filters.showRedFields;
    if (field.isOrangeField) return filters.showOrangeFields;
    return true;
}

TXString ChoiceCellText(const std::vector<RVParameterChoice>& choices, const TXString& value) {
    // With no choices there is nothing to translate, and the stored value is shown as it is.
    if (choices.empty()) return value;
    for (const RVParameterChoice& choice : choices) {
        // Only the first choice with an equal value is looked at; if its text is empty the search
        // stops and the value is read as an index.
        if (choice.value != value) continue;
        if (!choice.text.IsEmpty()) return choice.text;
        break;  // the first pair of a value counts
    }
    // A stored value that is no choice value is read as an index, and only
    // an index into the list picks a choice.
    if (IsIndexText(value)) {
        const auto index = static_cast<size_t>(value.ToInteger());
        if (index < choices.size()) return choices[index].value;
    }
    return value;
}

AOE_FieldInfo* FieldByNumber(AOE_FieldLists& fields, int64_t number) {
    // Numbers run across all lists in order, empty lists adding none. With list sizes 2 and 3,
    // number 4 leaves 3, skips the first list's 2 and picks index 1 of the second list.
    if (number < 1) return nullptr;
    auto remaining = static_cast<uint64_t>(number - 1);
    for (auto& list : fields) {
        if (remaining < list.size()) return &list[remaining];
        remaining -= list.size();
    }
    return nullptr;
}

int32_t VisibleFieldCount(const AOE_FieldLists& fields) {
    // Counts over every field list, without regard to the record list's length.
    int32_t count = 0;
    for (const auto& list : fields)
        for (const AOE_FieldInfo& field : list)
            if (field.isVisible) ++count;
    return count;
}

}  // namespace Norvaskel
