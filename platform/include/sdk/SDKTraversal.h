#pragma once
// Walks over the objects of the drawing. The option is a selector of which
// objects, plus at most one descent flag.
#include <cstdint>

#include "sdk/SDKTypes.h"

namespace RVTraversal {
constexpr int16_t kAllSelected = 0;             // selected objects of every layer
constexpr int16_t kAllEditable = 1;             // the objects of the active layer
constexpr int16_t kAllVisible = 2;              // the objects of every layer
constexpr int16_t kAllDrawing = 3;              // the objects of every layer
constexpr int16_t kAllSymbolDefs = 4;           // the symbol definitions among the resources
constexpr int16_t kAllSelectedAndEditable = 5;  // selected objects of the active layer
constexpr int16_t kAllObjects = 6;              // every object of every layer, members of containers included
constexpr int16_t kSelectorMask = 31;
// Any of these also visits the members of the containers visited, each
// right after its container.
constexpr int16_t kDescentFlags = 32 | 64 | 128 | 256;
constexpr int16_t kDescendIntoAll = 64;  // the descent that enters every kind of container
}  // namespace RVTraversal

// Called once per object; the context is the caller's.
using RVTraversalCallback = void (*)(RVHandle object, void* context);

class SDKTraversal {
public:
    // Visits the objects in the order of the layers and of their members.
    // Objects made or deleted by the callback do not change the walk.
    virtual void ForEachObjectInTraversal(int16_t option, RVTraversalCallback callback, void* context) = 0;
    // Visits, once each and the latest first, the objects that changed since
    // `mark` (a GetDocumentChangeMark of the open document): made, changed in
    // what they hold, renamed, moved, put back by undo, or removed. A removed
    // object is visited by the handle it had, which names no object any more
    // and only compares equal to itself. A container changes when a member
    // comes, goes or moves; what the document holds beside its objects (its
    // classes) is not listed. False, visiting nothing, for a mark of another
    // document: then anything may have changed.
    virtual bool ForEachObjectChangedSince(uint64_t mark, RVTraversalCallback callback, void* context) = 0;

protected:
    ~SDKTraversal() = default;
};
