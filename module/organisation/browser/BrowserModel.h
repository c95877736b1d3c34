#pragma once
// The organisation browser's model of the records attached to a reference
// object and of their fields, with the plain rules the browser, its lists and
// the bulk editor share: field kind names, which kinds have an editor, the
// flags that colour and filter rows, and the saved-settings names of columns.
// Both lists are addressed by (record index, field index): list i of the
// fields belongs to record i and holds `fieldCount` fields.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKParameters.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {

struct AOE_RecordInfo {
    TXString name;
    uint64_t fieldCount = 0;
    int32_t paneID = -1;  // the bulk editor's tab pane
    bool isHidden = false;
    bool isIfc = false;
};

struct AOE_FieldInfo {
    TXString name;
    TXString localizedName;
    TXString displayName;
    int32_t type = -1;
    bool isVisible = true;  // a column of the object list, the report and the editor
    bool isRedField = false;
    bool isOrangeField = false;
    int32_t controlID = 0;  // the bulk editor's control
};

using AOE_RecordList = std::vector<AOE_RecordInfo>;
using AOE_FieldLists = std::vector<std::vector<AOE_FieldInfo>>;

// The host's record field kind codes the browser names.
namespace AOEFieldKind {
constexpr int32_t kLongInt = RVFieldType::kInteger;
constexpr int32_t kBoolean = RVFieldType::kBoolean;
constexpr int32_t kReal = RVFieldType::kReal;
constexpr int32_t kText = RVFieldType::kText;
constexpr int32_t kCoordDisp = RVFieldType::kLength;
constexpr int32_t kPopUp = RVFieldType::kPopup;
constexpr int32_t kRadio = RVFieldType::kRadio;
constexpr int32_t kCoordLocX = RVFieldType::kXCoordinate;
constexpr int32_t kCoordLocY = RVFieldType::kYCoordinate;
constexpr int32_t kStaticText = RVFieldType::kHiddenText;
constexpr int32_t kControlPoint = RVFieldType::kControlPoint;
constexpr int32_t kDimStdPopUp = RVFieldType::kDimensionStandard;
constexpr int32_t kPrecisionPopUp = RVFieldType::kPrecision;
constexpr int32_t kClassesPopup = RVFieldType::kClass;
constexpr int32_t kLayersPopup = RVFieldType::kLayer;
constexpr int32_t kAngle = RVFieldType::kAngle;
constexpr int32_t kArea = RVFieldType::kArea;
constexpr int32_t kVolume = RVFieldType::kVolume;
}  // namespace AOEFieldKind

// How a field's value is read and shown.
enum class FieldValueKind { Integer, Boolean, Real, Angle, Text, Empty, Unknown };
FieldValueKind ValueKindOf(int32_t kind);

// The control the bulk editor gives a field; None shows its label alone.
enum class FieldControlKind { None, Integer, Check, Real, Text, PullDown, ClassPullDown };
FieldControlKind ControlKindOf(int32_t kind);
// The edit kind of a real edit (number, angle, x or y coordinate).
int32_t RealEditKindOf(int32_t kind);

// "kFieldLongInt" ... "kFieldVolume"; "kFieldUnknown" for the rest.
TXString GetFieldTypeName(int32_t kind);
// Kinds the bulk editor gives a control.
bool HasFieldEditor(int32_t kind);

// The record format's name holds "_Ifc" after its first character.
bool IsIfcRecordName(const TXString& name);
// A name with a blank after its first character has every blank replaced by
// "_"; one whose only blank is its first character is kept.
TXString ColumnSettingName(const TXString& name);
// Host saved-settings category of a field's column visibility (key "IsVisible").
TXString ColumnVisibilityCategory(const TXString& recordName, const TXString& fieldName);
// Dialog saved-settings key of a field column's width: the field's name
// twice, so like-named fields of different records share one width.
TXString ColumnWidthKey(const TXString& fieldName);

// A field as the browser describes it, with its display name and colours.
AOE_FieldInfo MakeFieldInfo(const TXString& name, const TXString& localizedName, int32_t type, bool visible);

struct BrowserFilters {
    TXString text;
    bool showHiddenRecords = false;
    bool showIfcRecords = false;
    bool showRedFields = false;
    bool showOrangeFields = false;
};
bool IsRecordShown(const AOE_RecordInfo& record, const BrowserFilters& filters);
bool IsFieldShown(const AOE_FieldInfo& field, const BrowserFilters& filters);

// What a pop-up or radio cell shows for the stored value: the text of the
// choice whose value it is (first of equal values) when that text is not
// empty; otherwise the choice value at the index the value reads as, when
// that index is one of the choices; otherwise the stored value itself.
TXString ChoiceCellText(const std::vector<RVParameterChoice>& choices, const TXString& value);

// Every field of the model in order with its running number (from 1):
// `visit(recordIndex, fieldIndex, number)`.
template <class Visit>
void ForEachField(const AOE_RecordList& records, const AOE_FieldLists& fields, Visit visit) {
    int32_t number = 0;
    for (size_t r = 0; r < records.size() && r < fields.size(); ++r)
        for (size_t f = 0; f < fields[r].size(); ++f) visit(r, f, ++number);
}
// The field whose running number is `number`; null when there is none.
AOE_FieldInfo* FieldByNumber(AOE_FieldLists& fields, int64_t number);
// The number of visible fields of all records.
int32_t VisibleFieldCount(const AOE_FieldLists& fields);

}  // namespace Norvaskel
