/*
 * Replaces a file in one call without a class. It refuses targets that have no existing parent
 * folder or that are folders themselves, writes every byte to a hidden file beside the target
 * (retrying interrupted writes), syncs and closes it, and renames it over the target. After any
 * failure from mkstemp onward, the file written aside is removed.
 */
#include "filing/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace StandIn {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    std::error_code code;
    // A bare name such as "notes.txt" has an empty parent path, is_directory reports false for it,
    // and the name is refused.
    if (target.empty() || !std::filesystem::is_directory(target.parent_path(), code) ||
        std::filesystem::is_directory(target, code)) {
        error = target.string() + ": no folder to write into";
        return false;
    }
    // For example, "/tmp/a.txt" is written first as "/tmp/.a.txt.XXXXXX", with mkstemp filling in
    // the Xs.
    std::string aside = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) {
        error = target.string() + ": " + std::strerror(errno);
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat existing {};
    ::fchmod(fd, ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write that reports zero bytes ends the loop as a failure.
        ok = wrote > 0;
        if (ok) done += static_cast<size_t>(wrote);
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) error = target.string() + ": " + std::strerror(errno);
    // A failed close sets the error only when nothing failed before, so the first reason is the
    // one kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = target.string() + ": " + std::strerror(errno);
    }
    if (ok) {
        std::filesystem::rename(aside, target, code);
        if (code) {
            ok = false;
            error = target.string() + ": " + code.message();
        }
    }
    // Removal covers write, sync, close and rename failures alike.
    if (!ok) std::filesystem::remove(aside, code);
    return ok;
}

}  // namespace StandIn
