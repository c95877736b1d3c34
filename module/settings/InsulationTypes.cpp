/*
 * Reads and changes the insulation and lining types of piping and ducting, and their thickness
 * ranges, kept on four record formats. Reads go through ExistingFormatOf, which never adds a
 * format. Every change goes through FormatOf or TypesFormatForChange, which may add the format and
 * record it with the undo step first. A stored type is a run of RunLength fields, found by its
 * ID-named name field. One set of Add, Update and Remove templates serves both kinds, and
 * kIsLining decides the roughness field and how a type is removed.
 */
#include "settings/InsulationTypes.h"

#include <algorithm>
#include <type_traits>

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/IssuedIdMark.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::Tools::RVDataSerializerSimple;

namespace {

// Tag of the attached chunk that holds every range of a format; each range sits at one index, with
// its three values as the items of RangeItem.
constexpr uint32_t kRangesTag = RVTag("NKIR");
// The highest lining ID a format has handed out, kept beside its fields:
// a removed lining's fields go, and its ID must not name the next one.
constexpr int16_t kNone = RVDataSerializerSimple::kNoSubItem;
// Items are numbered from 1 in column order, type id first, and ReadInsulationRanges and
// WriteInsulationRanges both rely on that order.
enum RangeItem : int16_t { kTypeID = 1, kStartingFrom, kThickness };

template <class Record>
constexpr bool kIsLining = std::is_same_v<Record, LiningRecord>;

// Fields per stored type: name and class, plus roughness for a lining. The type loops step by this
// count, so a format's fields must stay whole runs.
constexpr int32_t RunLength(bool lining) { return lining ? 3 : 2; }

// Only piping and ducting have type formats; any other discipline gives an empty name, which every
// caller turns into a null format.
TXString FormatName(Discipline discipline, bool lining) {
    if (discipline != Discipline::kPiping && discipline != Discipline::kDucting) return {};
    return GetDisciplineFormatWord(discipline) + (lining ? "_Lining" : "_Insulation");
}

// Unlike ExistingFormatOf, this may add the format, so only the change paths and the Get*Format
// functions use it.
RVHandle FormatOf(Discipline discipline, bool lining) {
    const TXString name = FormatName(discipline, lining);
    return name.IsEmpty() ? nullptr : EnsureRecordFormat(name, false);
}

// The format when the document has one: reading must not add it, outside
// any undo step, as a pane showing the types would.
RVHandle ExistingFormatOf(Discipline discipline, bool lining) {
    const TXString name = FormatName(discipline, lining);
    const RVHandle format = name.IsEmpty() ? nullptr : gSDK->FindObjectByName(name);
    // An object of another type with the same name gives null rather than being read as a format.
    return format && gSDK->GetObjectTypeCode(format) == RVObjectType::kRecordFormat ? format : nullptr;
}

// The format, recorded with the current undo step before it changes; null
// for other disciplines.
RVRecordFormatObj TypesFormatForChange(Discipline discipline, bool lining) {
    return FormatForChange(FormatOf(discipline, lining));
}

// A stored type's fields, in its format opened for a change: `first` is the
// place of its name field, -1 when the format holds no type of its id.
struct StoredTypeFields {
    RVRecordFormatObj format;
    int32_t first = -1;
};

template <class Record>
StoredTypeFields FieldsForChange(Discipline discipline, const Record& record) {
    RVRecordFormatObj format = TypesFormatForChange(discipline, kIsLining<Record>);
    // The name field is named by the ID's decimal text, so its index is where the run starts;
    // ClassId follows at first + 1 and Roughness at first + 2.
    const int32_t first = format ? format.GetFieldIndex(TXString::FromInteger(record.ID)) : -1;
    return {format, first};
}

// Called only at run starts, whose field names are the type's decimal ID; the other fields of a
// run carry suffixes.
int32_t IdOfField(const RVRecordFormatObj& format, int32_t position) {
    return static_cast<int32_t>(format.GetFieldName(position).ToInteger());
}

template <class Record>
std::vector<Record> LoadTypes(Discipline discipline) {
    std::vector<Record> types;
    const RVRecordFormatObj format(ExistingFormatOf(discipline, kIsLining<Record>));
    if (!format) return types;
    const int32_t count = format.GetFieldCount();
    // Walks the format run by run: a lining format of six fields has runs starting at 0 and 3.
    for (int32_t field = 0; field < count; field += RunLength(kIsLining<Record>)) {
        Record type;
        type.ID = IdOfField(format, field);
        type.Name = format.GetFieldText(field);
        type.ClassId = format.GetFieldInt(field + 1);
        if constexpr (kIsLining<Record>) type.Roughness = format.GetFieldReal(field + 2);
        // A blank run left by a removed insulation has an empty name and is dropped here, though
        // AddType still counts its ID.
        if (type.IsValid()) types.push_back(type);
    }
    // Stable, so types whose names differ only in case keep their order in the format.
    std::stable_sort(types.begin(), types.end(),
                     [](const Record& a, const Record& b) { return a.Name.LessNoCase(b.Name); });
    return types;
}

template <class Record>
Record FindType(Discipline discipline, int32_t id) {
    // Searches only valid types, so the ID of a blanked insulation is not found and gives a
    // default record with ID -1.
    for (const Record& type : LoadTypes<Record>(discipline))
        if (type.ID == id) return type;
    return {};
}

template <class Record>
bool AddType(Discipline discipline, Record& record, InsulationRangeList& ranges) {
    constexpr bool lining = kIsLining<Record>;
    RVRecordFormatObj format = TypesFormatForChange(discipline, lining);
    if (!format) return false;
    const int32_t count = format.GetFieldCount();
    // The next ID follows the last run's, since runs are appended with rising IDs. An insulation
    // format of four fields has its last run at 2; if that field is named 2, the new ID is 3.
    // max(0, ...) keeps a format shorter than one run from giving a negative index.
    int32_t id = count == 0 ? 1 : IdOfField(format, std::max(0, count - RunLength(lining))) + 1;
    if constexpr (lining) {
        // Trailing lining runs can be deleted, so the mark lifts the ID above any handed out
        // before: a last run of 2 with a mark of 5 gives 6, and the mark becomes 6.
        id = std::max(id, ReadIssuedIdMark(format) + 1);
        RaiseIssuedIdMark(format, id);
    }
    const TXString name = TXString::FromInteger(id);
    bool written =
        format.AddTextField(name, record.Name) >= 0 && format.AddIntField(name + "_CLASS", record.ClassId) >= 0;
    if constexpr (lining) written = written && format.AddRealField(name + "_ROUGHNESS", record.Roughness) >= 0;
    // The ID and the ranges are set and stored even when a field write failed; only the return
    // value shows the failure.
    record.ID = id;
    // Must come before the store: StoreRangesOfInsulation takes the owner from the first range's
    // TypeID.
    AssignRangesToInsulation(ranges, id);
    StoreRangesOfInsulation(discipline, ranges, lining);
    return written;
}

template <class Record>
bool UpdateType(Discipline discipline, const Record& record, InsulationRangeList& ranges) {
    constexpr bool lining = kIsLining<Record>;
    auto [format, field] = FieldsForChange(discipline, record);
    if (!format) return false;
    bool written = true;
    // A type missing from the format leaves the fields untouched and still reports true, and its
    // ranges are stored anyway.
    if (field >= 0) {
        written = format.SetFieldText(field, record.Name) && format.SetFieldInt(field + 1, record.ClassId);
        if constexpr (lining) written = written && format.SetFieldReal(field + 2, record.Roughness);
    }
    AssignRangesToInsulation(ranges, record.ID);
    StoreRangesOfInsulation(discipline, ranges, lining);
    return written;
}

template <class Record>
bool RemoveType(Discipline discipline, const Record& record) {
    constexpr bool lining = kIsLining<Record>;
    auto [format, field] = FieldsForChange(discipline, record);
    if (!format) return false;
    bool written = true;
    if (field >= 0) {
        // Deleting from the run's last field backwards keeps field and field + 1 pointing into the
        // same run. The mark is raised first, so this ID, perhaps the highest, is not handed out
        // again.
        if constexpr (lining) {
            RaiseIssuedIdMark(format, record.ID);
            written = format.DeleteField(field + 2) && format.DeleteField(field + 1) && format.DeleteField(field);
        } else {
            // An insulation's run stays as a blank run, so field positions and the last run's ID,
            // which AddType counts from, are kept.
            written = format.SetFieldText(field, "") && format.SetFieldInt(field + 1, -1);
        }
    }
    // The type's ranges are read and written back in full rather than through
    // StoreRangesOfInsulation, which does nothing for an empty list.
    InsulationRangeList ranges;
    ReadInsulationRanges(discipline, ranges, lining);
    RemoveRangesOfInsulation(ranges, record.ID);
    WriteInsulationRanges(discipline, ranges, lining);
    return written;
}

// Stable: ranges with equal starts keep their stored order, and that order decides which one
// LookupRangeThickness picks.
void SortByStart(InsulationRangeList& ranges) {
    std::stable_sort(ranges.begin(), ranges.end(), [](const InsulationRange& a, const InsulationRange& b) {
        return a.StartingFrom < b.StartingFrom;
    });
}

}  // namespace

