#pragma once
// Replaces a file as one step: the new bytes go to a file beside it under a
// short unique name (so any legal target name works), are synced, renamed
// over the target, and the folder is synced so the rename itself lasts. A
// write that fails or is never committed leaves the target as it was and
// removes what it wrote aside. Document saves and host file writes both go
// through it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace StandIn {

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile() { Discard(); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts a write that will replace `target`; false with Error() set when
    // nothing can be written beside it.
    [[nodiscard]] bool Open(const std::filesystem::path& target);
    [[nodiscard]] bool Write(std::string_view bytes);
    // Puts what was written in the target's place; false (target unchanged)
    // when any write failed or the replacement cannot be made. Also false,
    // with the target replaced, when the folder cannot be synced after.
    [[nodiscard]] bool Commit();
    // Drops the write; the target stays as it was.
    void Discard();

    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Error() const { return m_error; }

    // The whole write in one call; on failure `error` says why.
    [[nodiscard]] static bool Replace(const std::filesystem::path& target, std::string_view bytes, std::string& error);

private:
    bool Fail(const char* what);
    bool Flush();

    int m_fd = -1;
    std::string m_buffer;  // written out in large pieces
    bool m_failed = false;
    std::filesystem::path m_target;
    std::filesystem::path m_aside;
    std::string m_error;
};

}  // namespace StandIn
