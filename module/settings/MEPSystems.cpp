/*
 * Keeps a discipline's systems as rows of one attached chunk on its "Systems_" format, with each
 * member at its item in kSystemItems; non-electrical rows hold only the first five items. Every
 * read goes through DecodedSystems, a per-discipline cache checked against the document's change
 * mark and the stored bytes. A change first records the storage with the undo step. It then
 * appends a row (AddSystem), rewrites one row in place (UpdateSystem) or rewrites the whole chunk
 * from a list (RemoveSystem, StoreSystems). A new system gets an id past every stored one and past
 * any leftover anchor format, and the lowest free number.
 */
#include "settings/MEPSystems.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_map>

#include "core/host/ChunkItems.h"
#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalSettings.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"

namespace Norvaskel {

using RVFC::Tools::RVDataSerializerSimple;

namespace {

// Tag of the chunk that holds every system of a discipline on its storage format.
constexpr uint32_t kSystemsTag = RVTag("NKSD");
constexpr int16_t kNone = RVDataSerializerSimple::kNoSubItem;

// Name of the per-system anchor format; empty when the discipline has no format word, which makes
// GetSystemSettingsFormat return null.
TXString AnchorName(Discipline discipline, int32_t id) {
    const TXString word = GetDisciplineFormatWord(discipline);
    return word.IsEmpty() ? word : "SSettings_" + word + "_" + TXString::FromInteger(id);
}

// Where each member of a system is kept, items 1 on in order, the electrical
// ones last. Item 1, the id, is there for every stored system.
using R = MEPSystemRecord;
constexpr int16_t kId = 1;
constexpr ChunkItem<R> kSystemItems[] = {
    {kId, &R::Id},          {2, &R::Name},       {3, &R::Number},        {4, &R::Family},
    {5, &R::FamilyType},    {6, &R::PanelId},    {7, &R::PanelPosition}, {8, &R::AdditionalLoad},
    {9, &R::NumberOfPoles}, {10, &R::VoltageId}, {11, &R::GroundWire},   {12, &R::NeutralWire},
};
// SystemItems cuts the table with first(n), so item n must sit at position n - 1; this check stops
// the build otherwise.
static_assert(
    [] {
        for (size_t i = 0; i < std::size(kSystemItems); ++i)
            if (kSystemItems[i].item != static_cast<int16_t>(i + 1)) return false;
        return true;
    }(),
    "items 1 on, in order");
// Id, Name, Number, Family and FamilyType: the members every discipline stores.
constexpr size_t kCommonItems = 5;

// The items a system of the discipline keeps.
ChunkItems<R> SystemItems(Discipline discipline) {
    // Electrical systems keep all twelve items.
    return std::span(kSystemItems)
        .first(discipline == Discipline::kElectrical ? std::size(kSystemItems) : kCommonItems);
}

}  // namespace

RVHandle GetSystemsStorage(Discipline discipline) {
    const TXString word = GetDisciplineFormatWord(discipline);
    return word.IsEmpty() ? nullptr : EnsureRecordFormat("Systems_" + word, false);
}

namespace {

// Decoding the chunk is what every look-up costs, and a recalculation of
// every circuit looks up each one. The list last decoded for each discipline
// serves while the document's change mark stays; after a change it still
// serves when the stored bytes are the same, since they alone decide it.
struct Decoded {
    bool read = false;
    uint64_t mark = 0;
    std::vector<uint8_t> bytes;
    MEPSystemList systems;
    std::unordered_map<int32_t, size_t> byId;  // first system of each id
};

const Decoded& DecodedSystems(Discipline discipline) {
    static std::array<Decoded, 4> decoded;
    // One slot per discipline code, taken modulo the slot count.
    Decoded& last = decoded.at(static_cast<size_t>(ToCode(discipline)) % decoded.size());
    // When nothing in the document changed since the last decode, the cached list is returned
    // without touching the chunk.
    if (last.read && last.mark == gSDK->GetDocumentChangeMark()) return last;
    std::vector<uint8_t> bytes;
    const RVHandle storage = GetSystemsStorage(discipline);
    // With no storage the bytes stay empty, and the list decodes as empty.
    if (storage) gSDK->LoadAttachedData(storage, kSystemsTag, bytes);
    // Only different bytes are decoded again; the same bytes after a change elsewhere keep the
    // list and only renew the mark.
    if (!last.read || bytes != last.bytes) {
        last.systems.clear();
        last.byId.clear();
        RVDataSerializerSimple in(storage, kSystemsTag);
        if (storage && in.FromBytes(bytes))
            for (uint32_t index = 0; in.HasValue(kId, kNone, index); ++index) {
                MEPSystemRecord system;
                if (!ReadChunkItems(in, index, SystemItems(discipline), system)) break;
                // try_emplace keeps the first row of a repeated id, and FindSystemById returns
                // that row.
                last.byId.try_emplace(system.Id, last.systems.size());
                last.systems.push_back(system);
            }
        last.bytes = std::move(bytes);
        last.read = true;
    }
    // Taken after the reading, which may have made the storage.
    last.mark = gSDK->GetDocumentChangeMark();
    return last;
}

// The stored chunk as it stands, its storage recorded with the open undo step
// before it changes.
RVDataSerializerSimple LoadForChange(RVHandle storage) {
    // Recorded before the chunk is loaded and changed, so undo brings the old rows back.
    UndoScope().RecordBeforeModify(storage);
    RVDataSerializerSimple chunk(storage, kSystemsTag);
    chunk.Load();
    return chunk;
}

}  // namespace

// Returns a copy of the cached list, so changing it does not change the cache.
MEPSystemList ReadSystemsChunk(Discipline discipline) { return DecodedSystems(discipline).systems; }

MEPSystemList GetSystems(Discipline discipline) { return ReadSystemsChunk(discipline); }

// A FamilyType of -1 means no filter: every system is returned.
MEPSystemList GetSystemsOfFamilyType(Discipline discipline, int32_t familyType) {
    MEPSystemList systems = ReadSystemsChunk(discipline);
    if (familyType != -1)
        std::erase_if(systems, [familyType](const MEPSystemRecord& s) { return s.FamilyType != familyType; });
    return systems;
}

bool FindSystemById(Discipline discipline, int32_t id, MEPSystemRecord& out) {
    const Decoded& decoded = DecodedSystems(discipline);
    const auto found = decoded.byId.find(id);
    if (found == decoded.byId.end()) return false;
    out = decoded.systems.at(found->second);
    return true;
}

void AddSystem(Discipline discipline, MEPSystemRecord& record) {
    const RVHandle storage = GetSystemsStorage(discipline);
    if (!storage) return;
    // A record with Id -1 gets its id and number from the stored systems; a record that has an id
    // is written as given, even when that id is already stored.
    if (record.Id == -1) {
        const MEPSystemList current = ReadSystemsChunk(discipline);
        AssignNextSystemId(discipline, record, current);
        AssignNextSystemNumber(discipline, record, current);
    }
    RVDataSerializerSimple chunk = LoadForChange(storage);
    uint32_t count = 0;
    while (chunk.HasValue(kId, kNone, count)) ++count;
    WriteSystemItems(discipline, chunk, count, record);
    chunk.Save(false);
}

void UpdateSystem(Discipline discipline, const MEPSystemRecord& record) {
    const RVHandle storage = GetSystemsStorage(discipline);
    if (!storage) return;
    RVDataSerializerSimple chunk = LoadForChange(storage);
    // Only the first row with the record's id is rewritten; an unknown id changes nothing and
    // saves nothing.
    for (uint32_t index = 0; chunk.HasValue(kId, kNone, index); ++index) {
        int32_t id = -1;
        chunk.ReadInt(kId, kNone, index, id);
        if (id != record.Id) continue;
        WriteSystemItems(discipline, chunk, index, record);
        chunk.Save(false);
        return;
    }
}

void RemoveSystem(Discipline discipline, const MEPSystemRecord& record) {
    MEPSystemList systems = ReadSystemsChunk(discipline);
    const auto found =
        std::find_if(systems.begin(), systems.end(), [&](const MEPSystemRecord& s) { return s.Id == record.Id; });
    if (found == systems.end()) return;
    // The whole list is written back, so later systems move down one index and keep their ids.
    systems.erase(found);
    StoreSystems(discipline, systems);
}

void StoreSystems(Discipline discipline, const MEPSystemList& systems) {
    const RVHandle storage = GetSystemsStorage(discipline);
    if (!storage) return;
    UndoScope().RecordBeforeModify(storage);
    RVDataSerializerSimple chunk(storage, kSystemsTag);
    // Item by item, so that the chunk's keys come in ascending order.
    for (const auto& row : SystemItems(discipline))
        for (uint32_t index = 0; index < systems.size(); ++index) WriteChunkItem(chunk, index, row, systems[index]);
    chunk.Save(false);
}

void AssignNextSystemId(Discipline discipline, MEPSystemRecord& record, const MEPSystemList& list) {
    int32_t next = 0;
    // Starts past every stored id: ids 0 and 3 give 4, and an empty list gives 0.
    for (const MEPSystemRecord& system : list) next = std::max(next, system.Id + 1);
    // A removed system leaves its anchor format with its members behind: an
    // id whose anchor is still there would hand them to the new system.
    while (gSDK->FindObjectByName(AnchorName(discipline, next))) ++next;
    record.Id = next;
}

// Finds the lowest number not in use: sorted numbers 1, 2, 4 give 3, and 1, 1, 2 also give 3,
// since a repeat is passed over. An empty list is filled from storage, limited to the record's
// family type when the electrical CircuitRange setting is set.
void AssignNextSystemNumber(Discipline discipline, MEPSystemRecord& record, MEPSystemList list) {
    if (list.empty())
        list = ElectricalSettings().CircuitRange ? GetSystemsOfFamilyType(discipline, record.FamilyType)
                                                 : GetSystems(discipline);
    std::sort(list.begin(), list.end(),
              [](const MEPSystemRecord& a, const MEPSystemRecord& b) { return a.Number < b.Number; });
    int32_t number = 1;
    for (const MEPSystemRecord& system : list)
        if (system.Number == number) ++number;
    record.Number = number;
}

bool GenerateSystemName(Discipline discipline, MEPSystemRecord& record) {
    const FamilyTypeRecord type = FindFamilyType(discipline, record.Family, record.FamilyType);
    // An invalid family type gives false and leaves the name as it was.
    if (!type.IsValid()) return false;
    const TXString base = type.Abbreviation.IsEmpty() ? type.Name : type.Abbreviation;
    const MEPSystemList taken = GetSystemsOfFamilyType(discipline, record.FamilyType);
    // Tries base + " " + 1, 2 and onward against the names of the same family type's systems,
    // ignoring case: with "SW 1" and "sw 2" taken, the record gets "SW 3".
    for (int64_t n = 1;; ++n) {
        const TXString candidate = base + " " + TXString::FromInteger(n);
        const bool used = std::any_of(taken.begin(), taken.end(),
                                      [&](const MEPSystemRecord& s) { return s.Name.EqualNoCase(candidate); });
        if (!used) {
            record.Name = candidate;
            return true;
        }
    }
}

TXString SelectSystemPrompt(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return TXString::LoadLocalized("ManagePipeSystems", "SelectSystem");
        case Discipline::kDucting:
            return TXString::LoadLocalized("ManageDuctSystems", "SelectSystem");
        case Discipline::kElectrical:
            return TXString::LoadLocalized("MEPSystem", "SelectkDis_Electrical");
        // Any other discipline gets an empty prompt.
        default:
            return {};
    }
}

