#pragma once
// The plain value state of one document object. Undo snapshots copy it whole.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "FieldValue.h"
#include "RVGeometry.h"
#include "TXString.h"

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

// What a record format (type 47) holds.
struct RecordFormatData {
    std::vector<RecordField> fields;
    uint32_t nextFieldId = 1;
    bool parametric = false;
    TXString displayName;
    // Positions of the fields of each name, ascending; looked up on every
    // access by name.
    std::unordered_map<TXString, std::vector<uint32_t>, TXStringNoCaseHash, TXStringNoCaseEqual> positions;

    friend bool operator==(const RecordFormatData&, const RecordFormatData&) = default;
};

// What a record (type 48) holds: its format and the values written to it,
// by field id. A field without a value here reads the format's default.
struct RecordData {
    ObjectId format = 0;  // slot of the format
    std::map<uint32_t, Value> values;
    bool parametric = false;  // the parameter record of a parametric object

    friend bool operator==(const RecordData&, const RecordData&) = default;
};

// One array of tagged data; kind 15 holds 32-bit signed integers.
struct TaggedArray {
    int16_t kind = 0;
    std::vector<int32_t> values;

    friend bool operator==(const TaggedArray&, const TaggedArray&) = default;
};

// What an oval or an arc is drawn from: the box of its oval, and for an arc
// the start and sweep in degrees.
struct ShapeData {
    RVRect2D box;
    double startAngle = 0;
    double sweepAngle = 0;

    friend bool operator==(const ShapeData&, const ShapeData&) = default;
};

// A link from one object to another, as the first lists it. A link to an
// object that is gone is kept but not listed, so undoing the deletion brings
// it back.
struct Association {
    ObjectId object = 0;
    int16_t kind = 0;

    friend bool operator==(const Association&, const Association&) = default;
};

struct ObjectData {
    int16_t type = 0;
    TXString name;
    ObjectId parent = 0;
    std::vector<ObjectId> members;  // ordered contents of a container
    std::vector<ObjectId> aux;      // objects attached to this one (records, ...)
    int32_t internalIndex = 0;
    int32_t classId = 0;
    bool selected = false;
    std::map<int32_t, Value> properties;  // host properties by code
    RecordFormatData format;              // type 47 only
    RecordData record;                    // type 48 only
    std::map<uint32_t, std::vector<uint8_t>> chunks;  // attached data by tag
    std::map<std::pair<uint32_t, int32_t>, TaggedArray> tagged;  // tagged data by (tag, index)
    RVTransformMatrix matrix;  // placement of parametric objects and symbols
    ShapeData shape;           // ovals and arcs
    std::vector<Association> associations;
    std::vector<RVPoint3D> points;    // a 2D line's start and end
    ObjectId symbolDefinition = 0;    // type 15: the definition it shows

    friend bool operator==(const ObjectData&, const ObjectData&) = default;
};

}  // namespace StandIn
