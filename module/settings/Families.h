#pragma once
// The fixed families of each discipline. Families are identified by their
// index; their names are localised at every call. The index just past the
// last family stands for the "undefined" choice.
#include <cstdint>
#include <utility>
#include <vector>

#include "TXString.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {

struct FamilyRecord {
    int32_t Index = -1;
    TXString Name;  // localised
};

// Popup choices as (key, shown text).
using FamilyChoiceList = std::vector<std::pair<TXString, TXString>>;

// Number of families proper: 12 piping, 4 ducting, 9 electrical, 0 otherwise.
int32_t GetFamilyCount(Discipline discipline);

std::vector<FamilyRecord> ListFamilies(Discipline discipline);
TXStringArray ListFamilyNames(Discipline discipline);
// One choice per family keyed by its index, then the "undefined" choice.
FamilyChoiceList ListFamilyChoices(Discipline discipline);

// Empty for another discipline or an index out of range (-1 included).
TXString GetFamilyName(Discipline discipline, int32_t index);
TXString GetPipeFamilyName(int32_t index);
TXString GetDuctFamilyName(int32_t index);
TXString GetElectricalFamilyName(int32_t index);
FamilyRecord GetFamily(Discipline discipline, int32_t index);

// The word that names a discipline in the settings formats ("Piping",
// "Ducting", "Electrical"); empty for another code.
TXString GetDisciplineFormatWord(Discipline discipline);

}  // namespace Norvaskel