RVHandle GetInsulationFormat(Discipline discipline) { return FormatOf(discipline, false); }
RVHandle GetLiningFormat(Discipline discipline) { return FormatOf(discipline, true); }

std::vector<InsulationRecord> LoadInsulations(Discipline discipline) { return LoadTypes<InsulationRecord>(discipline); }
std::vector<LiningRecord> LoadLinings(Discipline discipline) { return LoadTypes<LiningRecord>(discipline); }
InsulationRecord FindInsulation(Discipline discipline, int32_t id) {
    return FindType<InsulationRecord>(discipline, id);
}
LiningRecord FindLining(Discipline discipline, int32_t id) { return FindType<LiningRecord>(discipline, id); }

bool AddInsulation(Discipline discipline, InsulationRecord& record, InsulationRangeList& ranges) {
    return AddType(discipline, record, ranges);
}
bool AddLining(Discipline discipline, LiningRecord& record, InsulationRangeList& ranges) {
    return AddType(discipline, record, ranges);
}
bool UpdateInsulation(Discipline discipline, const InsulationRecord& record, InsulationRangeList& ranges) {
    return UpdateType(discipline, record, ranges);
}
bool UpdateLining(Discipline discipline, const LiningRecord& record, InsulationRangeList& ranges) {
    return UpdateType(discipline, record, ranges);
}
bool RemoveInsulation(Discipline discipline, const InsulationRecord& record) { return RemoveType(discipline, record); }
bool RemoveLining(Discipline discipline, const LiningRecord& record) { return RemoveType(discipline, record); }

