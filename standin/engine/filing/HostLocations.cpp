#include "filing/HostLocations.h"

#include "HostConfig.h"
#include "PathRules.h"

namespace StandIn {

std::filesystem::path ResolveLocation(const HostConfig& config, int32_t selector, uint8_t userFlag,
                                      const std::string& relativePath) {
    const auto& folders = config.folders;
    const auto it = folders.find({selector, userFlag});
    if (it == folders.end() || it->second.empty()) return {};
    const std::filesystem::path relative(relativePath);
    if (!StaysInside(relative)) return {};
    std::error_code error;
    const std::filesystem::path root = std::filesystem::absolute(it->second, error);
    if (error) return {};
    return (root / relative).lexically_normal();
}

std::string LastComponent(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    if (!p.has_filename()) p = p.parent_path();
    return p.filename().string();
}

}  // namespace StandIn
