#include "IfcTypeMappings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "JsonPlace.h"

namespace StandIn {

using json = nlohmann::ordered_json;

namespace {

template <class T>
auto FindNamed(std::vector<T>& list, const TXString& name) -> T* {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& each) { return each.name.EqualNoCase(name); });
    return it == list.end() ? nullptr : &*it;
}

TXString Text(const JsonPlace& j, const char* key) { return TXString(j.Member(key).Text()); }

// Names of one list as they compare: without regard to (ASCII) case.
class NameSet {
public:
    // False when the list has the name already.
    bool Add(const TXString& name) { return m_names.insert(Folded(name)).second; }
    bool Has(const TXString& name) const { return m_names.contains(Folded(name)); }

private:
    static std::string Folded(const TXString& name) {
        std::string folded = name.str();
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return folded;
    }
    std::unordered_set<std::string> m_names;
};

void Unique(NameSet& names, const TXString& name, const JsonPlace& where) {
    if (!names.Add(name)) where.Refuse("\"" + name.str() + "\" given twice");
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
    const JsonPlace file(j, "document.ifcMappings");
    IfcTypeMappings mappings;
    mappings.mappingSet = Text(file, "mappingSet");
    mappings.mode = file.Member("mode").Integer<int32_t>();
    NameSet typeNames;
    file.Member("types").ForEachElement([&](const JsonPlace& t) {
        IfcMappedType type{Text(t, "name"), t.Member("flag").Flag(), Text(t, "entityFormula"), {}};
        if (type.name.IsEmpty()) t.Refuse("a type mapping without a name");
        Unique(typeNames, type.name, t);
        NameSet entityNames;
        t.Member("entities").ForEachElement([&](const JsonPlace& e) {
            IfcMappedEntity entity{
                Text(e, "name"), e.Member("flag").Flag(), e.Member("number").Integer<int16_t>(), {}, {}, {}};
            Unique(entityNames, entity.name, e);
            NameSet fieldNames;
            e.Member("fields").ForEachElement([&](const JsonPlace& f) {
                const JsonPlace flags = f.Member("flags");
                if (!flags.Value().is_array() || flags.Value().size() != 3) flags.Refuse("flags that are not three");
                IfcMappedField field{Text(f, "name"), f.Member("kind").Integer<int16_t>(), {}};
                size_t at = 0;
                flags.ForEachElement([&](const JsonPlace& flag) { field.flags[at++] = flag.Flag(); });
                Unique(fieldNames, field.name, f);
                entity.fields.push_back(std::move(field));
            });
            NameSet setNames;
            e.Member("propertySets").ForEachElement([&](const JsonPlace& p) {
                entity.propertySets.push_back({Text(p, "name"), p.Member("flag").Flag(), Text(p, "text")});
                Unique(setNames, entity.propertySets.back().name, p);
            });
            // A formula belongs to a field and a set the entity has, as the
            // interface lets it be set.
            e.Member("formulas").ForEachElement([&](const JsonPlace& f) {
                IfcMappedFormula formula{Text(f, "field"), Text(f, "propertySet"), Text(f, "formula")};
                if (!fieldNames.Has(formula.field)) f.Refuse("a formula of a field the entity does not have");
                if (!formula.propertySet.IsEmpty() && !setNames.Has(formula.propertySet))
                    f.Refuse("a formula of a property set the entity does not have");
                if (!IfcFormulaCloses(formula.formula)) f.Refuse("a formula that does not close");
                entity.formulas.push_back(std::move(formula));
            });
            type.entities.push_back(std::move(entity));
        });
        mappings.types.push_back(std::move(type));
    });
    return mappings;
}

}  // namespace StandIn
