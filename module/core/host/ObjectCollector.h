#pragma once
// The one way the module gathers objects of the drawing: a walk over a host
// traversal that keeps, in the host's visiting order, the objects that pass
// the walk's filter. The collector never changes an object; the handles it
// hands back are valid for the host event that made them.
#include <cstdint>
#include <functional>
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

using ObjectHandleList = std::vector<RVHandle>;
// A walk's own filter: sees each visited object with its type code and
// appends to the results what passes (an object may stand more than once).
using ObjectTest = std::function<void(RVHandle object, int16_t type, ObjectHandleList& results)>;

class ObjectCollector {
public:
    // Every walk resets the results and the type and name filters, sets its
    // own filter, walks `traversal` (handed to the host unchanged), copies the
    // results into `out` and returns it.
    ObjectHandleList& CollectAll(ObjectHandleList& out, int16_t traversal);
    // Type -1 takes every type.
    ObjectHandleList& CollectByType(ObjectHandleList& out, int16_t traversal, int16_t type);
    // An empty name takes every name; names count only for parametric objects
    // (their universal name) and symbols (their definition's name).
    ObjectHandleList& CollectByTypeAndName(ObjectHandleList& out, int16_t traversal, int16_t type,
                                           const TXString& name);
    // An empty type set or name list takes everything; objects of other types
    // than 86 and 15 have the empty name. Keeps the name list of an earlier
    // CollectByTypesAndNames.
    ObjectHandleList& CollectByTypes(ObjectHandleList& out, int16_t traversal, std::vector<int16_t> types);
    ObjectHandleList& CollectByTypesAndNames(ObjectHandleList& out, int16_t traversal, std::vector<int16_t> types,
                                             std::vector<TXString> names);
    // Keeps what `test` appends; the type and name filters do not apply.
    ObjectHandleList& CollectWith(ObjectHandleList& out, int16_t traversal, const ObjectTest& test);

    // Empties the results and clears the type and name filters; the type
    // set and the name list stay.
    void Reset();
    const ObjectHandleList& GetResults() const { return m_results; }

private:
    enum class Test { TypeAndName, Set, Custom };

    ObjectHandleList& Walk(ObjectHandleList& out, int16_t traversal, Test test);
    static void Visit(RVHandle object, void* context);
    void TestTypeAndName(RVHandle object, int16_t type);
    void TestSet(RVHandle object, int16_t type);

    ObjectHandleList m_results;
    int16_t m_typeFilter = -1;
    std::vector<int16_t> m_typeSet;
    std::vector<TXString> m_nameList;
    const ObjectTest* m_custom = nullptr;
    TXString m_nameFilter;
    Test m_test = Test::TypeAndName;
};

// The name the collector compares: a parametric object's universal name, the
// definition name of a symbol, the empty text for anything else.
TXString GetCollectedObjectName(RVHandle object, int16_t type);

// True when some record's name equals `name` without regard to case.
template <class Record>
bool ListContainsName(const std::vector<Record>& list, const TXString& name) {
    for (const Record& record : list)
        if (record.Name.EqualNoCase(name)) return true;
    return false;
}

}  // namespace Norvaskel
