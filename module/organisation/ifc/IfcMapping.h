#pragma once
// The records of an IFC data mapping: per object type of the module, the IFC
// entities it is exported as, and per entity the attributes and property-set
// properties with the formula that fills each. Plain values, built in memory
// and handed whole to the writer (SetIfcDataMapping.h); every list keeps the
// order its elements were appended in, which is the order the host receives.
#include <cstdint>
#include <utility>
#include <vector>

#include "TXString.h"

namespace Norvaskel {

// One mapped attribute or property.
struct IfcFieldMapping {
    IfcFieldMapping(TXString field, TXString formula, TXString context = {})
        : field(std::move(field)), formula(std::move(formula)), context(std::move(context)) {}

    TXString field;
    TXString formula;        // "[Object.Name]", an expression, or a fixed text
    int32_t fieldKind = -1;  // given to the host when the field must be added
    TXString context;        // given with the formula; shown in the refusal alert
    bool newFieldFlag1 = true;
    bool newFieldFlag2 = true;
    bool newFieldFlag3 = false;
};

// One property set of an entity.
struct IfcPsetMapping {
    explicit IfcPsetMapping(TXString propertySet, TXString psetText = {})
        : propertySet(std::move(propertySet)), psetText(std::move(psetText)) {}

    TXString propertySet;
    std::vector<IfcFieldMapping> fields;
    TXString psetText;
};

// One IFC entity of an object type.
struct IfcEntityMapping {
    explicit IfcEntityMapping(TXString entity, int32_t entityOption = 0, bool entityFlag = true)
        : entity(std::move(entity)), entityFlag(entityFlag), entityOption(entityOption) {}

    TXString entity;
    bool entityFlag = true;
    int32_t entityOption = 0;  // given to the host as a 16-bit value
    std::vector<IfcFieldMapping> fields;
    std::vector<IfcPsetMapping> propertySets;
};

// The mapping of one object type.
struct IfcObjectMapping {
    IfcObjectMapping(TXString objectType, TXString entityFormula, bool objectFlag = true,
                     std::vector<IfcEntityMapping> entities = {})
        : objectType(std::move(objectType)),
          objectFlag(objectFlag),
          entityFormula(std::move(entityFormula)),
          entities(std::move(entities)) {}

    TXString objectType;  // universal name, "NK_PipeComponent"
    bool objectFlag = true;
    TXString entityFormula;  // chooses the entity per object; empty for a single one
    std::vector<IfcEntityMapping> entities;
};

// The name the writer's side knows the object mapping by.
using IfcTypeMapping = IfcObjectMapping;
using IfcMappingList = std::vector<IfcObjectMapping>;

// A text that must reach the host as that text, never as a formula: kept as
// it is when it holds nothing the formula language reads (letters, digits,
// blanks, "_", "-", "/", ".", and any non-ASCII letter), else quoted with
// every quote inside doubled, so a quote or bracket in a name taken from a
// string table or a document cannot change what the formula does.
TXString IfcFixedText(const TXString& text);

}  // namespace Norvaskel
