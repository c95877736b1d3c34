#include "HostDefinitions.h"

#include "RecordFormats.h"
#include "sdk/SDKRecords.h"

namespace StandIn {
namespace {

struct Parameter {
    const char* name;
    int16_t type;
    Value value;
};

// A tag label: its leader, its position next to the annotated object and the
// symbol it draws.
const std::vector<Parameter>& TagLabelParameters() {
    static const std::vector<Parameter> parameters = {
        {"Horizontal Position", RVFieldType::kText, TXString("Auto")},
        {"Leader Type", RVFieldType::kText, TXString("Line")},
        {"Custom Leader Length", RVFieldType::kBoolean, false},
        {"Leader Length", RVFieldType::kReal, 0.0},
        {"Leader Radius", RVFieldType::kReal, 0.0},
        {"AssociationOffX", RVFieldType::kLength, 0.0},
        {"AssociationOffY", RVFieldType::kLength, 0.0},
        {"BezierLenFactor1", RVFieldType::kReal, -1.0},
        {"BezierLenFactor2", RVFieldType::kReal, -1.0},
        {"BezierOffset1", RVFieldType::kLength, 0.0},
        {"BezierOffset2", RVFieldType::kLength, 0.0},
        {"ShoulderOffX", RVFieldType::kLength, 0.0},
        {"ShoulderOffY", RVFieldType::kLength, 0.0},
        {"IsForUpdate", RVFieldType::kBoolean, true},
        {"SymbolName", RVFieldType::kText, TXString()},
    };
    return parameters;
}

// A slab: its depth below its top; the rest of it is its surface (Slabs.h).
const std::vector<Parameter>& SlabParameters() {
    static const std::vector<Parameter> parameters = {
        {"Thickness", RVFieldType::kLength, 200.0},
    };
    return parameters;
}

// The parameters of the host type of that name; null for a name the host has
// no type of.
const std::vector<Parameter>* ParametersOf(const TXString& name) {
    if (name.EqualNoCase("Tag Label")) return &TagLabelParameters();
    if (name.EqualNoCase("Slab")) return &SlabParameters();
    return nullptr;
}

}  // namespace

std::vector<TXString> HostDefinitionParameterNames(const TXString& name) {
    std::vector<TXString> names;
    if (const std::vector<Parameter>* parameters = ParametersOf(name))
        for (const Parameter& p : *parameters) names.emplace_back(p.name);
    return names;
}

ObjectId LoadHostDefinition(Document& doc, const TXString& name) {
    const std::vector<Parameter>* parameters = ParametersOf(name);
    if (!parameters) return 0;
    if (const ObjectId found = doc.FindByName(name)) {
        const RecordFormatData* format = doc.Get(found)->As<RecordFormatData>();
        return format && format->parametric ? found : 0;
    }
    const TXString canonical = name.EqualNoCase("Slab") ? TXString("Slab") : TXString("Tag Label");
    const ObjectId format = DefineParametricFormat(doc, canonical, canonical);
    for (const Parameter& p : *parameters) AddField(doc, format, p.name, p.type, p.value);
    return format;
}

}  // namespace StandIn
