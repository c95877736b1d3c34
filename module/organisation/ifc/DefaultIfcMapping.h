#pragma once
// The module's default IFC data mapping: for each of its object types, the
// IFC entity it is exported as and the attributes and property-set
// properties that entity carries, written into the document under the set
// "Norvaskel_2021_IFC2X3" (SetIfcDataMapping.h).
#include "organisation/ifc/IfcMapping.h"

namespace Norvaskel {

inline constexpr const char* kDefaultIfcMappingSet = "Norvaskel_2021_IFC2X3";

// The 27 object mappings in their fixed order; the localised type names are
// those of the language in use now.
IfcMappingList BuildDefaultIfcDataMapping();

// Writes the default mapping; with `replaceExisting` the host's entities of
// the mapped types go first. Without the host's IFC data interface nothing
// is built, written or shown.
void ApplyDefaultIfcDataMapping(bool replaceExisting);

}  // namespace Norvaskel
