#pragma once
// Writes an IFC data mapping into the document through the host's IFC data
// interface: clears what the host maps for the list's object types, writes
// every type, entity, field, property set and formula in list order, reports
// each formula the host refuses, tells the user the mapping was written, and
// applies the mapping set. Without the interface it does nothing.
#include <cstdint>

#include "organisation/ifc/IfcMapping.h"

namespace Norvaskel {

void SetIfcDataMapping(int32_t& mode, const TXString& mappingSet, const IfcMappingList& mappings, bool replaceExisting);

}  // namespace Norvaskel
