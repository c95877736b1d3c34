#include "HostIfcData.h"

#include <algorithm>

#include "CurrentDocument.h"
#include "ParametricHost.h"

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
    ObjectData* data = m_current.EditAs(object);
    if (!data) return kRefused;
    data->ifc.clear();
    return kDone;
}

int32_t HostIfcData::GetEntity(RVHandle object, TXString& entity) {
    entity.Clear();
    const ObjectData* data = m_current.ResolveAs(object);
    if (!data || data->ifc.empty()) return kRefused;
    entity = data->ifc.front().name;
    return kDone;
}

int32_t HostIfcData::SetEntity(RVHandle object, const TXString& entity) {
    ObjectData* data = m_current.EditAs(object);
    if (!data || entity.IsEmpty()) return kRefused;
    if (data->ifc.empty()) data->ifc.emplace_back();
    data->ifc.front() = {entity, {}};
    return kDone;
}

int32_t HostIfcData::SetProperty(RVHandle object, const TXString& property, const TXString& value) {
    ObjectData* data = m_current.EditAs(object);
    if (!data || data->ifc.empty() || property.IsEmpty()) return kRefused;
    data->ifc.front().properties[property] = value;
    return kDone;
}

int32_t HostIfcData::GetEntityCount(RVHandle object, int16_t& count) {
    count = 0;
    const ObjectData* data = m_current.ResolveAs(object);
    if (!data) return kRefused;
    count = static_cast<int16_t>(std::min<size_t>(data->ifc.size(), INT16_MAX));
    return kDone;
}

int32_t HostIfcData::GetEntityName(RVHandle object, int16_t index, TXString& entity) {
    entity.Clear();
    const ObjectData* data = m_current.ResolveAs(object);
    if (!data || index < 0 || static_cast<size_t>(index) >= data->ifc.size()) return kRefused;
    entity = data->ifc[static_cast<size_t>(index)].name;
    return kDone;
}

int32_t HostIfcData::AddEntity(RVHandle object, const TXString& entity) {
    ObjectData* data = m_current.EditAs(object);
    if (!data || entity.IsEmpty() || Find(data->ifc, entity)) return kRefused;
    data->ifc.push_back({entity, {}});
    return kDone;
}

int32_t HostIfcData::SetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                                       const TXString& value) {
    ObjectData* data = m_current.EditAs(object);
    IfcEntity* found = data ? Find(data->ifc, entity) : nullptr;
    if (!found || property.IsEmpty()) return kRefused;
    found->properties[property] = value;
    return kDone;
}

