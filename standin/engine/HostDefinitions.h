#pragma once
// The host's own parametric object types, loaded into a document on request.
//
// "Tag Label" comes with its fifteen parameters, loaded through
// HostCallback::kLoadHostDefinition; "Slab" with its thickness, loaded when
// the first slab is made (Slabs.h).
#include <vector>

#include "Document.h"

namespace StandIn {

// The document's definition of that host type (the "Tag Label" the host
// places next to annotated objects, the "Slab"), loaded when missing; 0 for a name the
// host has no type of, or one another object holds.
ObjectId LoadHostDefinition(Document& doc, const TXString& name);
// The parameters of a host type, in order; empty for a name the host has no
// type of.
std::vector<TXString> HostDefinitionParameterNames(const TXString& name);

}  // namespace StandIn
