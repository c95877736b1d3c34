/*
 * Keeps the void workflow's definitions, mappings, settings and owners in tagged chunks of one
 * hidden record format named "VoidSettings", made on first use, and each void's comments in a
 * chunk of the void itself. Every list is stored as entries at indexes 0, 1, 2…, each field under
 * a fixed item number. Loading reads index after index until an entry lacks an item. The settings,
 * owner and comment savers record their object for undo before writing.
 */
#include "voids/VoidStorage.h"

#include <algorithm>
#include <cmath>

#include "core/host/ChunkItems.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "voids/VoidNames.h"

namespace Norvaskel {
namespace {

using RVFC::Tools::RVDataSerializerSimple;
// Every value here is stored without a sub-item, addressed by item number and index alone.
constexpr int16_t kSub = RVDataSerializerSimple::kNoSubItem;

// Each list has its own chunk, found by these tags; data already stored under a tag is not found
// under a different one.
constexpr uint32_t kDefinitionsTag = RVTag("NKVD");
constexpr uint32_t kMappingsTag = RVTag("NKVM");
constexpr uint32_t kSettingsTag = RVTag("NKVS");
constexpr uint32_t kOwnersTag = RVTag("NKVO");
constexpr uint32_t kCommentsTag = RVTag("NKVC");

// The scope ends on return, so the record is taken at once; callers do this before the write it is
// to undo.
void RecordForUndo(RVHandle object) {
    const UndoScope recording;
    recording.RecordBeforeModify(object);
}

// A stream loaded from the object's chunk; empty without an object.
RVDataSerializerSimple LoadChunk(RVHandle object, uint32_t tag) {
    RVDataSerializerSimple stream(object, tag);
    // Without an object the stream stays empty, so a loader's first read fails and it returns
    // nothing.
    if (object) stream.Load();
    return stream;
}

using Definition = VoidDefinitionRecord;
// The item numbers are the stored layout: a field read under a different number than it was
// written under is not found.
constexpr ChunkItem<Definition> kDefinitionItems[] = {
    {1, &Definition::identifier},  {2, &Definition::name},       {3, &Definition::objectType},
    {4, &Definition::objectName},  {5, &Definition::discipline}, {6, &Definition::value},
    {7, &Definition::fieldName},   {8, &Definition::recordName}, {9, &Definition::byScript},
    {10, &Definition::scriptName},
};

// The settings' single values, at index 0 after the three clearance columns
// (items 1 to 3).
using Settings = VoidSettingsRecord;
constexpr ChunkItem<Settings> kSettingsItems[] = {
    {4, &Settings::minDistanceBetween},  {5, &Settings::circMinDiam},     {6, &Settings::circMaxDiam},
    {7, &Settings::roundingStep},        {8, &Settings::lockOnAccepting}, {9, &Settings::commentOnCreation},
    {10, &Settings::documentIdentifier},
};

using Owner = VoidOwnerRecord;
constexpr ChunkItem<Owner> kOwnerItems[] = {{1, &Owner::identity}, {2, &Owner::ownerName}, {3, &Owner::company}};

// The edit date (item 8) came later than the other items: a comment without
// it was never edited.
using Comment = VoidCommentRecord;
// Item 8 stays out of this table so that a comment lacking only its edit date still loads.
constexpr ChunkItem<Comment> kCommentItems[] = {
    {1, &Comment::timestamp}, {2, &Comment::identity},     {3, &Comment::ownerName}, {4, &Comment::company},
    {5, &Comment::text},      {6, &Comment::statusChange}, {7, &Comment::status},
};
constexpr ChunkItem<Comment> kCommentEditItem{8, &Comment::edited};

// Items 1 to 3 hold the clearance columns at indexes 0 to 3, then the single values follow at
// index 0. False at the first missing value; it and everything after it keep their defaults.
bool ReadSettings(const RVDataSerializerSimple& in, VoidSettingsRecord& s) {
    for (int16_t item = 1; item <= 3; ++item) {
        // Item 1 is the around-rectangular column, 2 the above-rectangular one and 3 the
        // around-circular one.
        auto& column = item == 1 ? s.aroundRectangular : item == 2 ? s.aboveRectangular : s.aroundCircular;
        for (uint32_t i = 0; i < column.size(); ++i)
            if (!in.ReadReal(item, kSub, i, column[i])) return false;
    }
    return ReadChunkItems(in, 0, kSettingsItems, s);
}

// The layout ReadSettings reads: column c's entry i goes to item c+1 at index i.
void WriteSettings(RVDataSerializerSimple& out, const VoidSettingsRecord& settings) {
    for (uint32_t i = 0; i < 4; ++i) {
        out.WriteReal(1, kSub, i, settings.aroundRectangular[i]);
        out.WriteReal(2, kSub, i, settings.aboveRectangular[i]);
        out.WriteReal(3, kSub, i, settings.aroundCircular[i]);
    }
    WriteChunkItems(out, 0, kSettingsItems, settings);
}

}  // namespace

void VoidSettingsRecord::RoundToStep(double& halfSize) {
    // The raised step is stored back into the record, so the settings carry 1 from then on.
    if (roundingStep < 1.0) roundingStep = 1.0;
    // A size on a step plus the noise of the solid operations that measured
    // it stays on that step: a tenth of a micrometre is no opening's concern.
    halfSize = std::ceil((halfSize - kVoidSizeResolution) / roundingStep) * roundingStep;
}

// For example, 12.34567891 becomes 123456.7891 steps, rounds to 123457 and gives about 12.3457.
double WithoutGeometryNoise(double size) { return std::round(size / kVoidSizeResolution) * kVoidSizeResolution; }

// The host's next sequential identifier as text; LoadVoidSettings gives it to a document that has
// none.
TXString NewVoidIdentifier() { return TXString(gSDK->CreateSequentialIdentifier().ToString()); }

// Null when the format cannot be made. Then the loaders read nothing, LoadVoidSettings answers
// defaults and the savers return without writing.
RVHandle GetVoidSettingsStore() {
    HostSDK* sdk = gSDK;
    if (const RVHandle store = sdk->FindObjectByName("VoidSettings")) return store;
    const RVFC::RVObjects::RVRecordFormatObj format = RVFC::RVObjects::RVRecordFormatObj::Create("VoidSettings");
    if (!format) return nullptr;
    const UndoScope recording;
    recording.RecordNewObject(format.GetHandle());
    sdk->SetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, false);
    return format.GetHandle();
}

