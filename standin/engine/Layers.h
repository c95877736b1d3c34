#pragma once
// Layers are type-31 objects among the document root's members; their order
// there is the host's layer order. A layer's type is its host property
// RVPropertyCode::kLayerType; a layer without one is a design layer.
#include <vector>

#include "Document.h"

namespace StandIn {

// A new layer at the end of the layer order; 0 when the name is taken.
ObjectId CreateLayer(Document& doc, const TXString& name, int16_t type);
// The layer's type; 0 for an object that is not a layer.
int16_t LayerType(const Document& doc, ObjectId id);
void SetLayerType(Document& doc, ObjectId id, int16_t type);
std::vector<ObjectId> LayersInOrder(const Document& doc);

}  // namespace StandIn