int32_t HostIfcData::GetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                                       TXString& value) {
    value.Clear();
    ObjectData* data = m_current.EditAs(object);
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

IfcTypeMappings& HostIfcData::Mappings() { return m_current.Get().IfcMappings(); }

int32_t HostIfcData::CheckMappingSet(const TXString& name) {
    return Mappings().mappingSet.EqualNoCase(name) ? kDone : kRefused;
}

void HostIfcData::SetMode(int32_t mode) { Mappings().mode = mode; }

int32_t HostIfcData::GetMappedTypeCount(uint64_t& count) {
    count = Mappings().types.size();
    return kDone;
}

int32_t HostIfcData::GetMappedType(uint64_t index, TXString& type, TXString& entityFormula) {
    type.Clear();
    entityFormula.Clear();
    const std::vector<IfcMappedType>& types = Mappings().types;
    if (index >= types.size()) return kRefused;
    type = types[index].name;
    entityFormula = types[index].entityFormula;
    return kDone;
}

int32_t HostIfcData::GetTypeEntityCount(const TXString& type, int16_t& count) {
    const IfcMappedType* found = Mappings().FindType(type);
    if (!found) return kRefused;
    count = static_cast<int16_t>(std::min<size_t>(found->entities.size(), INT16_MAX));
    return kDone;
}

int32_t HostIfcData::GetTypeEntity(int16_t index, const TXString& type, TXString& entity) {
    entity.Clear();
    const IfcMappedType* found = Mappings().FindType(type);
    if (!found || index < 0 || static_cast<size_t>(index) >= found->entities.size()) return kRefused;
    entity = found->entities[static_cast<size_t>(index)].name;
    return kDone;
}

int32_t HostIfcData::RemoveTypeEntity(const TXString& type, const TXString& entity) {
    IfcMappedType* found = Mappings().FindType(type);
    if (!found) return kRefused;
    const auto it = std::find_if(found->entities.begin(), found->entities.end(),
                                 [&](const IfcMappedEntity& each) { return each.name.EqualNoCase(entity); });
    if (it == found->entities.end()) return kRefused;
    found->entities.erase(it);
    return kDone;
}

int32_t HostIfcData::SetTypeMapping(const TXString& type, bool flag, const TXString& entityFormula) {
    // The host maps the object types it knows: those a module declared.
    if (type.IsEmpty() || !m_parametrics.FindType(type) || !IfcFormulaCloses(entityFormula)) return kRefused;
    IfcTypeMappings& mappings = Mappings();
    IfcMappedType* found = mappings.FindType(type);
    if (!found) found = &mappings.types.emplace_back(IfcMappedType{type, flag, {}, {}});
    found->flag = flag;
    found->entityFormula = entityFormula;
    return kDone;
}

int32_t HostIfcData::AddTypeEntity(const TXString& type, const TXString& entity, bool flag, int16_t number) {
    IfcMappedType* found = Mappings().FindType(type);
    if (!found || entity.IsEmpty() || Mappings().FindEntity(type, entity)) return kRefused;
    found->entities.push_back({entity, flag, number, {}, {}, {}});
    return kDone;
}

int32_t HostIfcData::GetEntityFieldCount(const TXString& type, const TXString& entity, int16_t& count,
                                         const TXString&) {
    const IfcMappedEntity* found = Mappings().FindEntity(type, entity);
    if (!found) return kRefused;
    count = static_cast<int16_t>(std::min<size_t>(found->fields.size(), INT16_MAX));
    return kDone;
}

int32_t HostIfcData::GetEntityField(const TXString& type, const TXString& entity, int16_t index, TXString& field,
                                    const TXString&) {
    field.Clear();
    const IfcMappedEntity* found = Mappings().FindEntity(type, entity);
    if (!found || index < 0 || static_cast<size_t>(index) >= found->fields.size()) return kRefused;
    field = found->fields[static_cast<size_t>(index)].name;
    return kDone;
}

int32_t HostIfcData::AddEntityField(const TXString& type, const TXString& entity, const TXString& field, int16_t& kind,
                                    bool flag1, bool flag2, bool flag3, const TXString&) {
    IfcMappedEntity* found = Mappings().FindEntity(type, entity);
    if (!found || field.IsEmpty()) return kRefused;
    const bool known = std::any_of(found->fields.begin(), found->fields.end(),
                                   [&](const IfcMappedField& each) { return each.name.EqualNoCase(field); });
    if (known) return kRefused;
    found->fields.push_back({field, kind, {flag1, flag2, flag3}});
    return kDone;
}

int32_t HostIfcData::SetFieldMapping(const TXString& type, const TXString& entity, const TXString& field,
                                     const TXString& formula, const TXString& propertySet) {
    IfcMappedEntity* found = Mappings().FindEntity(type, entity);
    if (!found || !IfcFormulaCloses(formula)) return kRefused;
    const bool hasField = std::any_of(found->fields.begin(), found->fields.end(),
                                      [&](const IfcMappedField& each) { return each.name.EqualNoCase(field); });
    const bool hasSet = propertySet.IsEmpty() ||
                        std::any_of(found->propertySets.begin(), found->propertySets.end(),
                                    [&](const IfcMappedPset& each) { return each.name.EqualNoCase(propertySet); });
    if (!hasField || !hasSet) return kRefused;
    for (IfcMappedFormula& each : found->formulas)
        if (each.field.EqualNoCase(field) && each.propertySet.EqualNoCase(propertySet)) {
            each.formula = formula;
            return kDone;
        }
    found->formulas.push_back({field, propertySet, formula});
    return kDone;
}

int32_t HostIfcData::AddEntityPset(const TXString& type, const TXString& entity, const TXString& propertySet, bool flag,
                                   const TXString& text) {
    IfcMappedEntity* found = Mappings().FindEntity(type, entity);
    if (!found || propertySet.IsEmpty()) return kRefused;
    for (IfcMappedPset& each : found->propertySets)
        if (each.name.EqualNoCase(propertySet)) {
            each.flag = flag;
            each.text = text;
            return kDone;
        }
    found->propertySets.push_back({propertySet, flag, text});
    return kDone;
}

int32_t HostIfcData::ApplyMappingSet(const TXString& name, const TXString&, bool) {
    Mappings().mappingSet = name;
    return kDone;
}

}  // namespace StandIn
