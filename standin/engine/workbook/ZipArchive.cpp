/*
 * Reads and writes zip archives held wholly in memory through libzip. Open indexes an archive's
 * file entries once, folding names to lower case to refuse two entries that differ only in case.
 * Read then streams one entry at a time through a fixed buffer, counting bytes against per-entry
 * and running-total limits. ReadZipArchive chains Open and Read over every entry. WriteZipArchive
 * builds a new archive into a growable in-memory source and copies the finished bytes out.
 */
#include "workbook/ZipArchive.h"

#include <zip.h>

#include <cctype>
#include <memory>
#include <new>

namespace StandIn {
namespace {

// Discard rather than close: the reader never changes the archive, so nothing should be written
// back on teardown.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Copies libzip's message before zip_error_fini releases the storage it points into.
std::string ErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

}  // namespace

// Keeps the libzip type out of the header; the handle closes itself when the reader is reset or
// destroyed.
struct ZipReader::Archive {
    std::unique_ptr<zip_t, ArchiveCloser> zip;
};

ZipReader::ZipReader() = default;
ZipReader::~ZipReader() = default;

namespace {

// Lowers each byte on its own, so "XL/Workbook.xml" and "xl/workbook.xml" both give
// "xl/workbook.xml".
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// libzip's reason; running out of memory is not the file's fault.
std::string Refusal(zip_error_t* error) {
    if (zip_error_code_zip(error) == ZIP_ER_MEMORY) {
        zip_error_fini(error);
        throw std::bad_alloc();
    }
    return ErrorText(error);
}

}  // namespace

bool ZipReader::Open(std::string_view archive, std::string& error, const ZipLimits& limits) {
    // Clears everything first, so a failed Open leaves no archive from an earlier call that Read
    // could still reach.
    m_archive.reset();
    m_names.clear();
    m_index.clear();
    m_entryOf.clear();
    m_limits = limits;
    m_total = 0;
    zip_error_t zipError;
    zip_error_init(&zipError);
    // A free flag of 0 means libzip never frees the caller's bytes, which is why they must outlive
    // the reader.
    zip_source_t* rawSource = zip_source_buffer_create(archive.data(), archive.size(), 0, &zipError);
    if (!rawSource) {
        error = Refusal(&zipError);
        return false;
    }
    zip_t* rawArchive = zip_open_from_source(rawSource, ZIP_RDONLY, &zipError);
    if (!rawArchive) {
        // When opening fails the source still belongs to the caller, so it is freed here.
        zip_source_free(rawSource);
        error = Refusal(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    // Wrapping the archive at once lets every early return below close it.
    auto opened = std::make_unique<Archive>();
    opened->zip.reset(rawArchive);

    const zip_int64_t count = zip_get_num_entries(rawArchive, 0);
    // A negative count is libzip's own failure and is refused with the same message.
    if (count < 0 || static_cast<size_t>(count) > limits.maxEntries) {
        error = "too many entries";
        return false;
    }
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(rawArchive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            error = "unreadable entry";
            return false;
        }
        std::string name = stat.name;
        // Names ending in "/" are folders and carry no part, so they get no index.
        if (name.empty() || name.back() == '/') continue;
        // The folded name maps to the entry's position in m_names. On a clash both spellings are
        // reported, for example "xl/A.xml" and "xl/a.xml"; an exact repeat names just one.
        const auto [other, added] = m_entryOf.emplace(Folded(name), m_names.size());
        if (!added) {
            const std::string& first = m_names[other->second];
            error = "the archive holds two entries named \"" + first + "\"";
            if (first != name) error += " and \"" + name + "\", which name one part";
            m_entryOf.clear();
            m_names.clear();
            m_index.clear();
            return false;
        }
        m_names.push_back(std::move(name));
        // The libzip index drifts from the position once folders are skipped: for entries "xl/"
        // and "xl/a.xml", m_names[0] is "xl/a.xml" and m_index[0] is 1.
        m_index.push_back(i);
    }
    // Set only on success, so Read refuses every entry after a failed Open.
    m_archive = std::move(opened);
    return true;
}

int ZipReader::Find(std::string_view name) const {
    const auto found = m_entryOf.find(Folded(name));
    return found == m_entryOf.end() ? -1 : static_cast<int>(found->second);
}

bool ZipReader::Read(size_t entry, const std::function<bool(std::string_view, std::string&)>& piece,
                     std::string& error) {
    if (!m_archive || entry >= m_names.size()) {
        error = "no such entry";
        return false;
    }
    const std::string& name = m_names[entry];
    const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(m_archive->zip.get(), m_index[entry], 0));
    if (!file) {
        zip_error_t* zipError = zip_get_error(m_archive->zip.get());
        // Only a memory failure is rethrown; any other failure to open is reported as the entry's
        // fault.
        if (zip_error_code_zip(zipError) == ZIP_ER_MEMORY) throw std::bad_alloc();
        error = "cannot open entry " + name;
        return false;
    }
    // The stated size may lie: read in pieces and stop at the limit.
    size_t size = 0;
    // A fixed 64 KiB buffer bounds memory per call whatever size the entry claims.
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (zip_error_code_zip(zip_file_get_error(file.get())) == ZIP_ER_MEMORY) throw std::bad_alloc();
            error = "corrupt entry " + name;
            return false;
        }
        if (got == 0) return true;
        size += static_cast<size_t>(got);
        // m_total is reset only by Open, so reading an entry twice counts its bytes twice against
        // maxTotalSize.
        m_total += static_cast<size_t>(got);
        // Checked before the piece is handed on, so the 64 KiB that crosses a limit never reaches
        // the caller.
        if (size > m_limits.maxEntrySize || m_total > m_limits.maxTotalSize) {
            error = "entry too large: " + name;
            return false;
        }
        // A false from the piece stops reading at once, with the error the piece wrote.
        if (!piece(std::string_view(buffer, static_cast<size_t>(got)), error)) return false;
    }
}

