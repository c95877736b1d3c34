#pragma once
// The host's saved settings kept between runs, in "saved-settings.json" of
// the folder "rvhost" under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
//
// The file is outside input: anyone may have edited or truncated it. It is
// read whole, up to 4 MiB, as a JSON object of exactly "kind" ("Rerurevidez
// stand-in saved settings"), "version" (1) and "settings", a list of at most
// 65536 entries of exactly a "category", a "key" and a "value", each a text
// of at most 64 KiB without NUL characters. A (category, key) given twice is
// refused, as is anything else the format does not name: a refused file
// leaves the settings as they were, and the error names the file and why.
// The file is written whole or not at all (written aside, synced, renamed
// over the old one).
#include <filesystem>
#include <string>

#include "SavedSettingsStore.h"

namespace StandIn {

// The file under $XDG_CONFIG_HOME when it is an absolute path, else under
// $HOME/.config; empty when neither is known.
std::filesystem::path UserSavedSettingsFile();

// Replaces `store`'s settings by the file's. A missing file holds no
// settings. False, `store` unchanged and `error` set, when the file cannot be
// read or is refused.
[[nodiscard]] bool LoadSavedSettings(const std::filesystem::path& file, SavedSettingsStore& store, std::string& error);
// Writes every setting to the file, making its folder; on failure the file
// keeps what it held and `error` says why.
[[nodiscard]] bool SaveSavedSettings(const std::filesystem::path& file, const SavedSettingsStore& store,
                                     std::string& error);

}  // namespace StandIn
