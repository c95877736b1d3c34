#pragma once
// The settings of one family type beyond its record: what a piping type
// carries (fluid, data row, filling) and what an electrical type carries
// (circuit rules). Each type keeps them in its own settings format
// "FTSettings_<Piping|Ducting|Electrical>_<id>", as field defaults read and
// written by position; the format is made, with the defaults below, the
// first time it is read or saved.
#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "sdk/SDKTypes.h"
#include "settings/ElectricalFamilyTypeSettings.h"

namespace Norvaskel {

struct PipingFamilyTypeSettings {
    int32_t Id = -1;               // the family type's id
    int32_t FluidIndex = -1;       // a fluid of the piping fluids
    int32_t FluidDataIndex = -1;   // one of that fluid's data rows
    double DegreeOfFilling = 1.0;  // filled fraction of the pipe's cross-section

    bool IsValid() const { return Id != -1; }
    // False for an invalid id, a missing format or a value not taken.
    bool Save() const;
    void Delete() const;
};

// Ducting types carry nothing yet; their format has no fields.
struct DuctingFamilyTypeSettings {
    int32_t Id = -1;

    bool IsValid() const { return Id != -1; }
};

// The type's settings format, made with its fields and defaults when
// missing; whatever object holds the name otherwise. Null for a discipline
// other than 1 to 3, and when a new format's fields could not be added.
RVHandle GetFamilyTypeSettingsFormat(Discipline discipline, int32_t familyTypeId);

// Nothing for id -1; otherwise the settings get the id and the format's
// values (a field the format lacks keeps the member's default). Nothing
// either when the name is held by something other than a record format.
void ReadPipingFamilyTypeSettings(int32_t familyTypeId, PipingFamilyTypeSettings& settings);
void ReadDuctingFamilyTypeSettings(int32_t familyTypeId, DuctingFamilyTypeSettings& settings);
void ReadElectricalFamilyTypeSettings(int32_t familyTypeId, ElectricalFamilyTypeSettings& settings);

// Ensures the format; ducting types have nothing to write.
void SaveDuctingFamilyTypeSettings(const DuctingFamilyTypeSettings& settings);
void DeleteDuctingFamilyTypeSettings(const DuctingFamilyTypeSettings& settings);

}  // namespace Norvaskel
