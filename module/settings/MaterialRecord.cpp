/*
 * Finds materials by name and sizes by nominal in lists, taking the first case-insensitive match;
 * the name look-ups share FindMaterialByName, so an empty name means the front entry in both.
 */
#include "settings/MaterialRecord.h"

namespace Norvaskel {

const MaterialRecord* FindMaterialByName(const std::vector<MaterialRecord>* materials, const TXString& name) {
    if (!materials || materials->empty()) return nullptr;
    // In a list from ReadMaterials the front entry is the placeholder "---".
    if (name.IsEmpty()) return &materials->front();
    for (const MaterialRecord& material : *materials)
        if (material.Name.EqualNoCase(name)) return &material;
    return nullptr;
}

MaterialRecord CopyMaterialByName(const std::vector<MaterialRecord>& materials, const TXString& name) {
    const MaterialRecord* found = FindMaterialByName(&materials, name);
    // No match gives an empty name, zero roughness and no sizes.
    return found ? *found : MaterialRecord{};
}

DimensionRecord FindDimensionByNominal(const std::vector<DimensionRecord>& sizes, const TXString& nominal,
                                       int32_t direction) {
    DimensionRecord result;
    for (const DimensionRecord& size : sizes) {
        if (size.Nominal.EqualNoCase(nominal)) return size;
        // Until a size with a nominal text is taken, a later usable size replaces the one held.
        const bool usable = direction == 0 ? size.UseAsWidth : direction == 1 ? size.UseAsHeight : false;
        // Only a held size with a nominal text stops replacement; e.g. width sizes A (no nominal),
        // B "50", C "65" give B. Directions other than 0 and 1 never fall back.
        if (result.Nominal.IsEmpty() && usable) result = size;
    }
    return result;
}

}  // namespace Norvaskel
