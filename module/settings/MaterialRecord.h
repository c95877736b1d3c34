#pragma once
// One material of a discipline's catalogue with its sizes, and the two
// look-ups that components, tools and sizing use on material lists.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "core/records/DimensionRecord.h"

namespace Norvaskel {

struct MaterialRecord {
    TXString Name;                            // unique within a catalogue by convention
    double Roughness = 0;                     // absolute roughness of the inner wall
    std::vector<DimensionRecord> Dimensions;  // in catalogue order
};

// The first material named `name` without regard to case, the first one for
// an empty name; null when the list is absent or empty or nothing matches.
const MaterialRecord* FindMaterialByName(const std::vector<MaterialRecord>* materials, const TXString& name);
// A copy of the first material named `name` without regard to case; of the
// first material for an empty name; a default record when none matches.
MaterialRecord CopyMaterialByName(const std::vector<MaterialRecord>& materials, const TXString& name);

// Direction 0 is width, 1 height. The first size whose nominal equals
// `nominal` without regard to case; else the first size flagged for the
// direction that has a nominal text (a flagged size without one is held only
// until such a size comes); else a default record.
DimensionRecord FindDimensionByNominal(const std::vector<DimensionRecord>& sizes, const TXString& nominal,
                                       int32_t direction);

}  // namespace Norvaskel
