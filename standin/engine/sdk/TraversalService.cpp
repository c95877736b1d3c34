/*
 * Walks the document for the traversal and change SDK calls, gathering ObjectIds first and calling
 * back afterwards. ForEachObjectInTraversal picks layers from the option's selector: the active
 * layer for editable selectors, every root layer otherwise. It collects their members depth first,
 * or takes symbol definitions from the resource list. ForEachObjectChangedSince turns a change
 * mark into a change count and reports each object changed after it.
 */
#include "CurrentDocument.h"
#include "sdk/ChangeMarks.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// Adds id before its members, so parents precede children; with selectedOnly, an unselected group
// is left out while its members can still be added.
void Collect(const Document& doc, ObjectId id, bool descend, bool selectedOnly, std::vector<ObjectId>& out) {
    const ObjectData* data = doc.Get(id);
    if (!data) return;
    if (!selectedOnly || data->selected) out.push_back(id);
    if (descend)
        for (const ObjectId member : data->members) Collect(doc, member, descend, selectedOnly, out);
}

}  // namespace

void TraversalService::ForEachObjectInTraversal(int16_t option, RVTraversalCallback callback, void* context) {
    if (!callback) return;
    const Document& doc = m_current.Get();
    const auto selector = static_cast<int16_t>(option & RVTraversal::kSelectorMask);
    // Descent is on when any descent flag is set, and always for kAllObjects.
    const bool descend = (option & RVTraversal::kDescentFlags) != 0 || selector == RVTraversal::kAllObjects;
    const bool selectedOnly = selector == RVTraversal::kAllSelected || selector == RVTraversal::kAllSelectedAndEditable;

    std::vector<ObjectId> layers;
    switch (selector) {
        case RVTraversal::kAllEditable:
        case RVTraversal::kAllSelectedAndEditable:
            layers.push_back(doc.ActiveLayer());
            break;
        case RVTraversal::kAllSelected:
        case RVTraversal::kAllVisible:
        case RVTraversal::kAllDrawing:
        case RVTraversal::kAllObjects:
            for (const ObjectId member : doc.Get(doc.Root())->members)
                if (doc.Get(member)->type == RVObjectType::kLayer) layers.push_back(member);
            break;
        // Other selectors, kAllSymbolDefs included, walk no layers.
        default:
            break;
    }

    // The walk is fixed first, so the callback may change the document.
    std::vector<ObjectId> objects;
    if (selector == RVTraversal::kAllSymbolDefs) {
        for (const ObjectId member : doc.Get(doc.ResourceList())->members)
            if (doc.Get(member)->type == RVObjectType::kSymbolDefinition) objects.push_back(member);
    }
    for (const ObjectId layer : layers)
        if (const ObjectData* data = doc.Get(layer))
            for (const ObjectId member : data->members) Collect(doc, member, descend, selectedOnly, objects);

    for (const ObjectId id : objects)
        if (const RVHandle handle = m_current.Get().ToHandle(id)) callback(handle, context);
}

bool TraversalService::ForEachObjectChangedSince(uint64_t mark, RVTraversalCallback callback, void* context) {
    const Document& doc = m_current.Get();
    // An unknown mark returns false without calling back.
    const std::optional<uint64_t> since = ChangeCountOf(doc, mark);
    if (!since) return false;
    // Taken first, so the callback may change the document.
    std::vector<RVHandle> changed;
    doc.ForEachChangedSince(*since, [&](ObjectId id) { changed.push_back(doc.FormerHandle(id)); });
    if (callback)
        for (const RVHandle handle : changed) callback(handle, context);
    return true;
}

}  // namespace StandIn
