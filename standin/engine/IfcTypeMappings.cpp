#include "IfcTypeMappings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ObjectJson.h"

namespace StandIn {

using json = nlohmann::ordered_json;

namespace {

template <class T>
auto FindNamed(std::vector<T>& list, const TXString& name) -> T* {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& each) { return each.name.EqualNoCase(name); });
    return it == list.end() ? nullptr : &*it;
}

void Check(bool condition, const char* what) {
    if (!condition) throw std::invalid_argument(what);
}

TXString Text(const json& j, const char* key) { return TXString(j.at(key).get<std::string>()); }

template <class T>
void CheckUnique(const std::vector<T>& list, const char* what) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t k = i + 1; k < list.size(); ++k) Check(!list[i].name.EqualNoCase(list[k].name), what);
}

}  // namespace

IfcMappedType* IfcTypeMappings::FindType(const TXString& name) { return FindNamed(types, name); }

const IfcMappedType* IfcTypeMappings::FindType(const TXString& name) const {
    return const_cast<IfcTypeMappings*>(this)->FindType(name);
}

IfcMappedEntity* IfcTypeMappings::FindEntity(const TXString& type, const TXString& entity) {
    IfcMappedType* found = FindType(type);
    return found ? FindNamed(found->entities, entity) : nullptr;
}

const IfcMappedEntity* IfcTypeMappings::FindEntity(const TXString& type, const TXString& entity) const {
    return const_cast<IfcTypeMappings*>(this)->FindEntity(type, entity);
}

const IfcMappedFormula* IfcTypeMappings::FindFormula(const TXString& type, const TXString& entity,
                                                     const TXString& field, const TXString& propertySet) const {
    const IfcMappedEntity* found = FindEntity(type, entity);
    if (!found) return nullptr;
    for (const IfcMappedFormula& each : found->formulas)
        if (each.field.EqualNoCase(field) && each.propertySet.EqualNoCase(propertySet)) return &each;
    return nullptr;
}

bool IfcFormulaCloses(const TXString& formula) {
    const std::string& text = formula.str();
    bool quoted = false;
    bool bracketed = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '\'') continue;
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                ++i;  // a doubled quote is a quote of the text
                continue;
            }
            quoted = false;
        } else if (bracketed) {
            if (c == '[' || c == '\'') return false;
            if (c == ']') bracketed = false;
        } else if (c == '\'') {
            quoted = true;
        } else if (c == '[') {
            bracketed = true;
        } else if (c == ']') {
            return false;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) return false;
        }
    }
    return !quoted && !bracketed && depth == 0;
}

json IfcTypeMappingsToJson(const IfcTypeMappings& mappings) {
    json types = json::array();
    for (const IfcMappedType& type : mappings.types) {
        json entities = json::array();
        for (const IfcMappedEntity& entity : type.entities) {
            json fields = json::array();
            for (const IfcMappedField& field : entity.fields)
                fields.push_back({{"name", field.name.str()},
                                  {"kind", field.kind},
                                  {"flags", {field.flags[0], field.flags[1], field.flags[2]}}});
            json sets = json::array();
            for (const IfcMappedPset& set : entity.propertySets)
                sets.push_back({{"name", set.name.str()}, {"flag", set.flag}, {"text", set.text.str()}});
            json formulas = json::array();
            for (const IfcMappedFormula& formula : entity.formulas)
                formulas.push_back({{"field", formula.field.str()},
                                    {"propertySet", formula.propertySet.str()},
                                    {"formula", formula.formula.str()}});
            entities.push_back({{"name", entity.name.str()},
                                {"flag", entity.flag},
                                {"number", entity.number},
                                {"fields", fields},
                                {"propertySets", sets},
                                {"formulas", formulas}});
        }
        types.push_back({{"name", type.name.str()},
                         {"flag", type.flag},
                         {"entityFormula", type.entityFormula.str()},
                         {"entities", entities}});
    }
    return {{"mappingSet", mappings.mappingSet.str()}, {"mode", mappings.mode}, {"types", types}};
}

IfcTypeMappings IfcTypeMappingsFromJson(const json& j) {
    IfcTypeMappings mappings;
    mappings.mappingSet = Text(j, "mappingSet");
    mappings.mode = IntegerFromJson<int32_t>(j.at("mode"));
    for (const json& t : j.at("types")) {
        IfcMappedType type{Text(t, "name"), t.at("flag").get<bool>(), Text(t, "entityFormula"), {}};
        Check(!type.name.IsEmpty(), "IFC mapping of a type without a name");
        for (const json& e : t.at("entities")) {
            IfcMappedEntity entity{
                Text(e, "name"), e.at("flag").get<bool>(), IntegerFromJson<int16_t>(e.at("number")), {}, {}, {}};
            for (const json& f : e.at("fields")) {
                const json& flags = f.at("flags");
                Check(flags.is_array() && flags.size() == 3, "bad IFC field flags");
                entity.fields.push_back({Text(f, "name"),
                                         IntegerFromJson<int16_t>(f.at("kind")),
                                         {flags[0].get<bool>(), flags[1].get<bool>(), flags[2].get<bool>()}});
            }
            for (const json& s : e.at("propertySets"))
                entity.propertySets.push_back({Text(s, "name"), s.at("flag").get<bool>(), Text(s, "text")});
            CheckUnique(entity.fields, "repeated IFC field");
            CheckUnique(entity.propertySets, "repeated IFC property set");
            // A formula belongs to a field and a set the entity has, as the
            // interface lets it be set.
            for (const json& f : e.at("formulas")) {
                IfcMappedFormula formula{Text(f, "field"), Text(f, "propertySet"), Text(f, "formula")};
                Check(FindNamed(entity.fields, formula.field) &&
                          (formula.propertySet.IsEmpty() || FindNamed(entity.propertySets, formula.propertySet)) &&
                          IfcFormulaCloses(formula.formula),
                      "IFC formula of a missing field or set, or not closing");
                entity.formulas.push_back(std::move(formula));
            }
            type.entities.push_back(std::move(entity));
        }
        CheckUnique(type.entities, "repeated IFC entity");
        mappings.types.push_back(std::move(type));
    }
    CheckUnique(mappings.types, "repeated IFC type mapping");
    return mappings;
}

}  // namespace StandIn
