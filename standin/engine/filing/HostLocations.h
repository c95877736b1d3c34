#pragma once
// Host file locations: a folder selector and a user flag choose a configured
// directory, and a relative path is resolved inside it.
#include <cstdint>
#include <filesystem>
#include <string>

namespace StandIn {

class Engine;

// The path a location names, made absolute and lexically normal; empty when
// the location is not configured or the relative path could leave it.
std::filesystem::path ResolveLocation(const Engine& engine, int32_t selector, uint8_t userFlag,
                                      const std::string& relativePath);

// The last named component of a path, ignoring a trailing separator.
std::string LastComponent(const std::filesystem::path& path);

}  // namespace StandIn
