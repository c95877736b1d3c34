#include "Layers.h"

#include "ObjectNames.h"
#include "sdk/SDKLayers.h"
#include "sdk/SDKProperties.h"

namespace StandIn {

ObjectId CreateLayer(Document& doc, const TXString& name, int16_t type) {
    if (!IsValidObjectName(name.str()) || doc.FindByName(name)) return 0;
    const ObjectId id = doc.Create(RVObjectType::kLayer, doc.Root(), name);
    SetLayerType(doc, id, type);
    return id;
}

int16_t LayerType(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data || data->type != RVObjectType::kLayer) return 0;
    const auto it = data->properties.find(RVPropertyCode::kLayerType);
    const int32_t* type = it == data->properties.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return type ? static_cast<int16_t>(*type) : RVLayerType::kDesign;
}

void SetLayerType(Document& doc, ObjectId id, int16_t type) {
    if (ObjectData* data = doc.Edit(id); data && data->type == RVObjectType::kLayer)
        data->properties[RVPropertyCode::kLayerType] = int32_t{type};
}

std::vector<ObjectId> LayersInOrder(const Document& doc) {
    std::vector<ObjectId> out;
    if (const ObjectData* root = doc.Get(doc.Root()))
        for (ObjectId id : root->members)
            if (const ObjectData* data = doc.Get(id); data && data->type == RVObjectType::kLayer) out.push_back(id);
    return out;
}

}  // namespace StandIn
