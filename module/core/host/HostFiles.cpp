/*
 * Wraps the host's folder, file and raw-file interfaces. Each function creates the interface
 * objects it needs, resolves a location or full path, and returns false as soon as a host call
 * reports nonzero. Reading and writing pass line by line through a raw file. Folder listing hands
 * a listener to the host's walk and copies the names it collected. Choosers are started in a
 * folder derived from a remembered path that may name either a folder or a file.
 */
#include "core/host/HostFiles.h"

#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {
namespace {

// Nonzero result the listener gives for a null entry; after a name is taken it returns 0.
constexpr int32_t kNoItem = 2;

template <class Item>
int32_t AppendName(Item* item, TXStringArray& names) {
    if (!item) return kNoItem;
    TXString name;
    item->GetName(name);
    names.push_back(name);
    return 0;
}

// Sets `folder` to the existing folder the path leads to; false when none.
bool ToExistingFolder(FolderInterface& folder, const TXString& path) {
    // An empty path never reaches the host.
    if (path.IsEmpty()) return false;
    // The folder refuses a path that names a file, so an accepted one is no file.
    if (folder.SetByFullPath(path) == 0) return folder.Exists();
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    if (!file || file->SetByFullPath(path) != 0 || !file->ExistsOnDisk()) return false;
    // A file path falls back to its folder: for 'C:\a\b.txt' that is 'C:\a\', which must exist as
    // well.
    return folder.SetByFullPath(FolderOfFilePath(path)) == 0 && folder.Exists();
}

template <class Chooser>
bool StartAt(Chooser* chooser, const TXString& path) {
    if (!chooser) return false;
    RVFC::RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
    // The chooser gets the folder only once the folder is known to exist, so a failed lookup
    // leaves its starting folder as it was.
    return folder && ToExistingFolder(*folder.get(), path) && chooser->SetStartFolder(folder.get()) == 0;
}

}  // namespace

TXString FolderOfFilePath(const TXString& path) {
    const size_t separator = path.str().find_last_of("/\\");
    // The separator is kept: 'a/b/c.txt' gives 'a/b/', and 'c.txt' gives an empty text.
    return separator == std::string::npos ? TXString() : TXString(path.str().substr(0, separator + 1));
}

bool NamesFolder(const TXString& path) {
    if (path.IsEmpty()) return false;
    const char last = path.str().back();
    // A closing separator counts as a folder without asking the host, even when nothing is there
    // on disk.
    if (last == '/' || last == '\\') return true;
    RVFC::RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
    return folder && folder->SetByFullPath(path) == 0 && folder->Exists();
}

bool StartChooserAt(FileChooserInterface* chooser, const TXString& path) { return StartAt(chooser, path); }

bool StartChooserAt(FolderChooserInterface* chooser, const TXString& path) { return StartAt(chooser, path); }

bool ReadTextFileLines(int32_t selector, uint8_t userFlag, const TXString& folder, const TXString& fileName,
                       TXStringArray& lines) {
    RVFC::RVCOMPtr<FolderInterface> folderItem(FolderInterface::kID);
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    RVFC::RVCOMPtr<RawFileInterface> raw(RawFileInterface::kID);
    if (!folderItem || folderItem->SetByLocation(selector, userFlag, folder) != 0) return false;

    // The host's full path of a folder ends with a separator.
    TXString fullPath;
    folderItem->GetFullPath(fullPath);
    // Because of that closing separator the name is appended directly, whereas WriteTextFileLines
    // joins folder and name with '/'.
    if (!file || file->SetByFullPath(fullPath + fileName) != 0) return false;
    if (!raw || raw->OpenForReading(file.get(), 0) != 0) return false;

    // The first line that cannot be read marks the end of the file.
    TXString line;
    while (raw->ReadLine(line) == 0) lines.push_back(line);
    raw->Close();
    return true;
}

bool WriteTextFileLines(int32_t selector, uint8_t userFlag, const TXString& folder, const TXString& fileName,
                        const TXStringArray& lines) {
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    if (!file || file->SetByLocation(selector, userFlag, folder + "/" + fileName) != 0) return false;
    RVFC::RVCOMPtr<RawFileInterface> raw(RawFileInterface::kID);
    if (!raw || raw->OpenForWriting(file.get()) != 0) return false;

    bool written = true;
    for (const TXString& line : lines)
        if (raw->WriteLine(line) != 0) {
            written = false;
            break;
        }
    // Only a completed file replaces the old one; a failed write is dropped.
    if (!written) return false;
    // Even when every line was written, a nonzero result from Close makes the call fail.
    return raw->Close() == 0;
}

bool ListFolderContents(int32_t selector, uint8_t userFlag, const TXString& folder, uint8_t enumerationFlag,
                        TXStringArray& folderNames, TXStringArray& fileNames) {
    RVFC::RVCOMPtr<FolderInterface> folderItem(FolderInterface::kID);
    if (!folderItem || folderItem->SetByLocation(selector, userFlag, folder) != 0) return false;

    CMyFolderListener listener;
    // The listener fills its own lists during the walk; the caller's lists are replaced only after
    // the walk succeeds, so a failed walk leaves them untouched.
    if (folderItem->EnumerateContents(&listener, enumerationFlag) != 0) return false;
    folderNames = listener.GetFolderNames();
    fileNames = listener.GetFileNames();
    return true;
}

// Both callbacks append to the listener's lists, so a listener used for two walks holds the names
// of both.
int32_t CMyFolderListener::OnFolder(FolderInterface* folder) { return AppendName(folder, m_folderNames); }

int32_t CMyFolderListener::OnFile(FileInterface* file) { return AppendName(file, m_fileNames); }

}  // namespace Norvaskel