bool ReadInsulationRanges(Discipline discipline, InsulationRangeList& out, bool lining) {
    out.clear();
    const RVHandle format = ExistingFormatOf(discipline, lining);
    // No format means no ranges; reading never adds the format.
    if (!format) return false;
    RVDataSerializerSimple in(format, kRangesTag);
    in.Load();
    // Reads index after index until any of the three values is missing, so a partly written range
    // ends the list.
    for (uint32_t index = 0;; ++index) {
        InsulationRange range;
        if (!in.ReadInt(kTypeID, kNone, index, range.TypeID) ||
            !in.ReadReal(kStartingFrom, kNone, index, range.StartingFrom) ||
            !in.ReadReal(kThickness, kNone, index, range.Thickness))
            break;
        out.push_back(range);
    }
    SortByStart(out);
    return !out.empty();
}

void WriteInsulationRanges(Discipline discipline, const InsulationRangeList& ranges, bool lining) {
    const RVHandle format = FormatOf(discipline, lining);
    if (!format) return;
    // The format is recorded before the chunk changes, so undo restores the earlier ranges.
    UndoScope().RecordBeforeModify(format);
    RVDataSerializerSimple out(format, kRangesTag);
    for (uint32_t index = 0; index < ranges.size(); ++index) {
        // Written index by index, three items each; ReadInsulationRanges sorts them by start
        // whatever this order is.
        out.WriteInt(kTypeID, kNone, index, ranges[index].TypeID);
        out.WriteReal(kStartingFrom, kNone, index, ranges[index].StartingFrom);
        out.WriteReal(kThickness, kNone, index, ranges[index].Thickness);
    }
    out.Save(false);
}

void StoreRangesOfInsulation(Discipline discipline, const InsulationRangeList& ranges, bool lining) {
    if (ranges.empty()) return;
    InsulationRangeList stored;
    ReadInsulationRanges(discipline, stored, lining);
    // Every given range is treated as belonging to the first range's type; ranges of other types
    // in the list are added beside their types' stored ones.
    RemoveRangesOfInsulation(stored, ranges.front().TypeID);
    stored.insert(stored.end(), ranges.begin(), ranges.end());
    WriteInsulationRanges(discipline, stored, lining);
}

void AssignRangesToInsulation(InsulationRangeList& ranges, int32_t id) {
    for (InsulationRange& range : ranges) range.TypeID = id;
}

InsulationRangeList GetRangesOfInsulation(InsulationRangeList& ranges, int32_t id, bool remove) {
    InsulationRangeList own;
    for (const InsulationRange& range : ranges)
        if (range.TypeID == id) own.push_back(range);
    // The copies are taken before the removal, so the removal does not lose them.
    if (remove) RemoveRangesOfInsulation(ranges, id);
    SortByStart(own);
    return own;
}

void RemoveRangesOfInsulation(InsulationRangeList& ranges, int32_t id) {
    std::erase_if(ranges, [id](const InsulationRange& range) { return range.TypeID == id; });
}

// Relies on the list being sorted by start to find the range the size falls in. With starts 0, 50
// and 100 and thicknesses 20, 30 and 40, size 60 gives 30 and size 100 gives 40. Size -1 gives
// false and leaves thickness as it was.
bool LookupRangeThickness(const InsulationRangeList& ranges, double size, double& thickness) {
    bool found = false;
    for (const InsulationRange& range : ranges)
        if (range.StartingFrom <= size) {
            thickness = range.Thickness;
            found = true;
        }
    return found;
}

}  // namespace Norvaskel
