#pragma once
// Reading the browser's model from the document: the records attached to a
// reference object (those of its definition for a symbol) with their fields,
// the saved visibility of each field's column, and the value texts of a
// field on an object.
#include <map>
#include <set>
#include <utility>

#include "organisation/browser/BrowserModel.h"

namespace Norvaskel {

// Appends the records of `reference` and their fields; a null reference
// appends nothing.
void CollectRecords(RVHandle reference, AOE_RecordList& records, AOE_FieldLists& fields);

bool ReadColumnVisibility(const TXString& recordName, const TXString& fieldName);
void WriteColumnVisibility(const TXString& recordName, const TXString& fieldName, bool visible);

// Reads value texts for one fill of a list. The choices of a pop-up or radio
// parameter are asked of the host once per (object type, field) in a fill,
// and a field kind the browser does not know is reported once per fill when
// the reader finishes, not once per object.
class FieldValueReader {
public:
    FieldValueReader() = default;
    FieldValueReader(const FieldValueReader&) = delete;
    FieldValueReader& operator=(const FieldValueReader&) = delete;
    // Reports what the fill met; the destructor does it when not yet done.
    ~FieldValueReader() { Finish(); }

    // The value text of the field by its kind; empty for kinds without one.
    TXString ValueText(RVHandle record, const TXString& fieldName, int32_t kind);
    // What the object list shows: a pop-up or radio value of a parametric
    // object as its choice text.
    TXString CellText(RVHandle object, int16_t objectType, RVHandle record, const AOE_FieldInfo& field);
    // The choices of the object's parameter; empty for other objects.
    const std::vector<RVParameterChoice>& Choices(RVHandle object, const TXString& parameter);

    void Finish();
    const std::set<int32_t>& UnknownKinds() const { return m_unknownKinds; }

private:
    std::map<std::pair<TXString, TXString>, std::vector<RVParameterChoice>> m_choices;
    std::set<int32_t> m_unknownKinds;
    bool m_reported = false;
};

}  // namespace Norvaskel
