#pragma once
// An electrical parametric object of version 1 that makes its own event sink:
// the kind names its sink, GUID, universal name and tables, and adds any
// providers it offers.
#include "ParametricTables.h"
#include "core/host/UniversalName.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <class EventSink, RVGUID ID, UniversalName universalName, const RVParametricTables& (*Tables)()>
class SinkParametricKind : public SinkParametric<EventSink> {
public:
    static constexpr RVGUID kID = ID;

    explicit SinkParametricKind(HostCallback* callback)
        : SinkParametric<EventSink>(callback, universalName.text, 1, Tables()) {}
};

}  // namespace Norvaskel
