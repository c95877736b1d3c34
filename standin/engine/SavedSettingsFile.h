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
// A setting the file could not hold is refused when it is written, so that
// what the host saves it reads back. The file is written whole or not at all
// (written aside, synced, renamed over the old one); a refused file is kept
// aside under a name of its own.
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
// The size of the file SaveSavedSettings writes for `store`.
size_t SavedSettingsFileBytes(const SavedSettingsStore& store);

// Writes the setting to `store` when the file can hold it beside the other
// settings. False, `store` unchanged and `error` naming the setting and why,
// when a text is too long, holds NUL or is not UTF-8, when it would be one
// setting too many, or would make the file too large to be read.
[[nodiscard]] bool StoreSavedSetting(SavedSettingsStore& store, const TXString& category, const TXString& key,
                                     const TXString& value, std::string& error);

// Moves a refused file aside, for the user to look at, to "<file>.damaged",
// or to the first of "<file>.damaged-2", "-3", ... that is free: an earlier
// copy is never replaced. `kept` is its new name; false with `error` set
// when it cannot be moved.
[[nodiscard]] bool KeepDamagedSavedSettings(const std::filesystem::path& file, std::filesystem::path& kept,
                                            std::string& error);

}  // namespace StandIn
