#pragma once
// Building blocks of the declaration tables of the module's path objects:
// the choice sets they share and the joining of sets into one terminated
// choice table, done at compile time so the tables are plain constants.
#include <array>
#include <cstddef>

#include "ParametricTables.h"
#include "core/host/UniversalName.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel::ParameterTables {

// A definition record of a path-based type: localised name, kind 40, no flag.
constexpr RVParametricDefinition PathObjectDefinition(const char* stringTable) {
    return {stringTable, "localized_name", RVObjectKind::kPathBased, {0, 0, 0, 0, 0, 0}};
}

// The tables of the path-based type whose string table is `stringTable`,
// over its terminated parameter and choice tables; made once, at compile time.
template <UniversalName stringTable, const auto& parameters, const auto& choices>
const RVParametricTables& PathObjectTables() {
    static constexpr RVParametricDefinition kDefinition = PathObjectDefinition(stringTable.text);
    static constexpr RVParametricTables kTables{&kDefinition, parameters.data(), choices.data()};
    return kTables;
}

// Set 128, the cross-section shape.
inline constexpr std::array<RVChoiceEntry, 3> kShapeChoices{{
    {ToCode(ChoiceSet::kSectionShape), "0", SectionShape::kCaptionTable,
     SectionShape::kCaptionKeys[SectionShape::kRound]},
    {ToCode(ChoiceSet::kSectionShape), "1", SectionShape::kCaptionTable,
     SectionShape::kCaptionKeys[SectionShape::kRectangular]},
    {ToCode(ChoiceSet::kSectionShape), "2", SectionShape::kCaptionTable,
     SectionShape::kCaptionKeys[SectionShape::kOval]},
}};

// The sets one after another, then the terminating entry (set 0).
template <std::size_t... N>
constexpr auto JoinChoiceSets(const std::array<RVChoiceEntry, N>&... sets) {
    std::array<RVChoiceEntry, (N + ... + 0) + 1> table{};
    std::size_t next = 0;
    const auto append = [&](const auto& set) {
        for (const RVChoiceEntry& entry : set) table[next++] = entry;
    };
    (append(sets), ...);
    table[next] = {0, "", "", ""};
    return table;
}

// Set 135, where a symbol stands against the object's height.
inline constexpr int16_t kAlignmentSet = 135;
inline constexpr std::array<RVChoiceEntry, 3> kAlignmentChoices{{
    {kAlignmentSet, "0", "Global", "choice_TopBoundingBox"},
    {kAlignmentSet, "1", "Global", "choice_SymbolInsertionPoint"},
    {kAlignmentSet, "2", "Global", "choice_BottomBoundingBox"},
}};

}  // namespace Norvaskel::ParameterTables