bool ZipReader::Read(size_t entry, std::string& bytes, std::string& error) {
    // On failure `bytes` keeps whatever came before the failing piece.
    bytes.clear();
    return Read(
        entry,
        [&bytes](std::string_view piece, std::string&) {
            bytes += piece;
            return true;
        },
        error);
}

bool ReadZipArchive(std::string_view archive, std::vector<ZipEntry>& out, std::string& error, const ZipLimits& limits) {
    out.clear();
    ZipReader reader;
    if (!reader.Open(archive, error, limits)) return false;
    // Entries are gathered apart from `out`, so `out` stays empty unless every entry reads.
    std::vector<ZipEntry> entries;
    for (size_t i = 0; i < reader.Names().size(); ++i) {
        ZipEntry entry{reader.Names()[i], {}};
        if (!reader.Read(i, entry.bytes, error)) return false;
        entries.push_back(std::move(entry));
    }
    out = std::move(entries);
    return true;
}

bool WriteZipArchive(const std::vector<ZipEntry>& entries, std::string& out, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // An empty buffer source that grows as the archive is written into it.
    std::unique_ptr<zip_source_t, SourceFreer> memory(zip_source_buffer_create(nullptr, 0, 0, &zipError));
    if (!memory) {
        error = ErrorText(&zipError);
        return false;
    }
    // The archive takes the source over on close; keep it to read the bytes.
    zip_source_keep(memory.get());
    zip_t* rawArchive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &zipError);
    if (!rawArchive) {
        zip_source_free(memory.get());  // undoes the keep
        error = ErrorText(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    for (const ZipEntry& entry : entries) {
        // A free flag of 0 means the entry's bytes are not copied here; they must stay alive until
        // zip_close, which reads them.
        zip_source_t* data = zip_source_buffer(rawArchive, entry.bytes.data(), entry.bytes.size(), 0);
        // With ZIP_FL_OVERWRITE a later entry of an existing name replaces the earlier one rather
        // than failing.
        if (!data || zip_file_add(rawArchive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (data) zip_source_free(data);
            // On failure zip_file_add leaves the data source with the caller, which is why it is
            // freed just above.
            error = zip_strerror(rawArchive);
            zip_discard(rawArchive);
            return false;
        }
    }
    // zip_close compresses and writes every entry into `memory`; before this the source holds
    // nothing.
    if (zip_close(rawArchive) != 0) {
        error = zip_strerror(rawArchive);
        zip_discard(rawArchive);
        return false;
    }
    if (zip_source_open(memory.get()) != 0) {
        error = "cannot read the written archive";
        return false;
    }
    // The source's length is found by seeking to its end, then reading resumes from the start.
    zip_source_seek(memory.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(memory.get());
    zip_source_seek(memory.get(), 0, SEEK_SET);
    out.assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    const zip_int64_t got = size > 0 ? zip_source_read(memory.get(), out.data(), out.size()) : 0;
    zip_source_close(memory.get());
    if (got != size) {
        error = "short read of the written archive";
        return false;
    }
    return true;
}

}  // namespace StandIn
