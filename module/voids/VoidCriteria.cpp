/*
 * Matches drawing objects against void definitions. The collector walks the drawing with
 * ObjectCollector, and for each object the walk hands over, TestCriteria checks it against every
 * held definition. The object is appended once per definition it passes. Non-parametric objects
 * pass on their type alone. Parametric objects must also match the universal name and, when the
 * definition gives both a field and a value, that field's text. Held definitions last between
 * calls: CollectByCriteria adds to them and CollectByCriteriaList replaces them.
 */
#include "voids/VoidCriteria.h"

#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVRecordObj;

// The text of the definition's field on the object: read from the record the
// definition names, the object's own parameters when it names none. False
// when the object carries no such record.
bool ReadCriterionField(RVHandle object, const TXString& universalName, const VoidDefinitionRecord& definition,
                        TXString& text) {
    // The universal name also serves as the record format of the object's own parameters, so an
    // empty recordName reads from there.
    const TXString& format = definition.recordName.IsEmpty() ? universalName : definition.recordName;
    const RVRecordObj record(RVObject(object).FindAttachedRecord(format));
    if (!record) return false;
    text = record.GetFieldText(definition.fieldName);
    return true;
}

void TestCriteria(const std::vector<VoidDefinitionRecord>& criteria, RVHandle object, int16_t type,
                  ObjectHandleList& results) {
    // Read once: every definition for parametric objects compares it.
    const TXString universalName =
        type == RVObjectType::kParametric ? GetCollectedObjectName(object, type) : TXString();
    for (const VoidDefinitionRecord& definition : criteria) {
        if (type != definition.objectType) continue;
        if (type != RVObjectType::kParametric) {
            results.push_back(object);
            continue;
        }
        if (!definition.objectName.EqualNoCase(universalName)) continue;
        // A definition missing either a field or a value needs no field test; type and name are
        // enough.
        if (definition.fieldName.IsEmpty() || definition.value.IsEmpty()) {
            results.push_back(object);
            continue;
        }
        TXString text;
        // An object without the named record fails this definition; otherwise the field text must
        // equal the value, ignoring case.
        if (ReadCriterionField(object, universalName, definition, text) && text.EqualNoCase(definition.value))
            results.push_back(object);
    }
}

}  // namespace

ObjectHandleList& VoidCriteriaCollector::CollectByCriteria(ObjectHandleList& out, int16_t traversal,
                                                           const VoidDefinitionRecord& definition) {
    m_criteria.push_back(definition);
    return Walk(out, traversal);
}

ObjectHandleList& VoidCriteriaCollector::CollectByCriteriaList(ObjectHandleList& out, int16_t traversal,
                                                               std::vector<VoidDefinitionRecord> definitions) {
    m_criteria = std::move(definitions);
    return Walk(out, traversal);
}

ObjectHandleList& VoidCriteriaCollector::Walk(ObjectHandleList& out, int16_t traversal) {
    return m_collector.CollectWith(out, traversal, [this](RVHandle object, int16_t type, ObjectHandleList& results) {
        TestCriteria(m_criteria, object, type, results);
    });
}

}  // namespace Norvaskel
