/*
 * Declares the circuit object's parameter rows and the three choice sets its popups draw on, and
 * joins them with the object definition into one constant table set. ElectricalCircuitTables hands
 * that set out. Each popup row names its choices by a set number, and every choice entry carries
 * the same number, so a row and its choices must agree on it.
 */
#include "electrical/circuits/CircuitParameters.h"

#include <cstddef>
#include <cstdint>

#include "core/records/SharedParams.h"
#include "model/circuits/CircuitParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

// The choice sets of this type's table.
constexpr int16_t kCircuitTypeSet = 128;
// Set numbers only need to be unique within this table; the rows below and the entries in kChoices
// are tied together by them.
constexpr int16_t kTextHAlignSet = 129;
constexpr int16_t kTextVAlignSet = 130;

using ParameterTables::Parameter;
using namespace ParameterTables::CommonParameter;

// The alignment defaults are the middle codes of their sets: "2" is the second of the three
// horizontal choices and "3" the third of the five vertical ones, both captioned by string 289.
// The type default "0" is the first circuit type choice.
constexpr Parameter kParameters[] = {
    kClass,
    kUID,
    {SharedParam::kType, "Global", "param_Type", "0", Type::kPopup, kCircuitTypeSet},
    // Set 0: the module writes the level itself.
    {SharedParam::kReferenceLevel, "Global", "param_Height", "-1", Type::kPopup},
    {CircuitParam::kAutoAlignTag, "Global", "param_AutoAlignTag", "0", Type::kBoolean},
    {CircuitParam::kTagAlignment, "Global", "param_Alignment", "22", Type::kInteger},
    {CircuitParam::kTextHAlign, "Global", "param_HAlign", "2", Type::kPopup, kTextHAlignSet},
    {CircuitParam::kTextVAlign, "Global", "param_VAlign", "3", Type::kPopup, kTextVAlignSet},
    {CircuitParam::kSystemID, "Global", "param_SystemID", "-1", Type::kInteger},
    {CircuitParam::kRefreshControlpoints, "Global", "param_DoNotChange", "false", Type::kBoolean},
    kVersion,
};

// Built at compile time from kParameters, so the entries keep the rows' order.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// Tags each alignment choice with the set number and the Object Info palette string table. For
// example, AlignmentSet(kTextHAlignSet, kTextHAlignChoices)[0] is {129, "1", palette, "292"}.
template <std::size_t N>
constexpr std::array<RVChoiceEntry, N> AlignmentSet(int16_t set, const std::array<TextAlignmentChoice, N>& choices) {
    std::array<RVChoiceEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = {set, choices[i].value, RVHostStrings::kObjectInfoPalette, choices[i].key};
    return entries;
}

// The values "0" to "3" are the codes a kType value of this object takes; the captions come from
// the "MEPSettings" table.
constexpr std::array<RVChoiceEntry, 4> kCircuitTypeChoices{{
    {kCircuitTypeSet, "0", "MEPSettings", "CircuitType_Hidden"},
    {kCircuitTypeSet, "1", "MEPSettings", "CircuitType_Straight"},
    {kCircuitTypeSet, "2", "MEPSettings", "CircuitType_Squared"},
    {kCircuitTypeSet, "3", "MEPSettings", "CircuitType_Curved"},
}};

// The circuit types come first, then the horizontal and vertical alignment sets.
constexpr auto kChoices =
    ParameterTables::JoinChoiceSets(kCircuitTypeChoices, AlignmentSet(kTextHAlignSet, kTextHAlignChoices),
                                    AlignmentSet(kTextVAlignSet, kTextVAlignChoices));

constexpr RVParametricDefinition kDefinition{
    "ElectricalDevices/Circuit", "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};

// All three pointers refer to namespace-scope constants, so the tables stay valid for the life of
// the program.
constexpr RVParametricTables kTables{&kDefinition, kEntries.data(), kChoices.data()};

}  // namespace

// Returns the same object on every call.
const RVParametricTables& ElectricalCircuitTables() { return kTables; }

}  // namespace Norvaskel
