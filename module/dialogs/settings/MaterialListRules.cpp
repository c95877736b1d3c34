/*
 * Plain-vector rules behind the material list: ordered insertion of sizes, name clashes, name
 * lists that leave one entry out, and turning a pull-down position into a catalogue entry.
 */
#include "dialogs/settings/MaterialListRules.h"

#include <algorithm>

#include "settings/MaterialFolder.h"

namespace Norvaskel {

void InsertDimensionByOuterSize(std::vector<DimensionRecord>& sizes, const DimensionRecord& size) {
    // Example: with outer sizes 10, 20, 20 and 30, a new 20 goes in at position 3, after both
    // existing 20s.
    const auto larger = std::find_if(sizes.begin(), sizes.end(),
                                     [&](const DimensionRecord& other) { return other.Outer > size.Outer; });
    sizes.insert(larger, size);
}

bool IsMaterialNameTaken(const std::vector<MaterialRecord>& materials, const TXString& name, int64_t except) {
    for (size_t i = 0; i < materials.size(); ++i)
        if (static_cast<int64_t>(i) != except && materials[i].Name.EqualNoCase(name)) return true;
    return false;
}

std::vector<TXString> OtherMaterialNames(const std::vector<MaterialRecord>& materials, int64_t except) {
    std::vector<TXString> names;
    for (size_t i = 0; i < materials.size(); ++i)
        if (static_cast<int64_t>(i) != except) names.push_back(materials[i].Name);
    return names;
}

MaterialRecord* CatalogueMaterialAt(std::vector<MaterialRecord>& materials, int32_t position) {
    if (position < 0 || static_cast<size_t>(position) >= materials.size()) return nullptr;
    MaterialRecord& material = materials[static_cast<size_t>(position)];
    // The placeholder check compares names exactly, case included, unlike the no-case name check
    // above.
    return material.Name == TXString(kPlaceholderMaterialName) ? nullptr : &material;
}

}  // namespace Norvaskel
