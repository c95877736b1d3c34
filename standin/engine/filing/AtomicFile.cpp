/*
 * Replaces a target file by writing into a uniquely named file in the same folder, then syncing
 * it, renaming it over the target and syncing the folder. Open must come first. Write collects
 * bytes in m_buffer and writes them out once the buffer reaches kBufferSize. Commit finishes the
 * write, while Discard, which the destructor also runs, closes and unlinks the aside file. Every
 * failure goes through Fail, which records a message and sets m_failed so later Writes refuse.
 */
#include "filing/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace StandIn {
namespace {

// Short whatever the target's name: the name beside it must stay legal.
constexpr const char* kAsidePattern = ".rvw-XXXXXX";
// 65536 bytes, the buffer size at which Write writes out what it has collected.
constexpr size_t kBufferSize = 1 << 16;

bool SyncFolder(const std::filesystem::path& folder) {
    // A target given with no folder has an empty parent path, which means the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool AtomicFile::Fail(const char* what) {
    // The message reads errno, so Fail must be called right after the call that failed.
    m_error = std::string(what) + " \"" + m_target.string() + "\": " + std::strerror(errno);
    m_failed = true;
    return false;
}

bool AtomicFile::Open(const std::filesystem::path& target) {
    // An earlier write still open is dropped first so its aside file does not stay behind.
    Discard();
    m_target = target;
    m_failed = false;
    m_error.clear();
    std::string aside = (target.parent_path() / kAsidePattern).string();
    // mkostemp writes the unique name over the XXXXXX inside aside, so aside holds the real name
    // afterwards.
    m_fd = ::mkostemp(aside.data(), O_CLOEXEC);
    if (m_fd < 0) return Fail("Cannot write");
    m_aside = aside;
    // The replacement keeps the permissions of the file it replaces.
    struct stat existing {};
    // Masking with 07777 keeps the permission and special bits and drops the file type; a target
    // that does not exist yet gets 0644.
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
    if (::fchmod(m_fd, mode) != 0) return Fail("Cannot write");
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
    if (!IsOpen() || m_failed) return false;
    m_buffer.append(bytes);
    // For example, a single 70000-byte Write takes the buffer past 65536, so the whole buffer is
    // written out at once.
    return m_buffer.size() < kBufferSize || Flush();
}

bool AtomicFile::Flush() {
    std::string_view bytes = m_buffer;
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        // An interrupted write is retried. A write that reports zero bytes counts as a failure, so
        // the loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("Cannot write");
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    m_buffer.clear();
    return true;
}

bool AtomicFile::Commit() {
    if (!IsOpen()) return false;
    // Short-circuiting means fsync runs only after a successful flush, and neither runs once a
    // write has failed.
    bool ok = !m_failed && Flush() && (::fsync(m_fd) == 0 || Fail("Cannot write"));
    const int fd = m_fd;
    m_fd = -1;
    m_buffer.clear();
    // The descriptor is closed even after an earlier failure. A failed close still counts as a
    // failure.
    ok = (::close(fd) == 0 || Fail("Cannot write")) && ok;
    // The rename happens only when everything before it succeeded. Otherwise the aside file is
    // unlinked and the target keeps its old bytes.
    ok = ok && (::rename(m_aside.c_str(), m_target.c_str()) == 0 || Fail("Cannot replace"));
    if (!ok) {
        ::unlink(m_aside.c_str());
        return false;
    }
    m_aside.clear();
    // The rename is in the folder: without this it may not outlive a crash.
    return SyncFolder(m_target.parent_path()) || Fail("Cannot write");
}

void AtomicFile::Discard() {
    if (!IsOpen()) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_aside.c_str());
    m_aside.clear();
    m_buffer.clear();
}

bool AtomicFile::Replace(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    AtomicFile file;
    // On failure the local file's destructor runs Discard, which removes whatever was written
    // aside.
    const bool ok = file.Open(target) && file.Write(bytes) && file.Commit();
    if (!ok) error = file.Error();
    return ok;
}

}  // namespace StandIn
