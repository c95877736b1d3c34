/*
 * Lists the fixed families of piping, ducting and electrical as arrays of localisation keys in the
 * "Global" table, with a switch choosing each discipline's span. A family's index is its position
 * in its array. Names are loaded afresh on every call. The index equal to the family count stands
 * for the shared "undefined" key. Lists, names, popup choices and records are all built from
 * GetFamilyName.
 */
#include "settings/Families.h"

#include <array>
#include <span>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {
namespace {

constexpr const char* kFamilyTable = "Global";
// Loaded in place of a family key when the index equals the count.
constexpr const char* kUndefinedKey = "FamilyType_Undefined";

// Position is the family index, so inserting or reordering keys changes which family a stored
// index names.
constexpr std::array<const char*, 12> kPipeFamilies{"PipeFamily_HydronicSupply",
                                                    "PipeFamily_HydronicReturn",
                                                    "PipeFamily_Sanitary",
                                                    "PipeFamily_Vent",
                                                    "PipeFamily_DomesticHotWater",
                                                    "PipeFamily_DomesticColdWater",
                                                    "PipeFamily_FireProtectionWet",
                                                    "PipeFamily_FireProtectionDry",
                                                    "PipeFamily_FireProtectionPreAction",
                                                    "PipeFamily_FireProtectionOther",
                                                    "PipeFamily_Other",
                                                    "PipeFamily_Gas"};
constexpr std::array<const char*, 4> kDuctFamilies{"DuctFamily_SupplyAir", "DuctFamily_ReturnAir",
                                                   "DuctFamily_ExhaustAir", "DuctFamily_Other"};
constexpr std::array<const char*, 9> kElectricalFamilies{
    "ElectricalFamily_Power",    "ElectricalFamily_Data",      "ElectricalFamily_Telephone",
    "ElectricalFamily_Security", "ElectricalFamily_FireAlarm", "ElectricalFamily_Nurse",
    "ElectricalFamily_Controls", "ElectricalFamily_Coms",      "ElectricalFamily_Other"};

// Returns a view of the static arrays. The default case gives an empty span, so every other
// discipline counts as having no families.
std::span<const char* const> FamilyKeys(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return kPipeFamilies;
        case Discipline::kDucting:
            return kDuctFamilies;
        case Discipline::kElectrical:
            return kElectricalFamilies;
        default:
            return {};
    }
}

}  // namespace

// The span size is small enough that the cast to int32_t cannot overflow.
int32_t GetFamilyCount(Discipline discipline) { return static_cast<int32_t>(FamilyKeys(discipline).size()); }

// Holds only the families proper (count entries), without the undefined entry that
// ListFamilyChoices adds.
std::vector<FamilyRecord> ListFamilies(Discipline discipline) {
    std::vector<FamilyRecord> families;
    families.reserve(FamilyKeys(discipline).size());
    // Each entry loads its localised name separately.
    for (int32_t i = 0; i < GetFamilyCount(discipline); ++i) families.push_back(GetFamily(discipline, i));
    return families;
}

TXStringArray ListFamilyNames(Discipline discipline) {
    TXStringArray names;
    for (const FamilyRecord& family : ListFamilies(discipline)) names.push_back(family.Name);
    return names;
}

FamilyChoiceList ListFamilyChoices(Discipline discipline) {
    FamilyChoiceList choices;
    const int32_t count = GetFamilyCount(discipline);
    // With no families there is no lone "undefined" choice either.
    if (count == 0) return choices;
    // Runs to count inclusive, giving count + 1 choices. For piping, keys "0" to "11" are families
    // and "12" is undefined.
    for (int32_t i = 0; i <= count; ++i) choices.emplace_back(TXString::FromInteger(i), GetFamilyName(discipline, i));
    return choices;
}

TXString GetFamilyName(Discipline discipline, int32_t index) {
    const auto keys = FamilyKeys(discipline);
    const int32_t count = static_cast<int32_t>(keys.size());
    // Index equal to count is let through as the undefined entry. For ducting, with a count of 4,
    // index 4 loads "FamilyType_Undefined" and 5 gives an empty text.
    if (count == 0 || index < 0 || index > count) return {};
    return TXString::LoadLocalized(kFamilyTable, index == count ? kUndefinedKey : keys[index]);
}

TXString GetPipeFamilyName(int32_t index) { return GetFamilyName(Discipline::kPiping, index); }
TXString GetDuctFamilyName(int32_t index) { return GetFamilyName(Discipline::kDucting, index); }
TXString GetElectricalFamilyName(int32_t index) { return GetFamilyName(Discipline::kElectrical, index); }

// The record keeps the given index even when the name comes back empty.
FamilyRecord GetFamily(Discipline discipline, int32_t index) { return {index, GetFamilyName(discipline, index)}; }

// Other discipline codes, which have no format of their own, give an empty word.
TXString GetDisciplineFormatWord(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return "Piping";
        case Discipline::kDucting:
            return "Ducting";
        case Discipline::kElectrical:
            return "Electrical";
        default:
            return {};
    }
}

}  // namespace Norvaskel
