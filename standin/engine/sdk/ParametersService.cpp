/*
 * Answers parameter queries for a parametric object's type. It finds the object's parametric
 * record, takes that record's format, picks a field by name or position, and looks up the type's
 * definition under the format's name and the field's name. GetParameterDisplayName works by index
 * and GetParameterChoices by name, and a miss gives empty text or an empty list. A name the format
 * lacks is logged in the journal as an unknown field, and the lookup still runs.
 */
#include "CurrentDocument.h"
#include "HostJournal.h"
#include "ObjectTypes.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// The type's word on a parameter of the object, found through the object's
// parametric format.
const ObjectTypes::Parameter* Definition(const Document& doc, const ObjectTypes& types, HostJournal& journal,
                                         RVHandle object, const TXString* name, int32_t index) {
    // A failure anywhere along object, record and format ends with no format and a null result.
    const ObjectId format = FormatOf(doc, ParametricRecordOf(doc, doc.FromHandle(object)));
    const ObjectData* data = doc.Get(format);
    const RecordFormatData* fields = data ? data->As<RecordFormatData>() : nullptr;
    if (!fields) return nullptr;
    TXString parameter;
    if (name) {
        parameter = *name;
        // A parameter named that the object does not have is a misnamed one.
        if (FindField(*fields, parameter) < 0)
            journal.UnknownFields().Add({data->name, parameter, "GetParameterChoices"});
    } else {
        // The index must lie in [0, field count); for example, with 3 fields, index 3 or -1 gives
        // null.
        if (index < 0 || index >= static_cast<int32_t>(fields->fields.size())) return nullptr;
        parameter = fields->fields[index].name;
    }
    // A name the format lacks is still looked up, so the type table may still answer for it.
    return types.Find(data->name, parameter);
}

}  // namespace

TXString ParametersService::GetParameterDisplayName(RVHandle object, int32_t index) {
    const ObjectTypes::Parameter* parameter = Definition(m_current.Get(), m_types, m_journal, object, nullptr, index);
    return parameter ? parameter->displayName : TXString();
}

std::vector<RVParameterChoice> ParametersService::GetParameterChoices(RVHandle object, const TXString& name) {
    const ObjectTypes::Parameter* parameter = Definition(m_current.Get(), m_types, m_journal, object, &name, -1);
    return parameter ? parameter->choices : std::vector<RVParameterChoice>{};
}

}  // namespace StandIn
