#pragma once
// Links between objects, kept on the object that lists them.
//
// The module makes them through HostCallback::kObjectAssociation (kAddLink,
// kRemoveLink): (object, 16-bit kind, linked) makes the object list the linked
// one under that kind (17 for tag labels); (object, other) makes the other
// list the object as its linked copy (kind 6). A link to a deleted object is
// kept but not listed, so undoing the deletion brings it back.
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
