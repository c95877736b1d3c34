/*
 * Stores a discipline's family types as five-field groups appended to one record format, the first
 * field of each named by the type id and the defaults holding the values. GetFamilyTypesFormat
 * makes and seeds the format on first use, and every read and change goes through it. Groups are
 * only appended or overwritten in place, so positions and ids never shift.
 */
#include "settings/FamilyTypes.h"

#include <algorithm>

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/FamilyTypeSettings.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// Every field index below is a group start, a multiple of five, plus one of these offsets; their
// order must match AppendGroup's.
constexpr int32_t kGroupSize = 5;
// Positions within a group.
constexpr int32_t kName = 0, kAbbreviation = 1, kClassIndex = 2, kFamily = 3, kCalculationMethod = 4;

// False when a field could not be added.
bool AppendGroup(RVRecordFormatObj format, int32_t id, const FamilyTypeRecord& record) {
    // Only the name field carries the bare id, which readers parse back into the id.
    const TXString name = TXString::FromInteger(id);
    return format.AddTextField(name, record.Name) >= 0 &&
           format.AddTextField(name + "_Abbreviation", record.Abbreviation) >= 0 &&
           format.AddIntField(name + "_ClassIndex", record.ClassIndex) >= 0 &&
           format.AddIntField(name + "_CAT", record.Family) >= 0 &&
           format.AddTextField(name + "_CalculationMethod", record.CalculationMethod) >= 0;
}

// False when a field of the group is missing (a damaged format).
bool WriteGroup(RVRecordFormatObj format, int32_t start, const FamilyTypeRecord& record) {
    // Writes values by position only; field names, and so the id, are not touched.
    return format.SetFieldText(start + kName, record.Name) &&
           format.SetFieldText(start + kAbbreviation, record.Abbreviation) &&
           format.SetFieldInt(start + kClassIndex, record.ClassIndex) &&
           format.SetFieldInt(start + kFamily, record.Family) &&
           format.SetFieldText(start + kCalculationMethod, record.CalculationMethod);
}

// A group as stored; fields missing at the end of a damaged format keep the
// record's defaults.
FamilyTypeRecord ReadGroup(RVHandle format, int32_t start) {
    HostSDK* sdk = gSDK;
    FamilyTypeRecord record;
    // The id is parsed from the first field's name, e.g. a field named 3 gives id 3.
    record.Id = static_cast<int32_t>(sdk->GetFieldName(format, start).ToInteger());
    sdk->GetFieldText(format, start + kName, record.Name);
    sdk->GetFieldText(format, start + kAbbreviation, record.Abbreviation);
    sdk->GetFieldInt(format, start + kClassIndex, record.ClassIndex);
    sdk->GetFieldInt(format, start + kFamily, record.Family);
    sdk->GetFieldText(format, start + kCalculationMethod, record.CalculationMethod);
    return record;
}

// Family 0 gets 9, families 1 and 4 get 7, every other family 2; for example family 3 gets 2.
int32_t SeededFluidDataIndex(int32_t family) {
    switch (family) {
        case 0:
            return 9;  // hydronic supply
        case 1:
        case 4:
            return 7;  // hydronic return, domestic hot water
        default:
            return 2;
    }
}

// Families 1, 2, 5, 6 and 7 get straight, 3 and 4 hidden, and the rest, including 0 and 8, curved.
int32_t SeededCircuitType(int32_t family) {
    switch (family) {
        case 1:
        case 2:
        case 5:
        case 6:
        case 7:
            return CircuitType::kStraight;  // data, telephone, nurse, controls, coms
        case 3:
        case 4:
            return CircuitType::kHidden;  // security, fire alarm
        default:
            return CircuitType::kCurved;
    }
}

// One type per family, named as the family is named now; piping and
// electrical types get their settings. False when a type could not be added.
bool Seed(RVRecordFormatObj format, Discipline discipline) {
    // Family i gets type id i, the id its settings are saved under below.
    const int32_t count = GetFamilyCount(discipline);
    for (int32_t i = 0; i < count; ++i) {
        FamilyTypeRecord record;
        record.Name = GetFamilyName(discipline, i);
        record.Family = i;
        if (!AppendGroup(format, i, record)) return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (discipline == Discipline::kPiping) {
            PipingFamilyTypeSettings settings;
            // Reading first makes the type's settings format with member defaults and sets the id,
            // which Save needs.
            ReadPipingFamilyTypeSettings(i, settings);
            settings.FluidIndex = 1;
            settings.FluidDataIndex = SeededFluidDataIndex(i);
            settings.DegreeOfFilling = i == 2 ? 0.6 : 1.0;  // sanitary pipes run partly filled
            settings.Save();
        } else if (discipline == Discipline::kElectrical) {
            ElectricalFamilyTypeSettings settings;
            ReadElectricalFamilyTypeSettings(i, settings);
            settings.CircuitType = SeededCircuitType(i);
            settings.CreateCircuits = i != 8;  // other
            settings.Save();
        }
    }
    return true;
}

// The family-types format when the name belongs to a record format.
RVRecordFormatObj TypesFormat(Discipline discipline) { return RVRecordFormatObj(GetFamilyTypesFormat(discipline)); }

}  // namespace