bool LoadVoidDefinitions(std::vector<VoidDefinitionRecord>& definitions) {
    // Cleared first, so the list is empty when the store holds no definitions.
    definitions.clear();
    const RVDataSerializerSimple in = LoadChunk(GetVoidSettingsStore(), kDefinitionsTag);
    for (uint32_t i = 0;; ++i) {
        VoidDefinitionRecord definition(VoidDefinitionRecord::kNoIdentifier);
        if (!ReadChunkItems(in, i, kDefinitionItems, definition)) break;
        definitions.push_back(std::move(definition));
    }
    return !definitions.empty();
}

// Entry i of the list is written at index i, so a later load gives back the same order.
void SaveVoidDefinitions(const std::vector<VoidDefinitionRecord>& definitions) {
    const RVHandle store = GetVoidSettingsStore();
    if (!store) return;
    RVDataSerializerSimple out(store, kDefinitionsTag);
    for (uint32_t i = 0; i < definitions.size(); ++i) WriteChunkItems(out, i, kDefinitionItems, definitions[i]);
    out.Save(false);
}

// Sorts by the localized discipline name joined directly to the definition name, ignoring case: a
// definition "A" of a discipline named "X" sorts as "XA".
bool CompareVoidDefinitions(const VoidDefinitionRecord& a, const VoidDefinitionRecord& b) {
    const TXString keyA = GetVoidDisciplineName(a.discipline) + a.name;
    const TXString keyB = GetVoidDisciplineName(b.discipline) + b.name;
    return keyA.LessNoCase(keyB);
}

