#include "settings/FamilyTypeSettings.h"

#include <variant>

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// One field of a settings format and the member it holds. A format's fields
// are its table's rows in order: the row number is the field's position.
template <class Settings>
struct SettingsField {
    const char* name;
    std::variant<int32_t Settings::*, double Settings::*, bool Settings::*, TXString Settings::*> member;
};

constexpr SettingsField<PipingFamilyTypeSettings> kPipingFields[] = {
    {"FluidIndex", &PipingFamilyTypeSettings::FluidIndex},
    {"FluidDataIndex", &PipingFamilyTypeSettings::FluidDataIndex},
    {"DegreeOfFilling", &PipingFamilyTypeSettings::DegreeOfFilling},
};

constexpr SettingsField<ElectricalFamilyTypeSettings> kElectricalFields[] = {
    {"CircuitType", &ElectricalFamilyTypeSettings::CircuitType},
    {"CircuitPrefix", &ElectricalFamilyTypeSettings::CircuitPrefix},
    {"CircuitSeparator", &ElectricalFamilyTypeSettings::CircuitSeparator},
    {"MaxComponents", &ElectricalFamilyTypeSettings::MaxComponents},
    {"CreateCircuits", &ElectricalFamilyTypeSettings::CreateCircuits},
    {"TagAlignment", &ElectricalFamilyTypeSettings::TagAlignment},
    {"MaxCircuitsPerCircuitBreaker", &ElectricalFamilyTypeSettings::MaxCircuitsPerCircuitBreaker},
    {"MinCircuitBreakerSize", &ElectricalFamilyTypeSettings::MinCircuitBreakerSize},
    {"CircuitBreakerSpareFactor", &ElectricalFamilyTypeSettings::CircuitBreakerSpareFactor},
};

void AddField(const RVRecordFormatObj& format, const char* name, int32_t value) { format.AddIntField(name, value); }
void AddField(const RVRecordFormatObj& format, const char* name, double value) { format.AddRealField(name, value); }
void AddField(const RVRecordFormatObj& format, const char* name, bool value) { format.AddBoolField(name, value); }
void AddField(const RVRecordFormatObj& format, const char* name, const TXString& value) {
    format.AddTextField(name, value);
}

// A field the format lacks leaves the member as it is.
void GetField(RVHandle format, int32_t index, int32_t& value) { gSDK->GetFieldInt(format, index, value); }
void GetField(RVHandle format, int32_t index, double& value) { gSDK->GetFieldReal(format, index, value); }
void GetField(RVHandle format, int32_t index, bool& value) { gSDK->GetFieldBool(format, index, value); }
void GetField(RVHandle format, int32_t index, TXString& value) { gSDK->GetFieldText(format, index, value); }

void SetField(RVHandle format, int32_t index, int32_t value) { gSDK->SetFieldInt(format, index, value); }
void SetField(RVHandle format, int32_t index, double value) { gSDK->SetFieldReal(format, index, value); }
void SetField(RVHandle format, int32_t index, bool value) { gSDK->SetFieldBool(format, index, value); }
void SetField(RVHandle format, int32_t index, const TXString& value) { gSDK->SetFieldText(format, index, value); }

// The fields with the members' defaults as their defaults.
template <class Settings, size_t N>
void AddFields(const RVRecordFormatObj& format, const SettingsField<Settings> (&fields)[N]) {
    const Settings defaults;
    for (const SettingsField<Settings>& field : fields)
        std::visit([&](auto member) { AddField(format, field.name, defaults.*member); }, field.member);
}

template <class Settings, size_t N>
void ReadFields(RVHandle format, const SettingsField<Settings> (&fields)[N], Settings& settings) {
    for (size_t i = 0; i < N; ++i)
        std::visit([&](auto member) { GetField(format, int32_t(i), settings.*member); }, fields[i].member);
}

template <class Settings, size_t N>
void WriteFields(RVHandle format, const SettingsField<Settings> (&fields)[N], const Settings& settings) {
    for (size_t i = 0; i < N; ++i)
        std::visit([&](auto member) { SetField(format, int32_t(i), settings.*member); }, fields[i].member);
}

void AddSettingsFields(const RVRecordFormatObj& format, Discipline discipline) {
    if (discipline == Discipline::kPiping)
        AddFields(format, kPipingFields);
    else if (discipline == Discipline::kElectrical)
        AddFields(format, kElectricalFields);
}

// The type's settings format when the name belongs to one; null otherwise.
RVHandle SettingsFormat(Discipline discipline, int32_t familyTypeId) {
    const RVHandle format = GetFamilyTypeSettingsFormat(discipline, familyTypeId);
    return RVRecordFormatObj(format).GetHandle();
}

// The settings format to write, recorded with the open undo step.
RVHandle FormatToWrite(Discipline discipline, int32_t familyTypeId) {
    const RVHandle format = SettingsFormat(discipline, familyTypeId);
    if (format) UndoScope().RecordBeforeModify(format);
    return format;
}

// Deletes an existing settings format through the host.
void DeleteSettingsFormat(Discipline discipline, int32_t familyTypeId) {
    HostSDK* sdk = gSDK;
    const TXString word = GetDisciplineFormatWord(discipline);
    if (word.IsEmpty()) return;
    const RVRecordFormatObj format(TXString("FTSettings_") + word + "_" + TXString::FromInteger(familyTypeId));
    if (!format) return;
    UndoScope().RecordBeforeDelete(format.GetHandle());
    sdk->DeleteObject(format.GetHandle(), 1);
}

}  // namespace

RVHandle GetFamilyTypeSettingsFormat(Discipline discipline, int32_t familyTypeId) {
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
    settings.Id = familyTypeId;
    ReadFields(format, kPipingFields, settings);
}

void ReadDuctingFamilyTypeSettings(int32_t familyTypeId, DuctingFamilyTypeSettings& settings) {
    if (familyTypeId == -1) return;
    if (SettingsFormat(Discipline::kDucting, familyTypeId)) settings.Id = familyTypeId;
}

void ReadElectricalFamilyTypeSettings(int32_t familyTypeId, ElectricalFamilyTypeSettings& settings) {
    if (familyTypeId == -1) return;
    const RVHandle format = SettingsFormat(Discipline::kElectrical, familyTypeId);
    if (!format) return;
    settings.Id = familyTypeId;
    ReadFields(format, kElectricalFields, settings);
}

void PipingFamilyTypeSettings::Save() const {
    if (!IsValid()) return;
    const RVHandle format = FormatToWrite(Discipline::kPiping, Id);
    if (!format) return;
    WriteFields(format, kPipingFields, *this);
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
    WriteFields(format, kElectricalFields, *this);
}

void ElectricalFamilyTypeSettings::Delete() const {
    if (IsValid()) DeleteSettingsFormat(Discipline::kElectrical, Id);
}

}  // namespace Norvaskel
