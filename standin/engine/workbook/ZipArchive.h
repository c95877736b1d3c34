#pragma once
// Zip containers held in memory, over libzip: a workbook file is a zip of
// XML parts. Reading is bounded so that a hostile file (a zip bomb, a
// forged size) costs at most the stated limits.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace StandIn {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

struct ZipLimits {
    size_t maxEntries = 4096;
    size_t maxEntrySize = 64u << 20;   // uncompressed bytes of one entry
    size_t maxTotalSize = 256u << 20;  // uncompressed bytes of all entries
};

// Every entry of the archive in archive order (folders left out); false,
// with `error` saying why, for an archive that is not a zip, breaks a limit,
// or fails its checksums.
bool ReadZipArchive(std::string_view archive, std::vector<ZipEntry>& out, std::string& error,
                    const ZipLimits& limits = {});
// The archive holding the entries in their order, compressed; false with
// `error` when libzip refuses.
bool WriteZipArchive(const std::vector<ZipEntry>& entries, std::string& out, std::string& error);

}  // namespace StandIn
