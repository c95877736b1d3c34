#include "settings/SettingsFormat.h"

#include <string>
#include <unordered_map>

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

constexpr const char* kLegacyUnitType = "UnitType";

void SetSymbolKinds(MEPSettings& settings) {
    settings.Symbol_Rise.Kind = MEPSettingsSymbol::kRise;
    settings.Symbol_Down.Kind = MEPSettingsSymbol::kDown;
    settings.Symbol_TeeUp.Kind = MEPSettingsSymbol::kTeeUp;
    settings.Symbol_TeeDown.Kind = MEPSettingsSymbol::kTeeDown;
    settings.Symbol_EllUp.Kind = MEPSettingsSymbol::kElbowUp;
    settings.Symbol_EllDown.Kind = MEPSettingsSymbol::kElbowDown;
}

// The settings format as a record format; null after the step's alert when
// the name is held by something else or nothing could be made.
RVRecordFormatObj FormatForStep(const SettingsFormatDescription& description, MEPSettings& settings,
                                const char* alert) {
    const RVRecordFormatObj format(GetOrCreateSettingsFormat(description, settings));
    if (!format) ShowSettingsAlert(alert);
    return format;
}

}  // namespace

RVHandle GetOrCreateSettingsFormat(const SettingsFormatDescription& description, MEPSettings& settings) {
    uint8_t created = 0;
    const RVHandle format = GetOrCreateEmptyRecordFormat(created, description.formatName, false);
    if (!format) {
        // A name another kind holds is no failure to make: the step that
        // wanted the format alerts.
        if (!gSDK->FindObjectByName(description.formatName)) ShowSettingsAlert(description.alerts.create);
        return nullptr;
    }
    int32_t profile = 0;
    // Without a saved profile the new format stays empty until the document's
    // settings are verified after the user has chosen one.
    if (created && ReadDefaultProfile(profile)) settings.Verify(profile);
    return format;
}

void LoadSettings(const SettingsFormatDescription& description, MEPSettings& settings) {
    const RVRecordFormatObj format = FormatForStep(description, settings, description.alerts.reload);
    if (!format) return;
    ReadFields(format, description.fields, FieldLookup::ByName, settings);
    SetSymbolKinds(settings);
}

bool SaveSettings(const SettingsFormatDescription& description, MEPSettings& settings) {
    const RVRecordFormatObj format = FormatForStep(description, settings, description.alerts.update);
    if (!format) return false;
    UndoScope().RecordBeforeModify(format.GetHandle());
    return WriteFields(format, description.fields, FieldLookup::ByName, settings);
}

void VerifySettings(const SettingsFormatDescription& description, MEPSettings& settings, int32_t profile) {
    const RVRecordFormatObj format = FormatForStep(description, settings, description.alerts.verify);
    if (!format) return;
    UndoScope().RecordBeforeModify(format.GetHandle());
    if (description.dropsLegacyUnitType && LacksUnitBlock<MEPSettings>(format, description.fields)) {
        RVRecordFormatObj writable = format;
        const int32_t legacy = format.GetFieldIndex(kLegacyUnitType);
        // A legacy field that stays is only never read again.
        if (legacy >= 0) RVFC::IgnoreWriteFailure(writable.DeleteField(legacy));
    }
    if (!AddMissingFields(format, description.fields, settings, profile)) ShowSettingsAlert(description.alerts.verify);
}

void ShowSettingsAlert(const TXString& advice) {
    HostSDK* sdk = gSDK;
    // The undo event each advice text was last shown in.
    static std::unordered_map<std::string, uint32_t> shownIn;
    const uint32_t command = sdk->GetUndoEventSerial();
    const auto [entry, first] = shownIn.try_emplace(advice.str(), command);
    if (!first && entry->second == command) return;
    entry->second = command;
    sdk->ShowErrorAlert("Norvaskel Error", advice);
}

}  // namespace Norvaskel
