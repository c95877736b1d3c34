#include "settings/FamilyTypeSettings.h"

#include "model/records/ComponentCodes.h"
#include "module/host/RecordOperations.h"
#include "module/host/UndoScope.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// Field positions of the settings formats.
namespace PipingField {
constexpr int32_t kFluidIndex = 0, kFluidDataIndex = 1, kDegreeOfFilling = 2;
}
namespace ElectricalField {
constexpr int32_t kCircuitType = 0, kCircuitPrefix = 1, kCircuitSeparator = 2, kMaxComponents = 3,
                  kCreateCircuits = 4, kTagAlignment = 5, kMaxCircuitsPerCircuitBreaker = 6,
                  kMinCircuitBreakerSize = 7, kCircuitBreakerSpareFactor = 8;
}

void AddSettingsFields(const RVRecordFormatObj& format, int32_t discipline) {
    if (discipline == Discipline::kPiping) {
        const PipingFamilyTypeSettings defaults;
        format.AddIntField("FluidIndex", defaults.FluidIndex);
        format.AddIntField("FluidDataIndex", defaults.FluidDataIndex);
        format.AddRealField("DegreeOfFilling", defaults.DegreeOfFilling);
    } else if (discipline == Discipline::kElectrical) {
        const ElectricalFamilyTypeSettings defaults;
        format.AddIntField("CircuitType", defaults.CircuitType);
        format.AddTextField("CircuitPrefix", defaults.CircuitPrefix);
        format.AddTextField("CircuitSeparator", defaults.CircuitSeparator);
        format.AddIntField("MaxComponents", defaults.MaxComponents);
        format.AddBoolField("CreateCircuits", defaults.CreateCircuits);
        format.AddIntField("TagAlignment", defaults.TagAlignment);
        format.AddIntField("MaxCircuitsPerCircuitBreaker", defaults.MaxCircuitsPerCircuitBreaker);
        format.AddRealField("MinCircuitBreakerSize", defaults.MinCircuitBreakerSize);
        format.AddRealField("CircuitBreakerSpareFactor", defaults.CircuitBreakerSpareFactor);
    }
}

// The type's settings format when the name belongs to one; null otherwise.
RVHandle SettingsFormat(int32_t discipline, int32_t familyTypeId) {
    const RVHandle format = GetFamilyTypeSettingsFormat(discipline, familyTypeId);
    return RVRecordFormatObj(format).GetHandle();
}

// The settings format to write, recorded with the open undo step.
RVHandle FormatToWrite(int32_t discipline, int32_t familyTypeId) {
    const RVHandle format = SettingsFormat(discipline, familyTypeId);
    if (format) UndoScope().RecordBeforeModify(format);
    return format;
}

// Deletes an existing settings format through the host.
void DeleteSettingsFormat(int32_t discipline, int32_t familyTypeId) {
    HostSDK* sdk = gSDK;
    const TXString word = GetDisciplineFormatWord(discipline);
    if (!sdk || word.IsEmpty()) return;
    const RVRecordFormatObj format(TXString("FTSettings_") + word + "_" + TXString::FromInteger(familyTypeId));
    if (!format) return;
    UndoScope().RecordBeforeDelete(format.GetHandle());
    sdk->DeleteObject(format.GetHandle(), 1);
}

}  // namespace

RVHandle GetFamilyTypeSettingsFormat(int32_t discipline, int32_t familyTypeId) {
    const TXString word = GetDisciplineFormatWord(discipline);
    if (word.IsEmpty()) return nullptr;
    uint8_t created = 0;
    const RVHandle format = GetOrCreateEmptyRecordFormat(
        created, TXString("FTSettings_") + word + "_" + TXString::FromInteger(familyTypeId), false);
    if (created) AddSettingsFields(RVRecordFormatObj(format), discipline);
    return format;
}

void ReadPipingFamilyTypeSettings(int32_t familyTypeId, PipingFamilyTypeSettings& settings) {
    if (familyTypeId == -1) return;
    const RVHandle format = SettingsFormat(Discipline::kPiping, familyTypeId);
    if (!format) return;
    HostSDK* sdk = gSDK;
    settings.Id = familyTypeId;
    sdk->GetFieldInt(format, PipingField::kFluidIndex, settings.FluidIndex);
    sdk->GetFieldInt(format, PipingField::kFluidDataIndex, settings.FluidDataIndex);
    sdk->GetFieldReal(format, PipingField::kDegreeOfFilling, settings.DegreeOfFilling);
}

