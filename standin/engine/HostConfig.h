#pragma once
// Where the host finds its files: its own resources, the modules' resource
// folders and the directories of its file locations.
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

namespace StandIn {

struct HostConfig {
    std::filesystem::path hostResources;    // holds the host's "Rerurevidez/" folder
    std::filesystem::path moduleResources;  // holds the modules' folders ("Norvaskel/")
    // Directories of the host's file locations by (folder selector, user
    // flag); a location not listed cannot be resolved. By default only
    // selector 13 with user flag 1, the folder holding the modules'
    // resource folders, is set.
    std::map<std::pair<int32_t, uint8_t>, std::filesystem::path> folders;
};

}  // namespace StandIn
