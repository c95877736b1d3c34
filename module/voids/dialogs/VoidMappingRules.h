#pragma once
// The plain rules of the manage-voids dialog's mapping tab: the name of a
// duplicated definition, the role of a definition in a mapping, and the
// order of the lists. They work on copies; nothing is stored here.
#include <vector>

#include "TXString.h"
#include "voids/VoidDefinitionRecord.h"
#include "voids/VoidRecords.h"

namespace Norvaskel {

enum class VoidRole { None, Host, Collider };

// The name for a copy of the definition called `name`: the name itself when
// no definition has it, else the first of "name-1", "name-2", ... that none
// has (letter case ignored).
TXString DuplicateDefinitionName(const TXString& name, const std::vector<VoidDefinitionRecord>& definitions);

// True when `newName` is taken by one of `definitions` and is not merely the
// edited definition's present name in other letters.
bool IsDuplicateDefinitionName(const TXString& presentName, const TXString& newName,
                               const std::vector<VoidDefinitionRecord>& definitions);

// Gives the definition the role in the mapping: it leaves the other role's
// list (every occurrence, letter case ignored) and joins the role's list.
void SetVoidRole(VoidMappingRecord& mapping, const TXString& identifier, VoidRole role);

// The definition's role in every mapping of that name taken together: host
// before collider, as the tree shows it.
VoidRole GetVoidRole(const std::vector<VoidMappingRecord>& mappings, const TXString& mappingName,
                     const TXString& identifier);

// Stable sorts by name, letter case ignored.
void SortDefinitionsByName(std::vector<VoidDefinitionRecord>& definitions);
void SortMappingsByName(std::vector<VoidMappingRecord>& mappings);

// True when a mapping of that name exists (letter case ignored).
bool HasMappingNamed(const std::vector<VoidMappingRecord>& mappings, const TXString& name);

}  // namespace Norvaskel
