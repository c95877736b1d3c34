#pragma once
// Record formats (type 47), records (type 48) and parametric objects (86).
//
// A format is an ordered list of typed fields, each with a name and a default;
// names may repeat. A record belongs to one format and holds a value for each
// of the format's fields, starting from the defaults; a field added to the
// format later reads its default in older records until written. The field
// operations below take a format (its defaults) or a record (its values).
// Field names are matched without regard to ASCII case; the first field of a
// name wins.
//
// Values convert between the field kinds on read and write: integers, reals
// and booleans into each other (a real read as integer is rounded), texts to
// numbers by their leading number and to booleans by "True" or a non-zero
// number; booleans read as text give "True" or "False".
//
// A parametric object carries a record of its parametric format (the format
// named by its universal name); its parameters are that record's fields.
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Host record field types.
namespace RVFieldType {
constexpr int16_t kInteger = 1;
constexpr int16_t kBoolean = 2;
constexpr int16_t kReal = 3;
constexpr int16_t kText = 4;
constexpr int16_t kLength = 7;
constexpr int16_t kPopup = 8;
constexpr int16_t kRadio = 9;  // one of the choices of its set, shown as radio buttons
constexpr int16_t kXCoordinate = 10;
constexpr int16_t kYCoordinate = 11;
constexpr int16_t kHiddenText = 14;
constexpr int16_t kDimensionStandard = 16;  // a pop-up of the dimension standards
constexpr int16_t kPrecision = 17;          // a pop-up of the number precisions
constexpr int16_t kClass = 18;
constexpr int16_t kLayer = 19;  // a layer's name, chosen from the document's layers
constexpr int16_t kAngle = 20;
constexpr int16_t kArea = 21;
constexpr int16_t kVolume = 22;
constexpr int16_t kFill = 25;
constexpr int16_t kPenStyle = 26;
constexpr int16_t kPenWeight = 27;
constexpr int16_t kColour = 28;
// Types the host stores as reals (6, 12, 15) or as integers (23, 24, 29,
// 30); what 6 and 12 show is the host's.
constexpr int16_t k6 = 6;
constexpr int16_t k12 = 12;
constexpr int16_t kControlPoint = 15;
constexpr int16_t kClassIndex = 23;  // a class, stored by its index
constexpr int16_t kBuildingMaterial = 24;
constexpr int16_t kTexture = 29;
constexpr int16_t kSymbolDefinition = 30;  // a symbol definition's name
}  // namespace RVFieldType

// Document lists reached from the document root (57: the resources, among
// them the record formats).
namespace RVDocumentList {
constexpr int16_t kResources = 57;
}

// Modes of GetParametricDefinition.
namespace RVParametricDefinitionMode {
constexpr int16_t kFind = 0;
constexpr int16_t kEditDefaults = 1;  // the user edits the type's default values
constexpr int16_t kEnsure = 2;
}  // namespace RVParametricDefinitionMode

class SDKRecords {
public:
    // A new plain format without fields in the document's resource list; null
    // for an empty name or one another object holds.
    virtual RVHandle CreateRecordFormat(const TXString& name) = 0;
    // The same, made outside every undo step: undoing the step open while it
    // is made, or the step whose rebuilds make it, keeps it. Only for what
    // must outlive the steps that first need it, such as the counters whose
    // numbers are never given again.
    virtual RVHandle CreateLastingRecordFormat(const TXString& name) = 0;
    virtual bool IsParametricFormat(RVHandle format) = 0;
    virtual bool SetParametricFormat(RVHandle format, bool parametric) = 0;
    // The localised name of a parametric format; empty for a plain one.
    virtual TXString GetFormatDisplayName(RVHandle format) = 0;
    // The parametric format of an object type. Mode 1 is the request to edit
    // the type's default values, 0 and 2 only ask; null when the document has
    // no such definition.
    virtual RVHandle GetParametricDefinition(const TXString& universalName, int16_t mode) = 0;