void ReadDuctingFamilyTypeSettings(int32_t familyTypeId, DuctingFamilyTypeSettings& settings) {
    if (familyTypeId == -1) return;
    if (SettingsFormat(Discipline::kDucting, familyTypeId)) settings.Id = familyTypeId;
}

void ReadElectricalFamilyTypeSettings(int32_t familyTypeId, ElectricalFamilyTypeSettings& settings) {
    if (familyTypeId == -1) return;
    const RVHandle format = SettingsFormat(Discipline::kElectrical, familyTypeId);
    if (!format) return;
    HostSDK* sdk = gSDK;
    settings.Id = familyTypeId;
    sdk->GetFieldInt(format, ElectricalField::kCircuitType, settings.CircuitType);
    sdk->GetFieldText(format, ElectricalField::kCircuitPrefix, settings.CircuitPrefix);
    sdk->GetFieldText(format, ElectricalField::kCircuitSeparator, settings.CircuitSeparator);
    sdk->GetFieldInt(format, ElectricalField::kMaxComponents, settings.MaxComponents);
    sdk->GetFieldBool(format, ElectricalField::kCreateCircuits, settings.CreateCircuits);
    sdk->GetFieldInt(format, ElectricalField::kTagAlignment, settings.TagAlignment);
    sdk->GetFieldInt(format, ElectricalField::kMaxCircuitsPerCircuitBreaker, settings.MaxCircuitsPerCircuitBreaker);
    sdk->GetFieldReal(format, ElectricalField::kMinCircuitBreakerSize, settings.MinCircuitBreakerSize);
    sdk->GetFieldReal(format, ElectricalField::kCircuitBreakerSpareFactor, settings.CircuitBreakerSpareFactor);
}

void PipingFamilyTypeSettings::Save() const {
    if (!IsValid()) return;
    const RVHandle format = FormatToWrite(Discipline::kPiping, Id);
    if (!format) return;
    HostSDK* sdk = gSDK;
    sdk->SetFieldInt(format, PipingField::kFluidIndex, FluidIndex);
    sdk->SetFieldInt(format, PipingField::kFluidDataIndex, FluidDataIndex);
    sdk->SetFieldReal(format, PipingField::kDegreeOfFilling, DegreeOfFilling);
}

void PipingFamilyTypeSettings::Delete() const {
    if (IsValid()) DeleteSettingsFormat(Discipline::kPiping, Id);
}

void SaveDuctingFamilyTypeSettings(const DuctingFamilyTypeSettings& settings) {
    if (settings.IsValid()) GetFamilyTypeSettingsFormat(Discipline::kDucting, settings.Id);
}

void DeleteDuctingFamilyTypeSettings(const DuctingFamilyTypeSettings& settings) {
    if (settings.IsValid()) DeleteSettingsFormat(Discipline::kDucting, settings.Id);
}

void ElectricalFamilyTypeSettings::Save() const {
    if (!IsValid()) return;
    const RVHandle format = FormatToWrite(Discipline::kElectrical, Id);
    if (!format) return;
    HostSDK* sdk = gSDK;
    sdk->SetFieldInt(format, ElectricalField::kCircuitType, CircuitType);
    sdk->SetFieldText(format, ElectricalField::kCircuitPrefix, CircuitPrefix);
    sdk->SetFieldText(format, ElectricalField::kCircuitSeparator, CircuitSeparator);
    sdk->SetFieldInt(format, ElectricalField::kMaxComponents, MaxComponents);
    sdk->SetFieldBool(format, ElectricalField::kCreateCircuits, CreateCircuits);
    sdk->SetFieldInt(format, ElectricalField::kTagAlignment, TagAlignment);
    sdk->SetFieldInt(format, ElectricalField::kMaxCircuitsPerCircuitBreaker, MaxCircuitsPerCircuitBreaker);
    sdk->SetFieldReal(format, ElectricalField::kMinCircuitBreakerSize, MinCircuitBreakerSize);
    sdk->SetFieldReal(format, ElectricalField::kCircuitBreakerSpareFactor, CircuitBreakerSpareFactor);
}

void ElectricalFamilyTypeSettings::Delete() const {
    if (IsValid()) DeleteSettingsFormat(Discipline::kElectrical, Id);
}

}  // namespace Norvaskel
