/*
 * Turns small integer codes into display texts through fixed arrays indexed by the code, so each
 * array's order must follow the code values. Load types come back as the plain array text. Phases,
 * phase configurations and circuit types load a localised text from the "MEPSettings" table, with
 * an optional fallback key for codes out of range. Device types map to symbol sub-folders by a
 * search over a table of pairs.
 */
#include "settings/ElectricalNames.h"

#include <array>

namespace Norvaskel {
namespace {

// Code is checked non-negative before the cast, so a negative code cannot wrap to a huge size_t
// and pass the upper bound. For example, code 3 against the three load types gives an empty text.
template <size_t N>
TXString ByCode(const std::array<const char*, N>& texts, int32_t code) {
    return code >= 0 && static_cast<size_t>(code) < N ? TXString(texts[code]) : TXString();
}

// An in-range code loads its key from "MEPSettings". Out of range, the text comes from otherKey in
// otherTable, and it is empty when otherKey is null.
template <size_t N>
TXString LocalizedByCode(const std::array<const char*, N>& keys, int32_t code, const char* otherTable,
                         const char* otherKey) {
    if (code >= 0 && static_cast<size_t>(code) < N) return TXString::LoadLocalized("MEPSettings", keys[code]);
    return otherKey ? TXString::LoadLocalized(otherTable, otherKey) : TXString();
}

// Order follows LoadType::kPower 0, kLighting 1, kOther 2.
constexpr std::array<const char*, 3> kLoadTypes{"Power", "Lighting", "Other"};
// Index 0 single-phase, 1 three-phase, as in DistributionSystem::Phase.
constexpr std::array<const char*, 2> kPhases{"PhaseSingle", "PhaseThree"};
// Index 0 wye, 1 delta. The DistributionSystem default of 2 falls outside the array and shows the
// "None" fallback.
constexpr std::array<const char*, 2> kPhaseConfigurations{"PhaseConfiguration_Wye", "PhaseConfiguration_Delta"};
// Order follows CircuitType::kHidden 0 through kCurved 3.
constexpr std::array<const char*, 4> kCircuitTypes{"CircuitType_Hidden", "CircuitType_Straight", "CircuitType_Squared",
                                                   "CircuitType_Curved"};
struct DeviceSubfolder {
    ElectricalDeviceType type;
    const char* subfolder;
};
// Searched front to back and the first matching type wins. A type missing from this table yields
// an empty sub-folder.
constexpr DeviceSubfolder kDeviceSubfolders[] = {
    {ElectricalDeviceType::kFixture, "/ElectricalFixture"},
    {ElectricalDeviceType::kLightingFixture, "/LightingFixture"},
    {ElectricalDeviceType::kSwitch, "/ElectricalSwitch"},
    {ElectricalDeviceType::kCircuitBreaker, "/CircuitBreaker"},
    {ElectricalDeviceType::kCommunication, "/Communication"},
    {ElectricalDeviceType::kData, "/Data"},
    {ElectricalDeviceType::kFireAlarm, "/FireAlarm"},
    {ElectricalDeviceType::kNurseCall, "/NurseCall"},
    {ElectricalDeviceType::kSecurity, "/Security"},
    {ElectricalDeviceType::kTelephone, "/Telephone"},
    {ElectricalDeviceType::kOther, "/Other"},
    {ElectricalDeviceType::kBranchPanel, "/BranchPanel"},
    {ElectricalDeviceType::kSwitchBoard, "/SwitchBoard"},
    {ElectricalDeviceType::kDataPanel, "/DataPanel"},
    {ElectricalDeviceType::kJunctionBox, "/JunctionBox"},
    {ElectricalDeviceType::kDataSwitch, "/DataSwitch"},
    {ElectricalDeviceType::kGeneric, "/ElectricalDevice"},
};

}  // namespace

TXString GetLoadTypeName(int32_t loadType) { return ByCode(kLoadTypes, loadType); }

// Null fallback arguments make any out-of-range phase empty rather than "None".
TXString GetPhaseName(int32_t phase) { return LocalizedByCode(kPhases, phase, nullptr, nullptr); }

TXString GetPhaseConfigurationName(int32_t configuration) {
    return LocalizedByCode(kPhaseConfigurations, configuration, "Global", "choice_None");
}

TXString GetCircuitTypeName(int32_t circuitType) {
    return LocalizedByCode(kCircuitTypes, circuitType, "Global", "choice_None");
}

// The stored const char* converts to a TXString on return.
TXString GetDeviceSymbolSubfolder(ElectricalDeviceType deviceType) {
    for (const DeviceSubfolder& row : kDeviceSubfolders)
        if (row.type == deviceType) return row.subfolder;
    return {};
}

}  // namespace Norvaskel
