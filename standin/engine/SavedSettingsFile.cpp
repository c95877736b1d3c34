#include "SavedSettingsFile.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "filing/AtomicFile.h"

namespace StandIn {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kFileKind = "Rerurevidez stand-in saved settings";
constexpr int kFileVersion = 1;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(4) << 20;
constexpr size_t kMaxSettings = 65536;
constexpr size_t kMaxTextBytes = size_t(64) << 10;

void Check(bool condition, const std::string& what) {
    if (!condition) throw std::invalid_argument(what);
}

// The member `name` of an entry as a text within the bounds.
std::string Text(const json& entry, const char* name, size_t index) {
    const std::string where = "setting " + std::to_string(index + 1);
    const auto found = entry.find(name);
    Check(found != entry.end() && found->is_string(), where + " has no text \"" + name + "\"");
    const auto& text = found->get_ref<const std::string&>();
    Check(text.size() <= kMaxTextBytes,
          where + ": \"" + name + "\" is longer than " + std::to_string(kMaxTextBytes) + " bytes");
    Check(text.find('\0') == std::string::npos, where + ": \"" + name + "\" holds a NUL character");
    return text;
}

SavedSettingsStore::Values FromJson(const json& file) {
    Check(file.is_object() && file.size() == 3 && file.contains("kind") && file.contains("version") &&
              file.contains("settings"),
          "not a saved settings file (it must hold exactly \"kind\", \"version\" and \"settings\")");
    Check(file["kind"] == kFileKind, "not a saved settings file (kind)");
    Check(file["version"] == kFileVersion, "version " + file["version"].dump() + " is not one this host reads");
    const json& settings = file["settings"];
    Check(settings.is_array(), "\"settings\" is no list");
    Check(settings.size() <= kMaxSettings, "more than " + std::to_string(kMaxSettings) + " settings");
    SavedSettingsStore::Values values;
    for (size_t i = 0; i < settings.size(); ++i) {
        const json& entry = settings[i];
        Check(entry.is_object() && entry.size() == 3,
              "setting " + std::to_string(i + 1) + " must hold exactly \"category\", \"key\" and \"value\"");
        std::pair<std::string, std::string> where{Text(entry, "category", i), Text(entry, "key", i)};
        if (values.contains(where))
            throw std::invalid_argument(fmt::format("setting \"{}\" \"{}\" is given twice", where.first, where.second));
        values.emplace(std::move(where), TXString(Text(entry, "value", i)));
    }
    return values;
}

}  // namespace

std::filesystem::path UserSavedSettingsFile() {
    std::filesystem::path folder;
    // A relative folder would depend on where the host was started: the
    // convention is to ignore it.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && std::filesystem::path(config).is_absolute())
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute())
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "rvhost" / "saved-settings.json";
}

bool LoadSavedSettings(const std::filesystem::path& file, SavedSettingsStore& store, std::string& error) {
    const std::string name = "\"" + file.string() + "\"";
    std::error_code code;
    const auto status = std::filesystem::status(file, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        store.Clear();
        return true;
    }
    if (code || !std::filesystem::is_regular_file(status)) {
        error = "Cannot read saved settings " + name + ": " + (code ? code.message() : "not a file");
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (!code && in && size <= kMaxFileBytes) {
        // One byte more than the size, so that a file that grew since shows.
        text.resize(static_cast<size_t>(size) + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
    }
    if (code || !in.is_open() || in.bad()) {
        error = "Cannot read saved settings " + name + (code ? ": " + code.message() : std::string());
        return false;
    }
    try {
        Check(size <= kMaxFileBytes, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
        Check(text.size() == size, "the file changed while it was read");
        const json parsed = json::parse(text, nullptr, false);
        Check(!parsed.is_discarded(), "the file is damaged or incomplete (not readable as JSON)");
        store.Replace(FromJson(parsed));
    } catch (const std::exception& e) {
        error = "Cannot read saved settings " + name + ": " + e.what();
        return false;
    }
    return true;
}

bool SaveSavedSettings(const std::filesystem::path& file, const SavedSettingsStore& store, std::string& error) {
    json settings = json::array();
    for (const auto& [where, value] : store.All())
        settings.push_back({{"category", where.first}, {"key", where.second}, {"value", value.str()}});
    const json out = {{"kind", kFileKind}, {"version", kFileVersion}, {"settings", std::move(settings)}};
    std::string text;
    try {
        // Text that is not UTF-8 is written with replacement characters
        // rather than losing every other setting.
        text = out.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
    } catch (const std::exception& e) {
        error = "Cannot write saved settings \"" + file.string() + "\": " + e.what();
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    if (code) {
        error = "Cannot make the folder \"" + file.parent_path().string() + "\": " + code.message();
        return false;
    }
    return AtomicFile::Replace(file, text, error);
}

}  // namespace StandIn
