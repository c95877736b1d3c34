#include "workbook/ZipArchive.h"

#include <zip.h>

#include <memory>

namespace StandIn {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

std::string ErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

}  // namespace

bool ReadZipArchive(std::string_view archive, std::vector<ZipEntry>& out, std::string& error, const ZipLimits& limits) {
    out.clear();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* rawSource = zip_source_buffer_create(archive.data(), archive.size(), 0, &zipError);
    if (!rawSource) {
        error = ErrorText(&zipError);
        return false;
    }
    zip_t* rawArchive = zip_open_from_source(rawSource, ZIP_RDONLY, &zipError);
    if (!rawArchive) {
        zip_source_free(rawSource);
        error = ErrorText(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    const std::unique_ptr<zip_t, ArchiveCloser> zip(rawArchive);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<size_t>(count) > limits.maxEntries) {
        error = "too many entries";
        return false;
    }
    size_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            error = "unreadable entry";
            return false;
        }
        const std::string name = stat.name;
        if (name.empty() || name.back() == '/') continue;
        const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(zip.get(), i, 0));
        if (!file) {
            error = "cannot open entry " + name;
            return false;
        }
        // The stated size may lie: read in pieces and stop at the limit.
        std::string bytes;
        char buffer[1 << 16];
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
            if (got < 0) {
                error = "corrupt entry " + name;
                return false;
            }
            if (got == 0) break;
            bytes.append(buffer, static_cast<size_t>(got));
            total += static_cast<size_t>(got);
            if (bytes.size() > limits.maxEntrySize || total > limits.maxTotalSize) {
                error = "entry too large: " + name;
                return false;
            }
        }
        out.push_back({name, std::move(bytes)});
    }
    return true;
}

bool WriteZipArchive(const std::vector<ZipEntry>& entries, std::string& out, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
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
        zip_source_t* data = zip_source_buffer(rawArchive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!data || zip_file_add(rawArchive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (data) zip_source_free(data);
            error = zip_strerror(rawArchive);
            zip_discard(rawArchive);
            return false;
        }
    }
    if (zip_close(rawArchive) != 0) {
        error = zip_strerror(rawArchive);
        zip_discard(rawArchive);
        return false;
    }
    if (zip_source_open(memory.get()) != 0) {
        error = "cannot read the written archive";
        return false;
    }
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
