#pragma once
// The document's IFC type mappings, as the host's IFC data interface keeps
// them (IfcDataInterface.h): per object type, the entities it is exported
// as, each with its fields, its property sets and the formulas that fill the
// fields, under the name of a mapping set. Saved with the document; like the
// host's, not part of any undo step.
//
// Names of types, entities, fields and sets are unique within their list and
// compared without regard to case. A formula belongs to a field of the
// entity and to a property set of it, or to none (an attribute of the entity
// itself), so one field name can carry one formula per set.
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "TXString.h"

namespace StandIn {

struct IfcMappedField {
    TXString name;
    int16_t kind = -1;
    std::array<bool, 3> flags{};

    friend bool operator==(const IfcMappedField&, const IfcMappedField&) = default;
};

struct IfcMappedPset {
    TXString name;
    bool flag = true;
    TXString text;

    friend bool operator==(const IfcMappedPset&, const IfcMappedPset&) = default;
};

struct IfcMappedFormula {
    TXString field;
    TXString propertySet;  // empty: an attribute of the entity itself
    TXString formula;

    friend bool operator==(const IfcMappedFormula&, const IfcMappedFormula&) = default;
};

struct IfcMappedEntity {
    TXString name;
    bool flag = true;
    int16_t number = 0;
    std::vector<IfcMappedField> fields;
    std::vector<IfcMappedPset> propertySets;
    std::vector<IfcMappedFormula> formulas;  // in the order first set

    friend bool operator==(const IfcMappedEntity&, const IfcMappedEntity&) = default;
};

struct IfcMappedType {
    TXString name;
    bool flag = true;
    TXString entityFormula;
    std::vector<IfcMappedEntity> entities;

    friend bool operator==(const IfcMappedType&, const IfcMappedType&) = default;
};

struct IfcTypeMappings {
    TXString mappingSet;  // empty: the mappings belong to no named set
    int32_t mode = 0;
    std::vector<IfcMappedType> types;

    IfcMappedType* FindType(const TXString& name);
    const IfcMappedType* FindType(const TXString& name) const;
    IfcMappedEntity* FindEntity(const TXString& type, const TXString& entity);
    const IfcMappedEntity* FindEntity(const TXString& type, const TXString& entity) const;
    // The formula set for (field, set), null when none.
    const IfcMappedFormula* FindFormula(const TXString& type, const TXString& entity, const TXString& field,
                                        const TXString& propertySet) const;
    bool Empty() const { return mappingSet.IsEmpty() && mode == 0 && types.empty(); }

    friend bool operator==(const IfcTypeMappings&, const IfcTypeMappings&) = default;
};

// Whether every quote, bracket and parenthesis of a formula closes, in
// order: a quote inside a quoted text is doubled, and nothing but text
// stands inside a bracket.
bool IfcFormulaCloses(const TXString& formula);

nlohmann::ordered_json IfcTypeMappingsToJson(const IfcTypeMappings& mappings);
// Throws on anything malformed: a missing field, a repeated name.
IfcTypeMappings IfcTypeMappingsFromJson(const nlohmann::ordered_json& json);

}  // namespace StandIn
