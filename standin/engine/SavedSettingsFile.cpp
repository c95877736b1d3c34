#include "SavedSettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "BoundedJson.h"
#include "Utf8.h"
#include "filing/AtomicFile.h"

namespace StandIn {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kFileKind = "Rerurevidez stand-in saved settings";
constexpr int kFileVersion = 1;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(4) << 20;
constexpr size_t kMaxSettings = 65536;
constexpr size_t kMaxTextBytes = size_t(64) << 10;
// Copies of refused files kept beside the file before the host stops making
// more: the user is asked to clear them.
constexpr int kMaxDamagedCopies = 1000;

// The file as SaveSavedSettings writes it: the settings one a line between
// a fixed head and tail, each line led by a comma but the first.
constexpr std::string_view kFileTail = "\n ]\n}\n";

void Check(bool condition, const std::string& what) {
    if (!condition) throw std::invalid_argument(what);
}

// Why the file cannot hold the text as one of a setting's three; empty when
// it can.
std::string TextFault(const std::string& text) {
    if (text.size() > kMaxTextBytes) return "is longer than " + std::to_string(kMaxTextBytes) + " bytes";
    if (text.find('\0') != std::string::npos) return "holds a NUL character";
    if (!IsValidUtf8(text)) return "is not UTF-8 text";
    return {};
}

// The member `name` of an entry as a text within the bounds.
std::string Text(const json& entry, const char* name, size_t index) {
    const std::string where = "setting " + std::to_string(index + 1);
    const auto found = entry.find(name);
    Check(found != entry.end() && found->is_string(), where + " has no text \"" + name + "\"");
    const auto& text = found->get_ref<const std::string&>();
    const std::string fault = TextFault(text);
    Check(fault.empty(), where + ": \"" + name + "\" " + fault);
    return text;
}

// A JSON text. Text that is not UTF-8 comes only from an unchecked write,
// which a test makes: it is written with replacement characters rather than
// losing every other setting.
std::string JsonText(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string SettingLine(const std::string& category, const std::string& key, const std::string& value) {
    return "\n  {\"category\": " + JsonText(category) + ", \"key\": " + JsonText(key) +
           ", \"value\": " + JsonText(value) + "}";
}

const std::string& FileHead() {
    static const std::string head = "{\n \"kind\": " + JsonText(kFileKind) +
                                    ",\n \"version\": " + std::to_string(kFileVersion) + ",\n \"settings\": [";
    return head;
}

// A text of a message about a setting: cut short where it is long, and with
// what a message cannot show (controls, bytes that are no UTF-8) as "?".
std::string Shown(const std::string& text) {
    constexpr size_t kShown = 60;
    std::string shown = "\"";
    size_t at = 0;
    while (at < text.size() && at < kShown) {
        const size_t from = at;
        const int32_t c = NextCodePoint(text, at);
        if (c < 0x20 || c == 0x7F)
            shown += '?';
        else
            shown.append(text, from, at - from);
    }
    return shown + (at < text.size() ? "...\"" : "\"");
}

// Renames without replacing: false, with errno EEXIST, when `to` is taken.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a new link fails as well on a taken
    // name.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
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
        std::string detail;
        const json parsed = ParseBoundedJson(text, detail);
        Check(!parsed.is_discarded(), "the file is damaged or incomplete (" + detail + ")");
        store.Replace(FromJson(parsed));
    } catch (const std::exception& e) {
        error = "Cannot read saved settings " + name + ": " + e.what();
        return false;
    }
    return true;
}

bool SaveSavedSettings(const std::filesystem::path& file, const SavedSettingsStore& store, std::string& error) {
    std::string text = FileHead();
    text.reserve(SavedSettingsFileBytes(store));
    for (const auto& [where, value] : store.All()) {
        if (text.size() > FileHead().size()) text += ',';
        text += SettingLine(where.first, where.second, value.str());
    }
    text += kFileTail;
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    if (code) {
        error = "Cannot make the folder \"" + file.parent_path().string() + "\": " + code.message();
        return false;
    }
    return AtomicFile::Replace(file, text, error);
}

size_t SavedSettingBytes(const std::string& category, const std::string& key, const std::string& value) {
    return SettingLine(category, key, value).size() + 1;  // with its comma
}

size_t SavedSettingsFileBytes(const SavedSettingsStore& store) {
    // Every line but the first is counted with its comma.
    return FileHead().size() + store.Bytes() - (store.Size() > 0 ? 1 : 0) + kFileTail.size();
}

bool StoreSavedSetting(SavedSettingsStore& store, const TXString& category, const TXString& key, const TXString& value,
                       std::string& error) {
    std::string fault;
    for (const auto& [name, text] : {std::pair{"category", &category}, {"key", &key}, {"value", &value}}) {
        fault = TextFault(text->str());
        if (!fault.empty()) {
            fault.insert(0, std::string("its ") + name + " ");
            break;
        }
    }
    TXString old;
    const bool replaces = store.Read(category, key, old);
    if (fault.empty() && !replaces && store.Size() >= kMaxSettings)
        fault = "the host keeps at most " + std::to_string(kMaxSettings) + " settings";
    if (fault.empty()) {
        // The file with this setting in place of the one it replaces; a
        // first setting has no comma.
        const size_t bytes = SavedSettingsFileBytes(store) -
                             (replaces ? SavedSettingBytes(category.str(), key.str(), old.str()) : 0) +
                             SavedSettingBytes(category.str(), key.str(), value.str()) - (store.Size() == 0 ? 1 : 0);
        if (bytes > kMaxFileBytes)
            fault = "the saved settings would be larger than " + std::to_string(kMaxFileBytes) + " bytes";
    }
    if (!fault.empty()) {
        error = "The setting " + Shown(key.str()) + " of " + Shown(category.str()) + " cannot be saved: " + fault;
        return false;
    }
    store.Write(category, key, value);
    return true;
}

bool KeepDamagedSavedSettings(const std::filesystem::path& file, std::filesystem::path& kept, std::string& error) {
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        kept = file.string() + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : std::string());
        if (RenameNoReplace(file, kept)) return true;
        if (errno != EEXIST) {
            error = "cannot move the damaged saved settings aside to " + kept.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    error = "cannot move the damaged saved settings aside: " + std::to_string(kMaxDamagedCopies) +
            " earlier copies are kept beside " + file.string() + "; remove those no longer needed";
    return false;
}

}  // namespace StandIn
