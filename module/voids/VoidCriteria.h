#pragma once
// The objects of the drawing that pass a void type's definitions: an object
// of the definition's type, and for parametric objects of its universal name
// whose field (on the record the definition names, else on the object's own
// parameters) reads the definition's value, without regard to case.
#include <cstdint>
#include <vector>

#include "core/host/ObjectCollector.h"
#include "voids/VoidDefinitionRecord.h"

namespace Norvaskel {

class VoidCriteriaCollector {
public:
    // Adds the definition to those the collector holds and tests against all
    // of them. An object stands once for every definition it passes.
    ObjectHandleList& CollectByCriteria(ObjectHandleList& out, int16_t traversal,
                                        const VoidDefinitionRecord& definition);
    // Replaces the definitions held by `definitions`.
    ObjectHandleList& CollectByCriteriaList(ObjectHandleList& out, int16_t traversal,
                                            std::vector<VoidDefinitionRecord> definitions);

private:
    ObjectHandleList& Walk(ObjectHandleList& out, int16_t traversal);

    ObjectCollector m_collector;
    std::vector<VoidDefinitionRecord> m_criteria;
};

}  // namespace Norvaskel
