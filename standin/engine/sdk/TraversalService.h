#pragma once
// ForEachObjectInTraversal walks the members of the root's layers in order.
// Selector 0 takes the selected objects of every layer, 1 the objects of the
// active layer, 2 and 3 those of every layer, 4 the symbol definitions among
// the resources, 5 the selected objects of the active layer, 6 every object of
// every layer with the members of containers; a descent flag (32, 64, 128,
// 256) adds the members of each container right after it. The walk is fixed
// before the first call, so the callback may create or delete objects (deleted
// ones are skipped). ForEachObjectChangedSince walks the document's list of
// objects by their last change, from the latest back to the mark.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class TraversalService : public virtual SDKTraversal {
public:
    explicit TraversalService(CurrentDocument& current) : m_current(current) {}
    void ForEachObjectInTraversal(int16_t option, RVTraversalCallback callback, void* context) override;
    bool ForEachObjectChangedSince(uint64_t mark, RVTraversalCallback callback, void* context) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
