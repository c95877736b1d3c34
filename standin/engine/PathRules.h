#pragma once
// The one rule for paths that callers hand the host relative to a folder.
#include <filesystem>

namespace StandIn {

// False for an absolute path and for one with a ".." component: such a path
// could leave the folder it is resolved in.
inline bool StaysInside(const std::filesystem::path& relative) {
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace StandIn
