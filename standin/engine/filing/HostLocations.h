#pragma once
// Host file locations: a folder selector and a user flag choose a configured
// directory, and a relative path is resolved inside it.
//
// The directories are HostConfig::folders, which tests point at temporary
// folders. Relative paths that are absolute or hold "..", and full paths with
// "..", are refused. A folder's full path ends with "/". FolderInterface,
// FileInterface and RawFileInterface work over these real directories; each
// query makes a new object that the registry deletes at its last release
// (ComponentRegistry::AddHostFactory).
#include <cstdint>
#include <filesystem>
#include <string>

namespace StandIn {

struct HostConfig;

// The path a location names, made absolute and lexically normal; empty when
// the location is not configured or the relative path could leave it.
std::filesystem::path ResolveLocation(const HostConfig& config, int32_t selector, uint8_t userFlag,
                                      const std::string& relativePath);

// The last named component of a path, ignoring a trailing separator.
std::string LastComponent(const std::filesystem::path& path);

}  // namespace StandIn
