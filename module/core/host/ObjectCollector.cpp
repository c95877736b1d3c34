/*
 * Gathers object handles by walking a host traversal with a static callback that receives the
 * collector as its context. Each public Collect call resets the results and the type and name
 * filters, stores its own filter settings in fields, picks one of three tests and runs Walk. Visit
 * then sends every visited object to that test, which appends passing handles to m_results before
 * they are copied out.
 */
#include "core/host/ObjectCollector.h"

#include <algorithm>

#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVParametricObj;

bool ContainsNoCase(const std::vector<TXString>& names, const TXString& name) {
    // Membership without regard to case; an empty name matches only an empty entry.
    return std::any_of(names.begin(), names.end(), [&](const TXString& entry) { return entry.EqualNoCase(name); });
}

}  // namespace

TXString GetCollectedObjectName(RVHandle object, int16_t type) {
    HostSDK* sdk = gSDK;
    if (type == RVObjectType::kParametric) return RVParametricObj(object).GetFormatName();
    if (type == RVObjectType::kSymbol) return sdk->GetObjectName(sdk->GetSymbolDefinition(object));
    return {};
}

void ObjectCollector::Reset() {
    m_results.clear();
    // -1 means no type filter; m_typeSet and m_nameList are left as they were.
    m_typeFilter = -1;
    m_nameFilter.Clear();
}

ObjectHandleList& ObjectCollector::CollectAll(ObjectHandleList& out, int16_t traversal) {
    Reset();
    return Walk(out, traversal, Test::TypeAndName);
}

ObjectHandleList& ObjectCollector::CollectByType(ObjectHandleList& out, int16_t traversal, int16_t type) {
    Reset();
    m_typeFilter = type;
    return Walk(out, traversal, Test::TypeAndName);
}

ObjectHandleList& ObjectCollector::CollectByTypeAndName(ObjectHandleList& out, int16_t traversal, int16_t type,
                                                        const TXString& name) {
    Reset();
    m_typeFilter = type;
    m_nameFilter = name;
    return Walk(out, traversal, Test::TypeAndName);
}

ObjectHandleList& ObjectCollector::CollectByTypes(ObjectHandleList& out, int16_t traversal,
                                                  std::vector<int16_t> types) {
    Reset();
    m_typeSet = std::move(types);
    return Walk(out, traversal, Test::Set);
}

ObjectHandleList& ObjectCollector::CollectByTypesAndNames(ObjectHandleList& out, int16_t traversal,
                                                          std::vector<int16_t> types, std::vector<TXString> names) {
    Reset();
    m_typeSet = std::move(types);
    m_nameList = std::move(names);
    return Walk(out, traversal, Test::Set);
}

ObjectHandleList& ObjectCollector::CollectWith(ObjectHandleList& out, int16_t traversal, const ObjectTest& test) {
    Reset();
    m_custom = &test;
    // The test is held by address only for the walk and is cleared afterwards, so the collector
    // never keeps a pointer to the caller's function.
    Walk(out, traversal, Test::Custom);
    m_custom = nullptr;
    return out;
}

ObjectHandleList& ObjectCollector::Walk(ObjectHandleList& out, int16_t traversal, Test test) {
    m_test = test;
    // m_test must be set before the traversal because Visit reads it for each object; the host
    // calls Visit with this collector as its context.
    gSDK->ForEachObjectInTraversal(traversal, &ObjectCollector::Visit, this);
    // The results are copied rather than moved, so GetResults still shows the same handles
    // afterwards.
    out = m_results;
    return out;
}

void ObjectCollector::Visit(RVHandle object, void* context) {
    auto* self = static_cast<ObjectCollector*>(context);
    HostSDK* sdk = gSDK;
    if (!object || !self) return;
    const int16_t type = sdk->GetObjectTypeCode(object);
    switch (self->m_test) {
        case Test::TypeAndName:
            self->TestTypeAndName(object, type);
            break;
        case Test::Set:
            self->TestSet(object, type);
            break;
        case Test::Custom:
            (*self->m_custom)(object, type, self->m_results);
            break;
    }
}

void ObjectCollector::TestTypeAndName(RVHandle object, int16_t type) {
    // With the type filter at -1 every type passes, and the name check below never runs, since
    // named needs a specific type.
    if (m_typeFilter != -1 && type != m_typeFilter) return;
    // The name filter counts only where the filter names a type that has names.
    const bool named = m_typeFilter == RVObjectType::kParametric || m_typeFilter == RVObjectType::kSymbol;
    if (named && !m_nameFilter.IsEmpty() && !GetCollectedObjectName(object, type).EqualNoCase(m_nameFilter)) return;
    m_results.push_back(object);
}

void ObjectCollector::TestSet(RVHandle object, int16_t type) {
    if (!m_typeSet.empty() && std::find(m_typeSet.begin(), m_typeSet.end(), type) == m_typeSet.end()) return;
    // Names are looked up only when a list is given; types other than parametric and symbol have
    // the empty name, so they pass only if the list holds an empty entry.
    if (!m_nameList.empty() && !ContainsNoCase(m_nameList, GetCollectedObjectName(object, type))) return;
    m_results.push_back(object);
}

}  // namespace Norvaskel
