#pragma once
// The plain value state of one document object. Undo snapshots copy it whole.
#include <cstdint>
#include <map>
#include <vector>

#include "TXString.h"

namespace StandIn {

using ObjectId = uint32_t;  // slot number in the document, 0 = none

struct ObjectData {
    int16_t type = 0;
    TXString name;
    ObjectId parent = 0;
    std::vector<ObjectId> members;  // ordered contents of a container
    std::vector<ObjectId> aux;      // objects attached to this one (records, ...)
    int32_t internalIndex = 0;
    int32_t classId = 0;
    bool selected = false;
    std::map<int32_t, TXString> properties;  // host properties by code, as text

    friend bool operator==(const ObjectData&, const ObjectData&) = default;
};

}  // namespace StandIn
