/*
 * Snapshots text files before a save that writes several of them, and puts them back when that
 * save fails. Keep records each file once, keyed by its folder without closing separators and its
 * name, with either its lines or the fact that it was absent. KeepFolder keeps each file listed
 * directly in a folder. Restore walks the records newest first, rewriting saved lines or deleting
 * files that did not exist before. Every file must be kept before the save writes it.
 */
#include "core/host/FilesBackup.h"

#include <algorithm>

#include "Filing.h"
#include "core/host/HostFiles.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {
namespace {

// The folders callers hold may end with a separator or not.
TXString WithoutClosingSeparator(const TXString& folder) {
    std::string text = folder.str();
    while (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return TXString(text);
}

}  // namespace

bool FilesBackup::Keep(const TXString& folder, const TXString& fileName) {
    const TXString place = WithoutClosingSeparator(folder);
    const bool known = std::any_of(m_kept.begin(), m_kept.end(),
                                   [&](const Kept& kept) { return kept.folder == place && kept.name == fileName; });
    if (known) return true;
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    // A location the host cannot resolve returns false, and nothing is recorded for it.
    if (!file || file->SetByLocation(m_selector, m_userFlag, place + "/" + fileName) != 0) return false;
    Kept kept{place, fileName, std::nullopt};
    if (file->ExistsOnDisk()) {
        TXStringArray lines;
        if (!ReadTextFileLines(m_selector, m_userFlag, place, fileName, lines)) return false;
        kept.lines = std::move(lines);
    }
    m_kept.push_back(std::move(kept));
    return true;
}

bool FilesBackup::KeepFolder(const TXString& folder) {
    TXStringArray folders, files;
    if (!ListFolderContents(m_selector, m_userFlag, WithoutClosingSeparator(folder), 0, folders, files)) return true;
    // all_of stops at the first file that cannot be kept; the files kept before it stay recorded.
    return std::all_of(files.begin(), files.end(), [&](const TXString& name) { return Keep(folder, name); });
}

void FilesBackup::Restore() const {
    for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
        if (kept->lines) {
            // What cannot be put back stays as the failed save left it.
            static_cast<void>(WriteTextFileLines(m_selector, m_userFlag, kept->folder, kept->name, *kept->lines));
            continue;
        }
        RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
        // A file that was absent is deleted only when the save has since created it.
        if (file && file->SetByLocation(m_selector, m_userFlag, kept->folder + "/" + kept->name) == 0 &&
            file->ExistsOnDisk())
            static_cast<void>(file->DeleteOnDisk());
    }
}

}  // namespace Norvaskel