TXString DescribeSystem(Discipline discipline, const MEPSystemRecord& record) {
    // A record lacking a name, family or family type shows the selection prompt instead.
    if (!record.IsValid()) return SelectSystemPrompt(discipline);
    // Each caption is the localized text in upper case, followed by its value, with the parts
    // split by " | ".
    auto caption = [](const char* key) { return TXString::LoadLocalized("Global", key).MakeUpper(); };
    return caption("param_System") + ": " + record.Name + " | " + caption("param_FamilyType") + ": " +
           GetFamilyTypeName(discipline, record.Family, record.FamilyType) + " | " + caption("param_Family") + ": " +
           GetFamilyName(discipline, record.Family);
}

RVHandle GetSystemSettingsFormat(Discipline discipline, const MEPSystemRecord& record) {
    // One format per system id; AssignNextSystemId checks for these, so a new system never takes
    // an id whose anchor format is still there.
    const TXString name = AnchorName(discipline, record.Id);
    return name.IsEmpty() ? nullptr : EnsureRecordFormat(name, false);
}

void WriteSystemItems(Discipline discipline, RVDataSerializerSimple& serializer, uint32_t index,
                      const MEPSystemRecord& record) {
    // Writes only the discipline's items, so a non-electrical row never gains electrical values.
    WriteChunkItems(serializer, index, SystemItems(discipline), record);
}

}  // namespace Norvaskel
