/*
 * Declares the records part of the host SDK. It covers record formats with named, typed fields,
 * records made from those formats and attached to objects, and parametric formats and objects.
 * Calls are served against the current document, with the parametric host and the journal as the
 * other collaborators, all three held by reference. Field reads and writes come in two forms, by
 * index and by name, for four value kinds: integer, boolean, real and text. Each getter reports
 * success through its bool result and hands the value back through an out parameter.
 */
#pragma once
#include "FieldValue.h"
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class HostJournal;

// The base is virtual, so a class that derives several interfaces sharing SDKRecords as a virtual
// base still holds a single SDKRecords part.
class RecordsService : public virtual SDKRecords {
public:
    // Only references are stored, so the document, parametric host and journal passed here must
    // outlive this service.
    RecordsService(CurrentDocument& current, ParametricHost& parametrics, HostJournal& journal)
        : m_current(current), m_parametrics(parametrics), m_journal(journal) {}
    RVHandle CreateRecordFormat(const TXString& name) override;
    RVHandle CreateLastingRecordFormat(const TXString& name) override;
    bool IsParametricFormat(RVHandle format) override;
    bool SetParametricFormat(RVHandle format, bool parametric) override;
    TXString GetFormatDisplayName(RVHandle format) override;
    RVHandle GetParametricDefinition(const TXString& universalName, int16_t mode) override;

    int32_t GetFieldCount(RVHandle formatOrRecord) override;
    TXString GetFieldName(RVHandle formatOrRecord, int32_t index) override;
    int16_t GetFieldType(RVHandle formatOrRecord, int32_t index) override;
    int32_t FindField(RVHandle formatOrRecord, const TXString& name) override;
    // Each AddField variant takes the field's type code separately from the C++ type of its
    // default value. It returns an int32_t, the same type the index-based accessors take.
    int32_t AddFieldInt(RVHandle format, const TXString& name, int16_t type, int32_t defaultValue) override;
    int32_t AddFieldBool(RVHandle format, const TXString& name, int16_t type, bool defaultValue) override;
    int32_t AddFieldReal(RVHandle format, const TXString& name, int16_t type, double defaultValue) override;
    int32_t AddFieldText(RVHandle format, const TXString& name, int16_t type, const TXString& defaultValue) override;
    bool DeleteField(RVHandle format, int32_t index) override;

    // Index-based accessors: the bool result says whether the field could be read or written, and
    // the getters fill the reference parameter.
    bool GetFieldInt(RVHandle formatOrRecord, int32_t index, int32_t& value) override;
    bool GetFieldBool(RVHandle formatOrRecord, int32_t index, bool& value) override;
    bool GetFieldReal(RVHandle formatOrRecord, int32_t index, double& value) override;
    bool GetFieldText(RVHandle formatOrRecord, int32_t index, TXString& value) override;
    bool SetFieldInt(RVHandle formatOrRecord, int32_t index, int32_t value) override;
    bool SetFieldBool(RVHandle formatOrRecord, int32_t index, bool value) override;
    bool SetFieldReal(RVHandle formatOrRecord, int32_t index, double value) override;
    bool SetFieldText(RVHandle formatOrRecord, int32_t index, const TXString& value) override;
    // By-name forms of the same four value kinds, taking a TXString field name where the forms
    // above take an index.
    bool GetFieldIntByName(RVHandle formatOrRecord, const TXString& name, int32_t& value) override;
    bool GetFieldBoolByName(RVHandle formatOrRecord, const TXString& name, bool& value) override;
    bool GetFieldRealByName(RVHandle formatOrRecord, const TXString& name, double& value) override;
    bool GetFieldTextByName(RVHandle formatOrRecord, const TXString& name, TXString& value) override;
    bool SetFieldIntByName(RVHandle formatOrRecord, const TXString& name, int32_t value) override;
    bool SetFieldBoolByName(RVHandle formatOrRecord, const TXString& name, bool value) override;
    bool SetFieldRealByName(RVHandle formatOrRecord, const TXString& name, double value) override;
    bool SetFieldTextByName(RVHandle formatOrRecord, const TXString& name, const TXString& value) override;

    RVHandle CreateRecord(RVHandle format, RVHandle object) override;
    bool AttachRecordToObject(RVHandle record, RVHandle object) override;
    bool DetachRecordFromObject(RVHandle record, RVHandle object) override;
    RVHandle GetRecordFormat(RVHandle record) override;
    bool IsParametricRecord(RVHandle record) override;

    RVHandle CreateParametricObject(const TXString& universalName) override;
    RVHandle GetParametricRecord(RVHandle object) override;

private:
    RecordFormatData* Format(RVHandle format);
    // The field of the object's format that a read or write names; a field
    // the format does not have is noted with the call that named it.
    int32_t FieldForAccess(RVHandle formatOrRecord, const TXString& name, const char* call);
    // Index overload of the lookup above; it takes the same label of the calling entry point.
    int32_t FieldForAccess(RVHandle formatOrRecord, int32_t index, const char* call);
    // Shared write step that takes the value as a generic Value rather than one of the four typed
    // forms, and reports success like the public setters.
    bool WriteField(RVHandle formatOrRecord, int32_t index, const Value& value);
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    HostJournal& m_journal;
};

}  // namespace StandIn
