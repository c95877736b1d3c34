#pragma once
// Rules of the settings dialog's material list, over plain values.
#include <cstdint>
#include <vector>

#include "core/records/DimensionRecord.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {

// Inserts the size before the first size with a larger outer size, else at
// the end: sizes of equal outer size keep the order they were entered in.
void InsertDimensionByOuterSize(std::vector<DimensionRecord>& sizes, const DimensionRecord& size);
// Whether another material than the one at `except` (-1: none) bears the
// name, without regard to case: their files would be one.
bool IsMaterialNameTaken(const std::vector<MaterialRecord>& materials, const TXString& name, int64_t except);
// The names of every material but the one at `except`.
std::vector<TXString> OtherMaterialNames(const std::vector<MaterialRecord>& materials, int64_t except);
// The material at a pull-down position; null for a position outside the
// list and for the placeholder "---", which is no catalogue entry.
MaterialRecord* CatalogueMaterialAt(std::vector<MaterialRecord>& materials, int32_t position);

}  // namespace Norvaskel