    // Fields of a format or a record. Indices count from 0.
    virtual int32_t GetFieldCount(RVHandle formatOrRecord) = 0;
    virtual TXString GetFieldName(RVHandle formatOrRecord, int32_t index) = 0;
    // 0 for no such field.
    virtual int16_t GetFieldType(RVHandle formatOrRecord, int32_t index) = 0;
    // The first field of that name; -1 when there is none.
    virtual int32_t FindField(RVHandle formatOrRecord, const TXString& name) = 0;
    // Appends a field with its default (converted to the field's kind);
    // gives its index, -1 for no format or an empty name.
    virtual int32_t AddFieldInt(RVHandle format, const TXString& name, int16_t type, int32_t defaultValue) = 0;
    virtual int32_t AddFieldBool(RVHandle format, const TXString& name, int16_t type, bool defaultValue) = 0;
    virtual int32_t AddFieldReal(RVHandle format, const TXString& name, int16_t type, double defaultValue) = 0;
    virtual int32_t AddFieldText(RVHandle format, const TXString& name, int16_t type, const TXString& defaultValue) = 0;
    virtual bool DeleteField(RVHandle format, int32_t index) = 0;

    // A format's default or a record's value; false (and the value untouched)
    // for no such field.
    virtual bool GetFieldInt(RVHandle formatOrRecord, int32_t index, int32_t& value) = 0;
    virtual bool GetFieldBool(RVHandle formatOrRecord, int32_t index, bool& value) = 0;
    virtual bool GetFieldReal(RVHandle formatOrRecord, int32_t index, double& value) = 0;
    virtual bool GetFieldText(RVHandle formatOrRecord, int32_t index, TXString& value) = 0;
    virtual bool SetFieldInt(RVHandle formatOrRecord, int32_t index, int32_t value) = 0;
    virtual bool SetFieldBool(RVHandle formatOrRecord, int32_t index, bool value) = 0;
    virtual bool SetFieldReal(RVHandle formatOrRecord, int32_t index, double value) = 0;
    virtual bool SetFieldText(RVHandle formatOrRecord, int32_t index, const TXString& value) = 0;
    // The same by the field's name (the first field of that name). A name the
    // format does not have is the caller's fault, not a question: it gives
    // false and the value untouched, and a strict host notes it. Code that
    // expects a field may be missing asks FindField first.
    virtual bool GetFieldIntByName(RVHandle formatOrRecord, const TXString& name, int32_t& value) = 0;
    virtual bool GetFieldBoolByName(RVHandle formatOrRecord, const TXString& name, bool& value) = 0;
    virtual bool GetFieldRealByName(RVHandle formatOrRecord, const TXString& name, double& value) = 0;
    virtual bool GetFieldTextByName(RVHandle formatOrRecord, const TXString& name, TXString& value) = 0;
    virtual bool SetFieldIntByName(RVHandle formatOrRecord, const TXString& name, int32_t value) = 0;
    virtual bool SetFieldBoolByName(RVHandle formatOrRecord, const TXString& name, bool value) = 0;
    virtual bool SetFieldRealByName(RVHandle formatOrRecord, const TXString& name, double value) = 0;
    virtual bool SetFieldTextByName(RVHandle formatOrRecord, const TXString& name, const TXString& value) = 0;

    // A new record of the format, holding its defaults, attached to the
    // object as its last attached object; null when either is missing.
    virtual RVHandle CreateRecord(RVHandle format, RVHandle object) = 0;
    // Attaches a record that is not attached elsewhere.
    virtual bool AttachRecordToObject(RVHandle record, RVHandle object) = 0;
    // Takes the record off the object; the caller deletes or re-attaches it.
    virtual bool DetachRecordFromObject(RVHandle record, RVHandle object) = 0;
    virtual RVHandle GetRecordFormat(RVHandle record) = 0;
    // True for the record a parametric object carries as its parameters.
    virtual bool IsParametricRecord(RVHandle record) = 0;

    // A new parametric object of that universal name in the active layer,
    // carrying a record of its parametric format; null without the format.
    virtual RVHandle CreateParametricObject(const TXString& universalName) = 0;
    // The parameter record of a parametric object; null for other objects.
    virtual RVHandle GetParametricRecord(RVHandle object) = 0;

protected:
    ~SDKRecords() = default;
};
