#pragma once
// The event sink of one member of a family whose sink takes the key that
// tells the members apart (a discipline, a connector kind): the member is the
// family's sink bound to its key, with nothing of its own.
#include "HostCallback.h"

namespace Norvaskel {

template <class FamilySink, auto key>
class BoundEventSink final : public FamilySink {
public:
    explicit BoundEventSink(HostCallback* context) : FamilySink(context, key) {}
};

}  // namespace Norvaskel
