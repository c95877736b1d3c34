#pragma once
// IFC data of document objects, through the host's IFC data interface.
#include <map>
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

using IfcPropertyMap = std::map<TXString, TXString>;

// Makes `entity` the object's main entity (kept when it is that entity in
// other letters) and sets the properties on it in key order; with
// `clearFirst` the object's IFC data is cleared before.
void SetObjectIfcEntity(RVHandle object, const TXString& entity, const IfcPropertyMap& properties, bool clearFirst);
// Adds `entity` to the object's entities unless it carries one of that name
// (without regard to case), then sets the properties on it in key order.
void AddObjectIfcEntity(RVHandle object, const TXString& entity, const IfcPropertyMap& properties);
// The IFC entity names the host offers, in its order; none without the
// host's IFC data interface.
std::vector<TXString> ListIfcEntityNames();

}  // namespace Norvaskel
