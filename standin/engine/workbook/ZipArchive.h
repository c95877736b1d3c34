#pragma once
// Zip containers held in memory, over libzip: a workbook file is a zip of
// XML parts. Reading is bounded so that a hostile file (a zip bomb, a
// forged size) costs at most the stated limits.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

// An archive whose entries are read one at a time, in pieces, so that a
// reader can refuse an entry before it holds the whole of it. Opening
// refuses two entries of one name: part names ignore letter case, and
// which of the two a reader took would be left open.
class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False, with `error` saying why, for bytes that are not a zip, too many
    // entries or two of one name. The bytes must outlive the reader.
    bool Open(std::string_view archive, std::string& error, const ZipLimits& limits = {});
    // The entries' names in archive order, folders left out.
    const std::vector<std::string>& Names() const { return m_names; }
    // The entry of that name (letter case ignored); -1 for none.
    int Find(std::string_view name) const;
    // Hands the entry to `piece` in pieces; false, with `error`, for a
    // damaged entry, one past the size limits, or when `piece` returns false
    // (its error given). Throws std::bad_alloc when libzip runs out of memory.
    bool Read(size_t entry, const std::function<bool(std::string_view, std::string&)>& piece, std::string& error);
    // The whole entry.
    bool Read(size_t entry, std::string& bytes, std::string& error);

private:
    struct Archive;
    std::unique_ptr<Archive> m_archive;
    std::vector<std::string> m_names;
    std::vector<uint64_t> m_index;                      // of each name in the archive
    std::unordered_map<std::string, size_t> m_entryOf;  // by name in lower case
    ZipLimits m_limits;
    size_t m_total = 0;  // bytes read of all entries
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
