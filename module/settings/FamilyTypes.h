#pragma once
// The family types of a discipline: one record format per discipline
// ("FamilyTypes_Piping", "FamilyTypes_Ducting", "FamilyTypes_Electrical")
// used as a list of values. Each type is a group of five consecutive fields
// whose defaults hold its values; the first field is named by the type's id.
// Ids are never reused: a cleared type keeps its group, blanked. A new
// document gets one type per family the first time anything asks for the
// discipline's types.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "sdk/SDKTypes.h"
#include "settings/FamilyTypeRecord.h"

namespace Norvaskel {

// The discipline's family-types format, made and seeded when missing;
// whatever object holds the name otherwise. Null for another discipline.
RVHandle GetFamilyTypesFormat(Discipline discipline);
RVHandle GetPipingFamilyTypesFormat();
RVHandle GetDuctingFamilyTypesFormat();
RVHandle GetElectricalFamilyTypesFormat();

// Every valid family type, by family, then by name without regard to case.
std::vector<FamilyTypeRecord> LoadFamilyTypes(Discipline discipline);
std::vector<FamilyTypeRecord> GetFamilyTypesOfFamily(Discipline discipline, int32_t family);
// The type of that id within that family; a default record when none.
FamilyTypeRecord FindFamilyType(Discipline discipline, int32_t family, int32_t typeId);
TXString GetFamilyTypeName(Discipline discipline, int32_t family, int32_t typeId);

// Appends a valid record as a new type and gives it its id; an invalid
// record is ignored (false). Each of these gives false when the format is
// missing or a field of the type could not be written.
bool AddFamilyType(Discipline discipline, FamilyTypeRecord& record);
// Overwrites the values of the type with the record's id.
bool UpdateFamilyType(Discipline discipline, const FamilyTypeRecord& record);
// Blanks the type with the record's id (by its name, case ignored, when the
// record has no id: the first type of that name). The group stays.
bool ClearFamilyType(Discipline discipline, const FamilyTypeRecord& record);

}  // namespace Norvaskel
