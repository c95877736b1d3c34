#pragma once
// What the component tools keep as their settings: the default parameter
// values of the object type they make, read into and written from a
// parameter set, and the catalogue size that fits a connector.
#include <vector>

#include "core/records/CableCarrierData.h"
#include "core/records/DimensionRecord.h"
#include "core/records/MEPComponentProperties.h"

namespace Norvaskel {

// Fills the set from the defaults of the object type its FormatName names;
// nothing for an empty name or a type the document cannot define.
void ApplyComponentToolDefaults(MEPComponentProperties& properties);
// Writes the set as the type's defaults, "ComponentType" always as "0";
// false when the type has no defaults or a field did not take its value.
bool StoreComponentToolDefaults(const MEPComponentProperties& properties);
// Reads the cable-carrier defaults; unchanged without the definition.
void ReadCableCarrierToolDefaults(CableCarrierData& data);

// The first size usable in the direction (width, else height) whose inner
// size is at least `size`; the last size when none is; an empty record for
// an empty list.
[[nodiscard]] DimensionRecord FindDimensionBySize(const std::vector<DimensionRecord>& sizes, double size, bool width);

}  // namespace Norvaskel
