#pragma once
// The rules by which new objects get records: each names a record format and
// the object types that receive a record of it.
#include <cstdint>
#include <vector>

#include "TXString.h"

namespace Norvaskel {

struct RecordMappingObject {
    // The id under which the host watches the type for the record update
    // support; -1 until it is registered. Not kept in the mapping file.
    int32_t typeCode = -1;
    // A parametric object's universal name, or "Wall" for the host's walls.
    TXString name;

    friend bool operator==(const RecordMappingObject&, const RecordMappingObject&) = default;
};

struct RecordMapping {
    TXString name;  // the record format to attach
    std::vector<RecordMappingObject> objects;

    friend bool operator==(const RecordMapping&, const RecordMapping&) = default;
};

using RecordMappingList = std::vector<RecordMapping>;

}  // namespace Norvaskel
