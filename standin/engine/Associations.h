#pragma once
// Links between objects, kept on the object that lists them.
#include <vector>

#include "Document.h"

namespace StandIn {

// Adds the link unless the object lists it already; false for a missing object.
bool AddAssociation(Document& doc, ObjectId owner, ObjectId linked, int16_t kind);
// False when there was no such link.
bool RemoveAssociation(Document& doc, ObjectId owner, ObjectId linked, int16_t kind);
// The links whose object is alive, in the order they were made.
std::vector<Association> LiveAssociations(const Document& doc, ObjectId owner);

}  // namespace StandIn
