/*
 * Keeps each family type's extra settings in a record format of its own, named from the discipline
 * word and the type id, and moves them through the field tables by position. Looking a format up
 * makes it when missing, filled with the defaults of fresh settings, so even a read can create it.
 * Saves go through FormatForChange to join the open undo step, and deletes record the format
 * first. Ducting formats have no fields.
 */
#include "settings/FamilyTypeSettings.h"

#include <array>

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/FieldTable.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

using P = PipingFamilyTypeSettings;
using E = ElectricalFamilyTypeSettings;

// A format's fields are its table's rows in order: they are read and
// written by position, and a new format takes the defaults of new settings.
constexpr std::array kPipingFields = {
    MemberDefaultField<&P::FluidIndex>("FluidIndex"),
    MemberDefaultField<&P::FluidDataIndex>("FluidDataIndex"),
    MemberDefaultField<&P::DegreeOfFilling>("DegreeOfFilling"),
};
// Compile-time check: no two rows share a name ignoring case, and each row's defaults match its
// type.
static_assert(IsSoundFieldTable(kPipingFields));

constexpr std::array kElectricalFields = {
    MemberDefaultField<&E::CircuitType>("CircuitType"),
    MemberDefaultField<&E::CircuitPrefix>("CircuitPrefix"),
    MemberDefaultField<&E::CircuitSeparator>("CircuitSeparator"),
    MemberDefaultField<&E::MaxComponents>("MaxComponents"),
    MemberDefaultField<&E::CreateCircuits>("CreateCircuits"),
    MemberDefaultField<&E::TagAlignment>("TagAlignment"),
    MemberDefaultField<&E::MaxCircuitsPerCircuitBreaker>("MaxCircuitsPerCircuitBreaker"),
    MemberDefaultField<&E::MinCircuitBreakerSize>("MinCircuitBreakerSize"),
    MemberDefaultField<&E::CircuitBreakerSpareFactor>("CircuitBreakerSpareFactor"),
};
static_assert(IsSoundFieldTable(kElectricalFields));

// Family types have no unit profile: every default comes from the members.
constexpr int32_t kNoProfile = 0;

// All rows take member defaults, so a fresh settings object supplies them (DegreeOfFilling 1.0)
// and the profile has no effect; ducting adds nothing and succeeds.
bool AddSettingsFields(const RVRecordFormatObj& format, Discipline discipline) {
    if (discipline == Discipline::kPiping)
        return AddFields(format, kPipingFields, PipingFamilyTypeSettings(), kNoProfile);
    if (discipline == Discipline::kElectrical)
        return AddFields(format, kElectricalFields, ElectricalFamilyTypeSettings(), kNoProfile);
    return true;
}

// The type's settings format when the name belongs to one; null otherwise.
RVHandle SettingsFormat(Discipline discipline, int32_t familyTypeId) {
    // Looking the format up also makes it when missing, so any read or save of settings can create
    // the format.
    const RVHandle format = GetFamilyTypeSettingsFormat(discipline, familyTypeId);
    return RVRecordFormatObj(format).GetHandle();
}

// The settings format to write, recorded with the open undo step.
RVHandle FormatToWrite(Discipline discipline, int32_t familyTypeId) {
    return FormatForChange(SettingsFormat(discipline, familyTypeId)).GetHandle();
}

// The settings of a type whose format holds its table's fields, read by
// position; nothing for no type (-1) or no format.
template <class Settings>
void ReadTypeFields(Discipline discipline, FieldRows<Settings> rows, int32_t familyTypeId, Settings& settings) {
    // Checked first so that no format is ever made for id -1.
    if (familyTypeId == -1) return;
    const RVHandle format = SettingsFormat(discipline, familyTypeId);
    if (!format) return;
    // Set only once a format exists; otherwise Id stays -1 and a later Save refuses the settings.
    settings.Id = familyTypeId;
    ReadFields(RVRecordFormatObj(format), rows, FieldLookup::ByPosition, settings);
}

template <class Settings>
bool WriteTypeFields(Discipline discipline, FieldRows<Settings> rows, const Settings& settings) {
    if (!settings.IsValid()) return false;
    const RVHandle format = FormatToWrite(discipline, settings.Id);
    // Fields the format lacks are skipped, not added.
    return format && WriteFields(RVRecordFormatObj(format), rows, FieldLookup::ByPosition, settings);
}

// Deletes an existing settings format through the host.
void DeleteSettingsFormat(Discipline discipline, int32_t familyTypeId) {
    HostSDK* sdk = gSDK;
    // The name is built here rather than through GetFamilyTypeSettingsFormat, so deleting settings
    // that were never made does not first create them; an unknown discipline gives an empty word.
    const TXString word = GetDisciplineFormatWord(discipline);
    if (word.IsEmpty()) return;
    const RVRecordFormatObj format(TXString("FTSettings_") + word + "_" + TXString::FromInteger(familyTypeId));
    if (!format) return;
    // Recorded before the delete so that undo can restore the format.
    UndoScope().RecordBeforeDelete(format.GetHandle());
    sdk->DeleteObject(format.GetHandle(), 1);
}

}  // namespace

RVHandle GetFamilyTypeSettingsFormat(Discipline discipline, int32_t familyTypeId) {
    const TXString word = GetDisciplineFormatWord(discipline);
    if (word.IsEmpty()) return nullptr;
    // Set only when the host had to make the format; fields are added only then, so an existing
    // format keeps its values.
    uint8_t created = 0;
    const RVHandle format = GetOrCreateEmptyRecordFormat(
        created, TXString("FTSettings_") + word + "_" + TXString::FromInteger(familyTypeId), false);
    if (created && !AddSettingsFields(RVRecordFormatObj(format), discipline)) return nullptr;
    return format;
}

void ReadPipingFamilyTypeSettings(int32_t familyTypeId, PipingFamilyTypeSettings& settings) {
    ReadTypeFields(Discipline::kPiping, kPipingFields, familyTypeId, settings);
}

void ReadDuctingFamilyTypeSettings(int32_t familyTypeId, DuctingFamilyTypeSettings& settings) {
    if (familyTypeId == -1) return;
    // Ducting has no fields; the lookup still makes a missing format, and the id is taken only
    // when a record format results.
    if (SettingsFormat(Discipline::kDucting, familyTypeId)) settings.Id = familyTypeId;
}

void ReadElectricalFamilyTypeSettings(int32_t familyTypeId, ElectricalFamilyTypeSettings& settings) {
    ReadTypeFields(Discipline::kElectrical, kElectricalFields, familyTypeId, settings);
}

bool PipingFamilyTypeSettings::Save() const { return WriteTypeFields(Discipline::kPiping, kPipingFields, *this); }

void PipingFamilyTypeSettings::Delete() const {
    if (IsValid()) DeleteSettingsFormat(Discipline::kPiping, Id);
}

void SaveDuctingFamilyTypeSettings(const DuctingFamilyTypeSettings& settings) {
    // The handle is not used: making the format is the whole save.
    if (settings.IsValid()) GetFamilyTypeSettingsFormat(Discipline::kDucting, settings.Id);
}

void DeleteDuctingFamilyTypeSettings(const DuctingFamilyTypeSettings& settings) {
    if (settings.IsValid()) DeleteSettingsFormat(Discipline::kDucting, settings.Id);
}

bool ElectricalFamilyTypeSettings::Save() const {
    return WriteTypeFields(Discipline::kElectrical, kElectricalFields, *this);
}

void ElectricalFamilyTypeSettings::Delete() const {
    if (IsValid()) DeleteSettingsFormat(Discipline::kElectrical, Id);
}

}  // namespace Norvaskel
