#pragma once
// How a discipline's settings class is stored: one table of its format's
// fields, in the order Verify appends them, that loading, saving and
// completing all walk. A field names the member it stores (none for fields
// that only Verify makes) and its defaults for the metric and imperial unit
// profiles.
#include <cstdint>
#include <span>
#include <variant>

#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

using SettingsMember = std::variant<std::monostate, TXString*, bool*, int32_t*, double*>;
using SettingsMemberAccess = SettingsMember (*)(MEPSettings&);
using SettingsDefault = std::variant<const char*, bool, int32_t, double>;

template <auto Member>
SettingsMember BindSetting(MEPSettings& settings) {
    return &(settings.*Member);
}
template <auto Symbol, auto Part>
SettingsMember BindSymbol(MEPSettings& settings) {
    return &((settings.*Symbol).*Part);
}
template <auto Part>
SettingsMember BindPhaseLabel(MEPSettings& settings) {
    return &(settings.PhaseLabels.*Part);
}

enum class SettingsFieldRole : uint8_t {
    Plain,
    // Added only while the format lacks "Unit_Flow_Volume", so that the unit
    // choices of older formats are kept as a whole.
    UnitBlock,
    // Added with the member's current value rather than a fixed default.
    DefaultFromMember,
};

struct SettingsField {
    const char* name;
    SettingsDefault metric;
    SettingsDefault imperial;
    SettingsMemberAccess member;  // null: only Verify makes the field
    SettingsFieldRole role;
};

constexpr SettingsField SameField(const char* name, SettingsDefault value, SettingsMemberAccess member,
                                  SettingsFieldRole role = SettingsFieldRole::Plain) {
    return {name, value, value, member, role};
}
constexpr SettingsField ProfileField(const char* name, SettingsDefault metric, SettingsDefault imperial,
                                     SettingsMemberAccess member, SettingsFieldRole role = SettingsFieldRole::Plain) {
    return {name, metric, imperial, member, role};
}

// Advice texts of the "Norvaskel Error" alerts, one per failed step.
struct SettingsFormatAlerts {
    const char* create;
    const char* update;
    const char* verify;
    const char* reload;
};

struct SettingsFormatDescription {
    const char* formatName;
    std::span<const SettingsField> fields;
    SettingsFormatAlerts alerts;
    // Verify deletes the older versions' field "UnitType" when it adds the
    // unit block.
    bool dropsLegacyUnitType;
};

// The document object of the format's name, whatever kind it is; otherwise
// a new hidden format, recorded as new and, when a unit profile is saved,
// completed through the settings' own Verify. Null (after the create alert)
// when nothing could be made.
RVHandle GetOrCreateSettingsFormat(const SettingsFormatDescription& description, MEPSettings& settings);
// Each operation first gets the format as above and shows its own alert when
// that is no record format.
void LoadSettings(const SettingsFormatDescription& description, MEPSettings& settings);
void SaveSettings(const SettingsFormatDescription& description, MEPSettings& settings);
void VerifySettings(const SettingsFormatDescription& description, MEPSettings& settings, int32_t profile);

// The "Norvaskel Error" alert with the advice text, shown at most once per
// advice text within one command (one host undo event): settings objects are
// built for every object a command recalculates.
void ShowSettingsAlert(const TXString& advice);

}  // namespace Norvaskel
