#pragma once
// The void workflow's store: definitions, mappings, settings and owners as
// data chunks on the document's hidden record format "VoidSettings", a void's
// own settings and its comments as chunks on the void object. Nothing is
// cached; every call reads or writes the document.
//
// Chunks: definitions 'NKVD', mappings 'NKVM', settings 'NKVS' and owners
// 'NKVO' on "VoidSettings", which is created on first use; a void's own
// settings 'NKVS' and its comments 'NKVC' on the void. A loaded settings set
// without a document identifier is given one and written back whole, so the
// identifier reads back the same.
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"
#include "voids/VoidDefinitionRecord.h"
#include "voids/VoidRecords.h"

namespace Norvaskel {

// Finds the store, or creates it (recorded in the open undo step).
RVHandle GetVoidSettingsStore();

bool LoadVoidDefinitions(std::vector<VoidDefinitionRecord>& definitions);
void SaveVoidDefinitions(const std::vector<VoidDefinitionRecord>& definitions);
// Definition lists sort by discipline name, then name, ignoring case.
bool CompareVoidDefinitions(const VoidDefinitionRecord& a, const VoidDefinitionRecord& b);

bool LoadVoidMappings(std::vector<VoidMappingRecord>& mappings);
// A mapping without definitions is not kept.
void SaveVoidMappings(const std::vector<VoidMappingRecord>& mappings);

// The settings of the object, of the store when null. A set without a
// document identifier is given one at once.
VoidSettingsRecord LoadVoidSettings(RVHandle object);
void SaveVoidSettings(const VoidSettingsRecord& settings, RVHandle object);

std::vector<VoidOwnerRecord> LoadVoidOwners();
void SaveVoidOwners(const std::vector<VoidOwnerRecord>& owners);
// The owner of that identity (the current user's when empty); one not yet in
// the list is added to it and stored.
VoidOwnerRecord GetOrAddVoidOwner(std::vector<VoidOwnerRecord>& owners, const TXString& identity);
TXString GetVoidOwnerDisplayName(const VoidOwnerRecord& owner);

std::vector<VoidCommentRecord> LoadVoidComments(RVHandle voidObject);
VoidCommentRecord GetLastVoidComment(RVHandle voidObject);
// A comment of the current user (stored among the owners when new), written
// now; it changes no status.
VoidCommentRecord NewVoidComment(const TXString& text);
void AddVoidComment(RVHandle voidObject, const VoidCommentRecord& comment);
void SaveVoidComments(RVHandle voidObject, const std::vector<VoidCommentRecord>& comments);

}  // namespace Norvaskel