// The store holds one flat entry per (mapping name, definition identifier, host flag). Reading
// gathers the entries into one mapping per name, ignoring case, in the order the names first
// appear.
bool LoadVoidMappings(std::vector<VoidMappingRecord>& mappings) {
    mappings.clear();
    const RVDataSerializerSimple in = LoadChunk(GetVoidSettingsStore(), kMappingsTag);
    for (uint32_t i = 0;; ++i) {
        TXString name;
        TXString identifier;
        bool host = false;
        if (!in.ReadText(1, kSub, i, name) || !in.ReadBool(3, kSub, i, host) || !in.ReadText(2, kSub, i, identifier))
            break;
        auto mapping =
            std::ranges::find_if(mappings, [&](const VoidMappingRecord& m) { return m.name.EqualNoCase(name); });
        if (mapping == mappings.end()) {
            mappings.push_back({name, {}, {}});
            mapping = mappings.end() - 1;
        }
        (host ? mapping->hostDefinitions : mapping->colliderDefinitions).push_back(identifier);
    }
    return !mappings.empty();
}

// A mapping's host definitions are written before its colliders. A mapping with neither writes no
// entry, so it is not found again on load.
void SaveVoidMappings(const std::vector<VoidMappingRecord>& mappings) {
    const RVHandle store = GetVoidSettingsStore();
    if (!store) return;
    RVDataSerializerSimple out(store, kMappingsTag);
    uint32_t index = 0;
    auto write = [&](const TXString& name, const TXString& identifier, bool host) {
        out.WriteText(1, kSub, index, name);
        out.WriteText(2, kSub, index, identifier);
        out.WriteBool(3, kSub, index, host);
        ++index;
    };
    for (const VoidMappingRecord& mapping : mappings) {
        for (const TXString& id : mapping.hostDefinitions) write(mapping.name, id, true);
        for (const TXString& id : mapping.colliderDefinitions) write(mapping.name, id, false);
    }
    out.Save(false);
}

VoidSettingsRecord LoadVoidSettings(RVHandle object) {
    VoidSettingsRecord settings;
    // Set even when no store can be made, in which case the defaults are returned.
    settings.loaded = true;
    const RVHandle target = object ? object : GetVoidSettingsStore();
    if (!target) return settings;
    RVDataSerializerSimple stream = LoadChunk(target, kSettingsTag);
    ReadSettings(stream, settings);
    // A document without an identifier gets one here, recorded for undo, so a load can change the
    // document.
    if (settings.documentIdentifier.IsEmpty()) {
        RecordForUndo(target);
        settings.documentIdentifier = NewVoidIdentifier();
        // The whole set is written, the values read and the defaults of the
        // missing ones, so that the identifier is found again: reading stops
        // at the first missing value.
        WriteSettings(stream, settings);
        stream.Save(false);
    }
    return settings;
}

// Writes to the given object or, without one, to the document store.
void SaveVoidSettings(const VoidSettingsRecord& settings, RVHandle object) {
    const RVHandle target = object ? object : GetVoidSettingsStore();
    if (!target) return;
    RecordForUndo(target);
    RVDataSerializerSimple out(target, kSettingsTag);
    WriteSettings(out, settings);
    out.Save(false);
}

std::vector<VoidOwnerRecord> LoadVoidOwners() {
    std::vector<VoidOwnerRecord> owners;
    const RVDataSerializerSimple in = LoadChunk(GetVoidSettingsStore(), kOwnersTag);
    for (uint32_t i = 0;; ++i) {
        VoidOwnerRecord owner;
        if (!ReadChunkItems(in, i, kOwnerItems, owner)) break;
        owners.push_back(std::move(owner));
    }
    return owners;
}

