#pragma once
// The systems of each discipline (1 piping, 2 ducting, 3 electrical), kept as
// one list in the attached data 'NKSD' of the discipline's storage format
// ("Systems_Piping", "Systems_Ducting", "Systems_Electrical"), column by
// column: item k of the system at position i under (k, i). Items 1 to 5 (id,
// name, number, family, family type) for every discipline, 6 to 12 for
// electrical systems only. Any other discipline has no storage: reads are
// empty and changes do nothing.
//
// Each system also has an anchor format, "SSettings_<discipline>_<id>", that
// stands for it in the document and carries its membership links.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

using MEPSystemList = std::vector<MEPSystemRecord>;

// The discipline's storage format, made empty when missing.
RVHandle GetSystemsStorage(Discipline discipline);
// Every stored system in stored order; reading stops at the first position
// whose items cannot all be read.
MEPSystemList ReadSystemsChunk(Discipline discipline);
MEPSystemList GetSystems(Discipline discipline);
// The systems of one family type; all of them for -1.
MEPSystemList GetSystemsOfFamilyType(Discipline discipline, int32_t familyType);
// A copy of the first system with that id; false, `out` untouched, when none.
bool FindSystemById(Discipline discipline, int32_t id, MEPSystemRecord& out);

// Appends the system. A record without an id first gets the next id and
// number, written into `record`.
void AddSystem(Discipline discipline, MEPSystemRecord& record);
// Overwrites the stored system with the record's id, in place.
void UpdateSystem(Discipline discipline, const MEPSystemRecord& record);
// Takes the system with the record's id out of the list; its anchor format
// stays.
void RemoveSystem(Discipline discipline, const MEPSystemRecord& record);
// Replaces the stored list whole, in one write: for changes to every system
// at once, where one UpdateSystem per system would rewrite the list each time.
void StoreSystems(Discipline discipline, const MEPSystemList& systems);

// The id after the highest of the list (0 for none), past every id whose
// anchor format is still in the document.
void AssignNextSystemId(Discipline discipline, MEPSystemRecord& record, const MEPSystemList& list);
// The lowest number from 1 that no system of the list carries. An empty list
// is taken from the document: the record's family type's systems when the
// electrical setting "CircuitRange" is set, else the whole discipline.
void AssignNextSystemNumber(Discipline discipline, MEPSystemRecord& record, MEPSystemList list);

// Names the system after its family type (abbreviation, else name) and the
// first number no system of that type carries in its name ("SA 3"); false,
// the name untouched, when the family type is not found.
bool GenerateSystemName(Discipline discipline, MEPSystemRecord& record);
// "SYSTEM: <name> | FAMILY TYPE: <type> | FAMILY: <family>" for a valid
// system, else the discipline's prompt to select one.
TXString DescribeSystem(Discipline discipline, const MEPSystemRecord& record);
// The request to choose a system of the discipline.
TXString SelectSystemPrompt(Discipline discipline);

// The system's anchor format, made empty when missing; null for another
// discipline.
RVHandle GetSystemSettingsFormat(Discipline discipline, const MEPSystemRecord& record);
// Writes the record's items of the discipline at one position.
void WriteSystemItems(Discipline discipline, RVFC::Tools::RVDataSerializerSimple& serializer, uint32_t index,
                      const MEPSystemRecord& record);

}  // namespace Norvaskel
