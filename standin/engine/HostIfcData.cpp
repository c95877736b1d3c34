#include "HostIfcData.h"

#include <algorithm>

#include "Engine.h"

namespace StandIn {
namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kRefused = 1;

IfcEntity* Find(std::vector<IfcEntity>& entities, const TXString& name) {
    const auto it = std::find_if(entities.begin(), entities.end(),
                                 [&](const IfcEntity& entity) { return entity.name.EqualNoCase(name); });
    return it == entities.end() ? nullptr : &*it;
}

}  // namespace

int32_t HostIfcData::Clear(RVHandle object, int16_t) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data) return kRefused;
    data->ifc.clear();
    return kDone;
}

int32_t HostIfcData::GetEntity(RVHandle object, TXString& entity) {
    entity.Clear();
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    if (!data || data->ifc.empty()) return kRefused;
    entity = data->ifc.front().name;
    return kDone;
}

int32_t HostIfcData::SetEntity(RVHandle object, const TXString& entity) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data || entity.IsEmpty()) return kRefused;
    if (data->ifc.empty()) data->ifc.emplace_back();
    data->ifc.front() = {entity, {}};
    return kDone;
}

int32_t HostIfcData::SetProperty(RVHandle object, const TXString& property, const TXString& value) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data || data->ifc.empty() || property.IsEmpty()) return kRefused;
    data->ifc.front().properties[property] = value;
    return kDone;
}

int32_t HostIfcData::GetEntityCount(RVHandle object, int16_t& count) {
    count = 0;
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    if (!data) return kRefused;
    count = static_cast<int16_t>(std::min<size_t>(data->ifc.size(), INT16_MAX));
    return kDone;
}

int32_t HostIfcData::GetEntityName(RVHandle object, int16_t index, TXString& entity) {
    entity.Clear();
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    if (!data || index < 0 || static_cast<size_t>(index) >= data->ifc.size()) return kRefused;
    entity = data->ifc[static_cast<size_t>(index)].name;
    return kDone;
}

int32_t HostIfcData::AddEntity(RVHandle object, const TXString& entity) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data || entity.IsEmpty() || Find(data->ifc, entity)) return kRefused;
    data->ifc.push_back({entity, {}});
    return kDone;
}

int32_t HostIfcData::SetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                                       const TXString& value) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    IfcEntity* found = data ? Find(data->ifc, entity) : nullptr;
    if (!found || property.IsEmpty()) return kRefused;
    found->properties[property] = value;
    return kDone;
}

int32_t HostIfcData::GetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                                       TXString& value) {
    value.Clear();
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    IfcEntity* found = data ? Find(data->ifc, entity) : nullptr;
    if (!found) return kRefused;
    const auto it = found->properties.find(property);
    if (it == found->properties.end()) return kRefused;
    value = it->second;
    return kDone;
}

int32_t HostIfcData::ListEntityNames(std::vector<TXString>& names) {
    static const char* const kEntities[] = {"IfcBeam",
                                            "IfcBuildingElementProxy",
                                            "IfcCableCarrierSegment",
                                            "IfcColumn",
                                            "IfcCovering",
                                            "IfcDoor",
                                            "IfcDuctSegment",
                                            "IfcFlowTerminal",
                                            "IfcFooting",
                                            "IfcMember",
                                            "IfcOpeningElement",
                                            "IfcPipeSegment",
                                            "IfcPlate",
                                            "IfcRailing",
                                            "IfcRamp",
                                            "IfcRoof",
                                            "IfcSlab",
                                            "IfcSpace",
                                            "IfcStair",
                                            "IfcWall",
                                            "IfcWallStandardCase",
                                            "IfcWindow"};
    names.assign(std::begin(kEntities), std::end(kEntities));
    return kDone;
}

}  // namespace StandIn
