#pragma once
// How a discipline's settings class is stored: one table of its format's
// fields (settings/FieldTable.h), in the order Verify appends them, that
// loading, saving and completing all walk, finding each field by its name.
#include <cstdint>
#include <span>

#include "sdk/SDKTypes.h"
#include "settings/FieldTable.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

// Advice texts of the "Norvaskel Error" alerts, one per failed step.
struct SettingsFormatAlerts {
    const char* create;
    const char* update;
    const char* verify;
    const char* reload;
};

struct SettingsFormatDescription {
    const char* formatName;
    std::span<const FieldRow<MEPSettings>> fields;
    SettingsFormatAlerts alerts;
    // Verify deletes the older versions' field "UnitType" when it adds the
    // unit block.
    bool dropsLegacyUnitType;
};

// The document's format of that name; otherwise a new hidden format,
// recorded as new and, when a unit profile is saved, completed through the
// settings' own Verify. Null (after the create alert) when nothing could be
// made; null without an alert when an object of another kind holds the name.
RVHandle GetOrCreateSettingsFormat(const SettingsFormatDescription& description, MEPSettings& settings);
// Each operation first gets the format as above and shows its own alert when
// that is no record format.
void LoadSettings(const SettingsFormatDescription& description, MEPSettings& settings);
// Save answers whether the format was there and took every value.
bool SaveSettings(const SettingsFormatDescription& description, MEPSettings& settings);
void VerifySettings(const SettingsFormatDescription& description, MEPSettings& settings, int32_t profile);

// The "Norvaskel Error" alert with the advice text, shown at most once per
// advice text within one command (one host undo event): settings objects are
// built for every object a command recalculates.
void ShowSettingsAlert(const TXString& advice);

}  // namespace Norvaskel
