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

constexpr int32_t kGroupSize = 5;
// Positions within a group.
constexpr int32_t kName = 0, kAbbreviation = 1, kClassIndex = 2, kFamily = 3, kCalculationMethod = 4;

void AppendGroup(const RVRecordFormatObj& format, int32_t id, const FamilyTypeRecord& record) {
    const TXString name = TXString::FromInteger(id);
    format.AddTextField(name, record.Name);
    format.AddTextField(name + "_Abbreviation", record.Abbreviation);
    format.AddIntField(name + "_ClassIndex", record.ClassIndex);
    format.AddIntField(name + "_CAT", record.Family);
    format.AddTextField(name + "_CalculationMethod", record.CalculationMethod);
}

void WriteGroup(RVHandle format, int32_t start, const FamilyTypeRecord& record) {
    HostSDK* sdk = gSDK;
    sdk->SetFieldText(format, start + kName, record.Name);
    sdk->SetFieldText(format, start + kAbbreviation, record.Abbreviation);
    sdk->SetFieldInt(format, start + kClassIndex, record.ClassIndex);
    sdk->SetFieldInt(format, start + kFamily, record.Family);
    sdk->SetFieldText(format, start + kCalculationMethod, record.CalculationMethod);
}

// A group as stored; fields missing at the end of a damaged format keep the
// record's defaults.
FamilyTypeRecord ReadGroup(RVHandle format, int32_t start) {
    HostSDK* sdk = gSDK;
    FamilyTypeRecord record;
    record.Id = static_cast<int32_t>(sdk->GetFieldName(format, start).ToInteger());
    sdk->GetFieldText(format, start + kName, record.Name);
    sdk->GetFieldText(format, start + kAbbreviation, record.Abbreviation);
    sdk->GetFieldInt(format, start + kClassIndex, record.ClassIndex);
    sdk->GetFieldInt(format, start + kFamily, record.Family);
    sdk->GetFieldText(format, start + kCalculationMethod, record.CalculationMethod);
    return record;
}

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
// electrical types get their settings.
void Seed(const RVRecordFormatObj& format, Discipline discipline) {
    const int32_t count = GetFamilyCount(discipline);
    for (int32_t i = 0; i < count; ++i) {
        FamilyTypeRecord record;
        record.Name = GetFamilyName(discipline, i);
        record.Family = i;
        AppendGroup(format, i, record);
    }
    for (int32_t i = 0; i < count; ++i) {
        if (discipline == Discipline::kPiping) {
            PipingFamilyTypeSettings settings;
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
}

// The family-types format when the name belongs to a record format.
RVRecordFormatObj TypesFormat(Discipline discipline) { return RVRecordFormatObj(GetFamilyTypesFormat(discipline)); }

}  // namespace

RVHandle GetFamilyTypesFormat(Discipline discipline) {
    const TXString word = GetDisciplineFormatWord(discipline);
    if (word.IsEmpty()) return nullptr;
    uint8_t created = 0;
    const RVHandle format = GetOrCreateEmptyRecordFormat(created, TXString("FamilyTypes_") + word, false);
    if (created && format) Seed(RVRecordFormatObj(format), discipline);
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
    std::stable_sort(types.begin(), types.end(), [](const FamilyTypeRecord& a, const FamilyTypeRecord& b) {
        if (a.Family != b.Family) return a.Family < b.Family;
        return a.Name.LessNoCase(b.Name);
    });
    return types;
}

std::vector<FamilyTypeRecord> GetFamilyTypesOfFamily(Discipline discipline, int32_t family) {
    std::vector<FamilyTypeRecord> types;
    if (family == -1) return types;
    for (FamilyTypeRecord& type : LoadFamilyTypes(discipline))
        if (type.Family == family) types.push_back(std::move(type));
    return types;
}

FamilyTypeRecord FindFamilyType(Discipline discipline, int32_t family, int32_t typeId) {
    for (FamilyTypeRecord& type : GetFamilyTypesOfFamily(discipline, family))
        if (type.Id == typeId) return std::move(type);
    return {};
}

TXString GetFamilyTypeName(Discipline discipline, int32_t family, int32_t typeId) {
    return FindFamilyType(discipline, family, typeId).Name;
}

void AddFamilyType(Discipline discipline, FamilyTypeRecord& record) {
    if (!record.IsValid()) return;
    const RVRecordFormatObj format = TypesFormat(discipline);
    if (!format) return;
    UndoScope().RecordBeforeModify(format.GetHandle());
    record.Id = format.GetFieldCount() / kGroupSize;
    AppendGroup(format, record.Id, record);
}

void UpdateFamilyType(Discipline discipline, const FamilyTypeRecord& record) {
    const RVRecordFormatObj format = TypesFormat(discipline);
    if (!format) return;
    bool recorded = false;
    const int32_t count = format.GetFieldCount();
    for (int32_t start = 0; start < count; start += kGroupSize) {
        if (format.GetFieldName(start).ToInteger() != record.Id) continue;
        if (!recorded) {
            UndoScope().RecordBeforeModify(format.GetHandle());
            recorded = true;
        }
        WriteGroup(format.GetHandle(), start, record);
    }
}

// Clearing by name alone would also blank other types whose names differ only
// in case, so a type is cleared by its id; only a record without an id falls
// back to the first type of its name.
void ClearFamilyType(Discipline discipline, const FamilyTypeRecord& record) {
    const RVRecordFormatObj format = TypesFormat(discipline);
    if (!format) return;
    const int32_t count = format.GetFieldCount();
    for (int32_t start = 0; start < count; start += kGroupSize) {
        const FamilyTypeRecord stored = ReadGroup(format.GetHandle(), start);
        const bool match =
            record.Id != -1 ? stored.Id == record.Id : stored.IsValid() && stored.Name.EqualNoCase(record.Name);
        if (!match) continue;
        UndoScope().RecordBeforeModify(format.GetHandle());
        FamilyTypeRecord blank;
        WriteGroup(format.GetHandle(), start, blank);
        return;
    }
}

}  // namespace Norvaskel
