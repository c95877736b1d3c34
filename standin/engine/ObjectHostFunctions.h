#pragma once
// The numbered host functions that work on document objects: object links,
// the host's own object definitions and the group of a parametric object.
#include <cstdint>

namespace StandIn {

class CurrentDocument;

// -1 for a function number this part of the host does not serve.
int32_t CallObjectHostFunction(CurrentDocument& current, int32_t function, void* block);

}  // namespace StandIn
