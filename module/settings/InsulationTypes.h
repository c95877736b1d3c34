#pragma once
// The insulation and lining types of piping (1) and ducting (2); other
// disciplines have none. Each kind of each discipline has its record format
// ("Piping_Insulation", "Piping_Lining", "Ducting_Insulation",
// "Ducting_Lining") whose fields hold the types as runs in the order they
// were added, values in the field defaults: an insulation is the text field
// named by its ID (the name) and the integer field ID + "_CLASS"; a lining
// adds the real field ID + "_ROUGHNESS". A removed insulation stays as a
// blank run; a removed lining's fields go.
//
// The thickness ranges of all types of a format are kept on it as the
// attached data 'NKIR', column by column: type id, start, thickness.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "sdk/SDKTypes.h"
#include "settings/InsulationRecords.h"

namespace Norvaskel {

using InsulationRangeList = std::vector<InsulationRange>;

// The format, made empty when missing; null for other disciplines.
RVHandle GetInsulationFormat(Discipline discipline);
RVHandle GetLiningFormat(Discipline discipline);

// The valid types, by name without regard to case.
std::vector<InsulationRecord> LoadInsulations(Discipline discipline);
std::vector<LiningRecord> LoadLinings(Discipline discipline);
// The type of that ID; a default record when none.
InsulationRecord FindInsulation(Discipline discipline, int32_t id);
LiningRecord FindLining(Discipline discipline, int32_t id);

// Appends the type under a new ID, written into the record and into every
// range, and stores the ranges as the type's. Each of these gives false when
// a field of the type could not be written.
bool AddInsulation(Discipline discipline, InsulationRecord& record, InsulationRangeList& ranges);
bool AddLining(Discipline discipline, LiningRecord& record, InsulationRangeList& ranges);
// Rewrites the type with the record's ID and stores the ranges as its own;
// an empty range list leaves the stored ranges as they are.
bool UpdateInsulation(Discipline discipline, const InsulationRecord& record, InsulationRangeList& ranges);
bool UpdateLining(Discipline discipline, const LiningRecord& record, InsulationRangeList& ranges);
// Removes the type with the record's ID and all its ranges.
bool RemoveInsulation(Discipline discipline, const InsulationRecord& record);
bool RemoveLining(Discipline discipline, const LiningRecord& record);

// Every range of the insulation (or lining) format, by start; false when
// there is none.
bool ReadInsulationRanges(Discipline discipline, InsulationRangeList& out, bool lining);
// Replaces all ranges of the format by the list, in list order.
void WriteInsulationRanges(Discipline discipline, const InsulationRangeList& ranges, bool lining);
// Replaces the stored ranges of the type that owns the first given range by
// the given ones; nothing for an empty list.
void StoreRangesOfInsulation(Discipline discipline, const InsulationRangeList& ranges, bool lining);

void AssignRangesToInsulation(InsulationRangeList& ranges, int32_t id);
// The ranges of one type, by start; with `remove` also taken out of the list.
InsulationRangeList GetRangesOfInsulation(InsulationRangeList& ranges, int32_t id, bool remove);
void RemoveRangesOfInsulation(InsulationRangeList& ranges, int32_t id);
// The thickness of the last range in list order that starts at or below the
// size; false when none does.
bool LookupRangeThickness(const InsulationRangeList& ranges, double size, double& thickness);

}  // namespace Norvaskel
