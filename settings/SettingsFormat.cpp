#include "settings/SettingsFormat.h"

#include <cassert>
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

constexpr int32_t kImperialProfile = 1;
constexpr const char* kUnitBlockKey = "Unit_Flow_Volume";
constexpr const char* kLegacyUnitType = "UnitType";

// The member the field stores, if any.
SettingsMember MemberOf(const SettingsField& field, MEPSettings& settings) {
    return field.member ? field.member(settings) : SettingsMember{};
}

// The value Verify gives a new field: the profile's default, or for a field
// that takes it from its member, the member's current number or flag.
SettingsDefault DefaultOf(const SettingsField& field, MEPSettings& settings, int32_t profile) {
    if (field.role == SettingsFieldRole::DefaultFromMember) {
        const SettingsMember member = MemberOf(field, settings);
        if (auto* flag = std::get_if<bool*>(&member)) return **flag;
        if (auto* integer = std::get_if<int32_t*>(&member)) return **integer;
        if (auto* real = std::get_if<double*>(&member)) return **real;
    }
    return profile == kImperialProfile ? field.imperial : field.metric;
}

void AddField(const RVRecordFormatObj& format, const char* name, const SettingsMember& member,
              const SettingsDefault& value) {
    // A table whose default kind disagrees with its member is a programming error.
    assert(std::holds_alternative<std::monostate>(member) || member.index() == value.index() + 1);
    (void)member;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                format.AddBoolField(name, v);
            else if constexpr (std::is_same_v<T, int32_t>)
                format.AddIntField(name, v);
            else if constexpr (std::is_same_v<T, double>)
                format.AddRealField(name, v);
            else
                format.AddTextField(name, TXString(v));
        },
        value);
}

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
        ShowSettingsAlert(description.alerts.create);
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
    for (const SettingsField& field : description.fields) {
        const SettingsMember member = MemberOf(field, settings);
        const int32_t index = format.GetFieldIndex(field.name);
        // A field the format lacks (Verify adds it) reads as empty, false or 0.
        const bool present = index >= 0;
        if (auto* text = std::get_if<TXString*>(&member))
            **text = present ? format.GetFieldText(index) : TXString();
        else if (auto* flag = std::get_if<bool*>(&member))
            **flag = present && format.GetFieldBool(index);
        else if (auto* integer = std::get_if<int32_t*>(&member))
            **integer = present ? format.GetFieldInt(index) : 0;
        else if (auto* real = std::get_if<double*>(&member))
            **real = present ? format.GetFieldReal(index) : 0.0;
    }
    SetSymbolKinds(settings);
}

void SaveSettings(const SettingsFormatDescription& description, MEPSettings& settings) {
    const RVRecordFormatObj format = FormatForStep(description, settings, description.alerts.update);
    if (!format) return;
    UndoScope().RecordBeforeModify(format.GetHandle());
    for (const SettingsField& field : description.fields) {
        const SettingsMember member = MemberOf(field, settings);
        const int32_t index = format.GetFieldIndex(field.name);
        if (index < 0) continue;  // Save never adds a field
        if (auto* text = std::get_if<TXString*>(&member))
            format.SetFieldText(index, **text);
        else if (auto* flag = std::get_if<bool*>(&member))
            format.SetFieldBool(index, **flag);
        else if (auto* integer = std::get_if<int32_t*>(&member))
            format.SetFieldInt(index, **integer);
        else if (auto* real = std::get_if<double*>(&member))
            format.SetFieldReal(index, **real);
    }
}

void VerifySettings(const SettingsFormatDescription& description, MEPSettings& settings, int32_t profile) {
    const RVRecordFormatObj format = FormatForStep(description, settings, description.alerts.verify);
    if (!format) return;
    UndoScope().RecordBeforeModify(format.GetHandle());
    const bool addUnitBlock = format.GetFieldIndex(kUnitBlockKey) < 0;
    if (addUnitBlock && description.dropsLegacyUnitType) {
        const int32_t legacy = format.GetFieldIndex(kLegacyUnitType);
        if (legacy >= 0) format.DeleteField(legacy);
    }
    for (const SettingsField& field : description.fields) {
        if (field.role == SettingsFieldRole::UnitBlock && !addUnitBlock) continue;
        if (format.GetFieldIndex(field.name) >= 0) continue;
        AddField(format, field.name, MemberOf(field, settings), DefaultOf(field, settings, profile));
    }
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