RVHandle GetFamilyTypesFormat(Discipline discipline) {
    const TXString word = GetDisciplineFormatWord(discipline);
    if (word.IsEmpty()) return nullptr;
    uint8_t created = 0;
    // created is set when the host had to make the format, and only then is it seeded; a seeding
    // failure gives null.
    const RVHandle format = GetOrCreateEmptyRecordFormat(created, TXString("FamilyTypes_") + word, false);
    if (created && format && !Seed(RVRecordFormatObj(format), discipline)) return nullptr;
    return format;
}

RVHandle GetPipingFamilyTypesFormat() { return GetFamilyTypesFormat(Discipline::kPiping); }
RVHandle GetDuctingFamilyTypesFormat() { return GetFamilyTypesFormat(Discipline::kDucting); }
RVHandle GetElectricalFamilyTypesFormat() { return GetFamilyTypesFormat(Discipline::kElectrical); }

std::vector<FamilyTypeRecord> LoadFamilyTypes(Discipline discipline) {
    std::vector<FamilyTypeRecord> types;
    const RVRecordFormatObj format = TypesFormat(discipline);
    if (!format) return types;
    const int32_t count = format.GetFieldCount();
    for (int32_t start = 0; start < count; start += kGroupSize) {
        FamilyTypeRecord record = ReadGroup(format.GetHandle(), start);
        if (record.IsValid()) types.push_back(std::move(record));
    }
    // A stable sort, so types of one family whose names are equal ignoring case stay in stored
    // order, which is id order.
    std::stable_sort(types.begin(), types.end(), [](const FamilyTypeRecord& a, const FamilyTypeRecord& b) {
        if (a.Family != b.Family) return a.Family < b.Family;
        return a.Name.LessNoCase(b.Name);
    });
    return types;
}

std::vector<FamilyTypeRecord> GetFamilyTypesOfFamily(Discipline discipline, int32_t family) {
    std::vector<FamilyTypeRecord> types;
    // Family -1 is no family: nothing is loaded.
    if (family == -1) return types;
    for (FamilyTypeRecord& type : LoadFamilyTypes(discipline))
        if (type.Family == family) types.push_back(std::move(type));
    return types;
}

// A fresh record, with Id -1 and an empty name, comes back when nothing matches, so
// GetFamilyTypeName then gives an empty name.
FamilyTypeRecord FindFamilyType(Discipline discipline, int32_t family, int32_t typeId) {
    for (FamilyTypeRecord& type : GetFamilyTypesOfFamily(discipline, family))
        if (type.Id == typeId) return std::move(type);
    return {};
}

TXString GetFamilyTypeName(Discipline discipline, int32_t family, int32_t typeId) {
    return FindFamilyType(discipline, family, typeId).Name;
}

bool AddFamilyType(Discipline discipline, FamilyTypeRecord& record) {
    if (!record.IsValid()) return false;
    const RVRecordFormatObj format = FormatForChange(GetFamilyTypesFormat(discipline));
    if (!format) return false;
    // Groups are never removed, so the group count is the next unused id: 15 fields make 3 groups
    // and the new type gets id 3.
    record.Id = format.GetFieldCount() / kGroupSize;
    return AppendGroup(format, record.Id, record);
}

bool UpdateFamilyType(Discipline discipline, const FamilyTypeRecord& record) {
    const RVRecordFormatObj format = TypesFormat(discipline);
    if (!format) return false;
    // Starts true so a failed write is remembered while every matching group is still written; no
    // matching group also gives true.
    bool written = true;
    bool recorded = false;
    const int32_t count = format.GetFieldCount();
    for (int32_t start = 0; start < count; start += kGroupSize) {
        if (format.GetFieldName(start).ToInteger() != record.Id) continue;
        // Undo records the format once, before its first change, however many groups share the id.
        if (!recorded) {
            UndoScope().RecordBeforeModify(format.GetHandle());
            recorded = true;
        }
        written = WriteGroup(format, start, record) && written;
    }
    return written;
}

// Clearing by name alone would also blank other types whose names differ only
// in case, so a type is cleared by its id; only a record without an id falls
// back to the first type of its name.
bool ClearFamilyType(Discipline discipline, const FamilyTypeRecord& record) {
    const RVRecordFormatObj format = TypesFormat(discipline);
    if (!format) return false;
    const int32_t count = format.GetFieldCount();
    for (int32_t start = 0; start < count; start += kGroupSize) {
        const FamilyTypeRecord stored = ReadGroup(format.GetHandle(), start);
        // With an id, only the group of that id matches, blanked or not; without one, only a valid
        // group whose name equals the record's ignoring case.
        const bool match =
            record.Id != -1 ? stored.Id == record.Id : stored.IsValid() && stored.Name.EqualNoCase(record.Name);
        if (!match) continue;
        UndoScope().RecordBeforeModify(format.GetHandle());
        // A default record has an empty name and family -1, so the blanked group fails IsValid and
        // LoadFamilyTypes skips it, while its id-named field stays.
        FamilyTypeRecord blank;
        return WriteGroup(format, start, blank);
    }
    // Nothing matched: nothing to clear, reported as success.
    return true;
}

}  // namespace Norvaskel
