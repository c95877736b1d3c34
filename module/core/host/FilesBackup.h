#pragma once
// Files of one host location as they stood before a save that writes several
// of them, to be put back whole when any write of that save fails: a save
// that spans files then leaves all of them as they were or all of them new.
#include <cstdint>
#include <optional>
#include <vector>

#include "TXString.h"

namespace Norvaskel {

class FilesBackup {
public:
    FilesBackup(int32_t selector, uint8_t userFlag) : m_selector(selector), m_userFlag(userFlag) {}

    // Keeps the file's lines, or that there is no such file; a file kept
    // already is left as first kept. False when the file exists but cannot
    // be read: it could not be put back.
    [[nodiscard]] bool Keep(const TXString& folder, const TXString& fileName);
    // Keeps every file directly in the folder (a folder that cannot be
    // listed holds nothing to keep). False as Keep.
    [[nodiscard]] bool KeepFolder(const TXString& folder);
    // Puts every kept file back as it stood, newest kept first: its lines,
    // or no file where there was none.
    void Restore() const;

private:
    struct Kept {
        TXString folder;
        TXString name;
        std::optional<TXStringArray> lines;  // none: there was no file
    };

    int32_t m_selector;
    uint8_t m_userFlag;
    std::vector<Kept> m_kept;
};

}  // namespace Norvaskel