void SaveVoidOwners(const std::vector<VoidOwnerRecord>& owners) {
    const RVHandle store = GetVoidSettingsStore();
    if (!store) return;
    RecordForUndo(store);
    RVDataSerializerSimple out(store, kOwnersTag);
    for (uint32_t i = 0; i < owners.size(); ++i) WriteChunkItems(out, i, kOwnerItems, owners[i]);
    out.Save(false);
}

// An empty identity stands for the current host user. A new owner takes its identity as its name
// and has no company. The whole list is saved at once, so the caller's list and the store agree.
// The answer is a copy, not a reference into the list.
VoidOwnerRecord GetOrAddVoidOwner(std::vector<VoidOwnerRecord>& owners, const TXString& identity) {
    const TXString key = identity.IsEmpty() ? gSDK->GetHostIdentityText() : identity;
    const auto found =
        std::ranges::find_if(owners, [&](const VoidOwnerRecord& o) { return o.identity.EqualNoCase(key); });
    if (found != owners.end()) return *found;
    owners.push_back({key, key, TXString()});
    SaveVoidOwners(owners);
    return owners.back();
}

// Company C and name N show as "C (N)"; only a name shows N; only a company shows C; with neither,
// the identity is shown.
TXString GetVoidOwnerDisplayName(const VoidOwnerRecord& owner) {
    TXString name = owner.company;
    if (!owner.company.IsEmpty() && !owner.ownerName.IsEmpty())
        name = owner.company + " (" + owner.ownerName + ")";
    else if (owner.company.IsEmpty() && !owner.ownerName.IsEmpty())
        name = owner.ownerName;
    return name.IsEmpty() ? owner.identity : name;
}

std::vector<VoidCommentRecord> LoadVoidComments(RVHandle voidObject) {
    std::vector<VoidCommentRecord> comments;
    const RVDataSerializerSimple in = LoadChunk(voidObject, kCommentsTag);
    for (uint32_t i = 0;; ++i) {
        VoidCommentRecord comment;
        // An entry lacking any of items 1 to 7 ends the reading.
        if (!ReadChunkItems(in, i, kCommentItems, comment)) break;
        // Without item 8 the comment counts as never edited.
        if (!ReadChunkItem(in, i, kCommentEditItem, comment)) comment.edited = -1;
        // An entry dated -1 is skipped but does not end the reading, so later entries still load.
        if (comment.IsValid()) comments.push_back(std::move(comment));
    }
    return comments;
}

VoidCommentRecord GetLastVoidComment(RVHandle voidObject) {
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(voidObject);
    // The last comment in stored order. With no comments, or no void, it is a default record that
    // IsValid rejects.
    return comments.empty() ? VoidCommentRecord() : comments.back();
}

VoidCommentRecord NewVoidComment(const TXString& text) {
    std::vector<VoidOwnerRecord> owners = LoadVoidOwners();
    const VoidOwnerRecord owner = GetOrAddVoidOwner(owners, TXString());
    // Written as the current host user, who is added to the owners and saved on first use.
    // statusChange, status and edited keep their defaults.
    return {owner.identity, owner.ownerName, owner.company, text, GetCurrentTimestamp()};
}

// Loads the whole list, appends the comment last and saves the list back, which records the void
// for undo.
void AddVoidComment(RVHandle voidObject, const VoidCommentRecord& comment) {
    if (!voidObject) return;
    std::vector<VoidCommentRecord> comments = LoadVoidComments(voidObject);
    comments.push_back(comment);
    SaveVoidComments(voidObject, comments);
}

void SaveVoidComments(RVHandle voidObject, const std::vector<VoidCommentRecord>& comments) {
    if (!voidObject) return;
    RecordForUndo(voidObject);
    RVDataSerializerSimple out(voidObject, kCommentsTag);
    // Each comment is written with all eight items at its own index; one dated -1 is written too,
    // but skipped on load.
    for (uint32_t i = 0; i < comments.size(); ++i) {
        WriteChunkItems(out, i, kCommentItems, comments[i]);
        WriteChunkItem(out, i, kCommentEditItem, comments[i]);
    }
    out.Save(false);
}

}  // namespace Norvaskel
