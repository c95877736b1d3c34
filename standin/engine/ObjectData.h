#pragma once
// The plain value state of one document object: what every object has, and
// the state of its kind alone (a record its values, a line its points, ...).
// Undo snapshots copy both, so an object costs what it holds.
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <variant>
#include <vector>

#include "FieldValue.h"
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace StandIn {

using ObjectId = uint32_t;  // slot number in the document, 0 = none

// One field of a record format. The id stays with the field while fields
// before it come and go, so records key their values by it.
struct RecordField {
    uint32_t id = 0;
    TXString name;
    int16_t type = 0;
    Value value;  // the default

    friend bool operator==(const RecordField&, const RecordField&) = default;
};

// One array of tagged data; kind 15 holds 32-bit signed integers.
struct TaggedArray {
    int16_t kind = 0;
    std::vector<int32_t> values;

    friend bool operator==(const TaggedArray&, const TaggedArray&) = default;
};

// A link from one object to another, as the first lists it. A link to an
// object that is gone is kept but not listed, so undoing the deletion brings
// it back.
struct Association {
    ObjectId object = 0;
    int16_t kind = 0;

    friend bool operator==(const Association&, const Association&) = default;
};

// One IFC entity of an object with its property values by name.
struct IfcEntity {
    TXString name;
    std::map<TXString, TXString> properties;

    friend bool operator==(const IfcEntity&, const IfcEntity&) = default;
};

// ---- The states of the kinds. Each lists the object types that carry it. --

// Kinds with nothing of their own: layers, groups, containers, parametric
// objects (whose parameters are their record), ...
struct NoKindState {
    static constexpr std::array<int16_t, 0> kTypes{};
    friend bool operator==(const NoKindState&, const NoKindState&) = default;
};

// What a record format holds.
struct RecordFormatData {
    static constexpr std::array kTypes{RVObjectType::kRecordFormat};
    std::vector<RecordField> fields;
    uint32_t nextFieldId = 1;
    bool parametric = false;
    TXString displayName;
    // How each parameter of a parametric format takes part in plug-in styles
    // (0, 1 from the style, 2), by field id; a field not listed is in mode 0.
    std::map<uint32_t, int16_t> styleModes;
    // Positions of the fields of each name, ascending; looked up on every
    // access by name.
    std::unordered_map<TXString, std::vector<uint32_t>, TXStringNoCaseHash, TXStringNoCaseEqual> positions;

    friend bool operator==(const RecordFormatData&, const RecordFormatData&) = default;
};

// What a record holds: its format and the values written to it, by field id.
// A field without a value here reads the format's default.
struct RecordData {
    static constexpr std::array kTypes{RVObjectType::kRecord};
    ObjectId format = 0;  // slot of the format
    std::map<uint32_t, Value> values;
    bool parametric = false;  // the parameter record of a parametric object

    friend bool operator==(const RecordData&, const RecordData&) = default;
};

// What an oval or an arc is drawn from: the box of its oval, and for an arc
// the start and sweep in degrees.
struct ShapeData {
    static constexpr std::array kTypes{RVObjectType::kOval, RVObjectType::kArc};
    RVRect2D box;
    double startAngle = 0;
    double sweepAngle = 0;

    friend bool operator==(const ShapeData&, const ShapeData&) = default;
};

// A 2D line's start and end, before its placement.
struct LineData {
    static constexpr std::array kTypes{RVObjectType::kLine2D};
    std::vector<RVPoint3D> points;

    friend bool operator==(const LineData&, const LineData&) = default;
};

// A symbol instance: the definition it shows.
struct SymbolData {
    static constexpr std::array kTypes{RVObjectType::kSymbol};
    ObjectId definition = 0;

    friend bool operator==(const SymbolData&, const SymbolData&) = default;
};

// A parametric object: the plug-in style it uses, a style definition among
// the resources; 0 for none. Its parameters are its record.
struct ParametricData {
    static constexpr std::array kTypes{RVObjectType::kParametric};
    ObjectId style = 0;

    friend bool operator==(const ParametricData&, const ParametricData&) = default;
};

// A worksheet among the resources: rows x columns cells, row by row, each a
// text or formula.
struct WorksheetData {
    static constexpr std::array kTypes{RVObjectType::kWorksheet};
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<TXString> cells;

    friend bool operator==(const WorksheetData&, const WorksheetData&) = default;
};

// A new kind is one more alternative here (with its entry in ObjectJson.cpp);
// an object of a type no alternative lists carries NoKindState.
using KindState = std::variant<NoKindState, RecordFormatData, RecordData, ShapeData, LineData, SymbolData,
                               ParametricData, WorksheetData>;

// The empty state of the kind that objects of `type` are.
KindState StateOfType(int16_t type);

struct ObjectData {
    ObjectData() = default;
    explicit ObjectData(int16_t objectType) : type(objectType), state(StateOfType(objectType)) {}

    // What every object has.
    int16_t type = 0;
    TXString name;
    ObjectId parent = 0;
    std::vector<ObjectId> members;  // ordered contents of a container
    std::vector<ObjectId> aux;      // objects attached to this one (records, ...)
    int32_t internalIndex = 0;
    int32_t classId = 0;
    bool selected = false;
    std::map<int32_t, Value> properties;                         // host properties by code
    std::map<uint32_t, std::vector<uint8_t>> chunks;             // attached data by tag
    std::map<std::pair<uint32_t, int32_t>, TaggedArray> tagged;  // tagged data by (tag, index)
    std::vector<Association> associations;
    RVTransformMatrix matrix;    // placement; identity for objects never moved
    std::vector<IfcEntity> ifc;  // IFC entities, the first the main one

    // What its kind has; it follows `type`.
    KindState state;

    // The state of kind `State`; null when the object is of another kind.
    template <class State>
    State* As() {
        return std::get_if<State>(&state);
    }
    template <class State>
    const State* As() const {
        return std::get_if<State>(&state);
    }

    friend bool operator==(const ObjectData&, const ObjectData&) = default;
};

}  // namespace StandIn
