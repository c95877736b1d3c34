#pragma once
// Symbol definitions and folders among the document's resources, symbol
// instances in the drawing, and the copying of resources between documents.
//
// Symbol definitions and folders are type 92 resources. A new instance carries
// copies of its definition's records; the duplicate of an attached record is a
// free record, to be attached elsewhere. HostCallback::kSetParametricGroup
// puts a group (a symbol instance) first into a parametric object.
#include <vector>

#include "Document.h"

namespace StandIn {

// A new empty definition among the resources; 0 for an empty or taken name.
ObjectId CreateSymbolDefinition(Document& doc, const TXString& name);
ObjectId CreateSymbolFolder(Document& doc, const TXString& name);
// An instance of the definition in `container` at `at`, turned by `rotation`
// degrees; 0 when `definition` is no symbol definition or the container is
// inside it (a definition never draws itself).
ObjectId CreateSymbolInstance(Document& doc, ObjectId definition, ObjectId container, const RVPoint3D& at,
                              double rotation);

// Makes a text (of a symbol definition) show the field of the record of
// `format` that an instance carries; false for no text or an empty name.
bool LinkTextToField(Document& doc, ObjectId text, const TXString& format, const TXString& field);
// What a text shows as a member of `instance`'s definition: the linked field's
// value when the instance carries a record of the format with that field, its
// own text otherwise (and outside any instance).
TXString ShownText(const Document& doc, const TextData& text, ObjectId instance);

// The placement of an object at a point, turned about the vertical axis.
RVTransformMatrix PlacementAt(const RVPoint3D& at, double rotationDegrees);

// Every resource of the host type among the document's resources (folders
// walked into), in resource order.
std::vector<ObjectId> ListResources(const Document& doc, int16_t type);

// Copies an object with its members and attached objects from one document
// into `container` of another, under its own name. Record formats and symbol
// definitions it refers to are found in the target by name, or copied among
// its resources first. 0 when the name is taken in the target.
ObjectId CopyObjectInto(const Document& from, ObjectId source, Document& to, ObjectId container);

}  // namespace StandIn
