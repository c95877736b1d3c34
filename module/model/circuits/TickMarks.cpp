/*
 * Builds a power circuit's tick-mark row. The digits of the settings' order string pick symbol
 * names wire by wire, and the template function turns those names into a group of symbol instances
 * spaced along x, with an optional slanted line across them. The names come first; an empty list
 * gives no template.
 */
#include "model/circuits/TickMarks.h"

#include <algorithm>

#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// The row's slanted line reaches a quarter of the row (at least 100 wide)
// past each end.
constexpr double kSlantedLineMinimumWidth = 100.0;

// An empty name returns null without a lookup; a found object that is not a symbol definition also
// gives null.
RVHandle FindSymbolDefinition(const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    HostSDK* sdk = gSDK;
    const RVHandle found = sdk->FindObjectByName(name);
    return found && sdk->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

}  // namespace

void AppendTickMarkSymbols(std::vector<TXString>* names, const MEPSettings* settings, const MEPSystemRecord* system,
                           int32_t digit) {
    if (!names || !settings || !system) return;
    switch (digit) {
        case 1:
            // NumberOfPoles 5 gives three hot-wire names; 0 gives none.
            for (uint64_t pole = 0; pole < std::min(system->NumberOfPoles, kMaxCircuitPoles); ++pole)
                names->push_back(settings->TickMark_HotWire);
            break;
        case 2:
            if (system->NeutralWire) names->push_back(settings->TickMark_NeutralWire);
            break;
        case 3:
            if (system->GroundWire) names->push_back(settings->TickMark_GroundWire);
            break;
        default:
            break;
    }
}

std::vector<TXString> TickMarkSymbolNames(const MEPSettings& settings, const MEPSystemRecord& system) {
    std::vector<TXString> names;
    if (!settings.ShowTickmarks) return names;
    const char* order = settings.TickMarkOrder.c_str();
    // Only the first three characters are read: "312" gives ground, then one hot mark per pole,
    // then neutral. A repeated digit such as "11" appends its names twice.
    const size_t digits = std::min<size_t>(settings.TickMarkOrder.GetLength(), 3);
    for (size_t i = 0; i < digits; ++i) {
        const char c = order[i];
        // A non-digit maps to 0, which appends nothing.
        AppendTickMarkSymbols(&names, &settings, &system, c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return names;
}

RVHandle CreateTickMarkTemplate(const std::vector<TXString>& names, const MEPSettings& settings) {
    if (names.empty()) return nullptr;
    HostSDK* sdk = gSDK;
    const RVHandle row = sdk->CreateEmptyGroup();
    if (!row) return nullptr;
    double x = 0;
    for (const TXString& name : names) {
        const RVHandle definition = FindSymbolDefinition(name);
        if (!definition) continue;
        if (const RVHandle mark = sdk->CreateSymbolInstance(definition, {x, 0, 0}, 0.0))
            sdk->AddObjectToContainer(mark, row);
        // The spacing is added once a definition was found, even when creating the instance fails.
        x += settings.TickMark_Spacing;
    }
    // The group is regenerated before its bounds are read, so the box covers the placed instances.
    sdk->RegenerateObject(row);
    if (!settings.SlantedLineAcrossTickMarks) return row;
    RVRect2D box{};
    sdk->GetObjectBounds2D(row, box);
    // An empty row has no box: the line crosses the origin.
    if (box.left > box.right) box = {};
    // A row spanning x 0 to 60 gets width max(60, 100) = 100, so the line runs from -25 at the
    // bottom to 85 at the top.
    const double width = std::max(box.right - box.left, kSlantedLineMinimumWidth);
    if (const RVHandle line = sdk->CreateLine2D({box.left - width / 4, box.bottom}, {box.right + width / 4, box.top}))
        sdk->AddObjectToContainer(line, row);
    return row;
}

}  // namespace Norvaskel
