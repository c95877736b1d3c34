// The host's saved settings file read from any bytes: it is either read or
// refused with a reason. The settings read are written again through the
// checks the module's writes pass, saved, and must read back the same, in a
// file of the size the store reckons.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "SavedSettingsFile.h"
#include "TempFolder.h"

namespace {

const TempFolder& Folder() {
    static const TempFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = Folder().path() / "saved-settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    StandIn::SavedSettingsStore read;
    read.Write("Before", "Reading", "kept when the file is refused");
    const StandIn::SavedSettingsStore::Values before = read.All();
    std::string error;
    if (!StandIn::LoadSavedSettings(file, read, error)) {
        if (error.empty() || read.All() != before) std::abort();
        return 0;
    }
    StandIn::SavedSettingsStore written;
    for (const auto& [where, value] : read.All())
        if (!StandIn::StoreSavedSetting(written, where.first, where.second, value, error) &&
            error.find("larger than") == std::string::npos)
            std::abort();
    if (!StandIn::SaveSavedSettings(file, written, error)) std::abort();
    if (std::filesystem::file_size(file) != StandIn::SavedSettingsFileBytes(written)) std::abort();
    StandIn::SavedSettingsStore again;
    if (!StandIn::LoadSavedSettings(file, again, error) || again.All() != written.All()) std::abort();
    return 0;
}
