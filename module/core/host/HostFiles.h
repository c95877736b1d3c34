#pragma once
// Text files and folders in host locations. The module never opens files
// through the operating system: a file is named by a host folder selector, a
// user flag, a folder relative to that location and a file name, and is read
// or written one line at a time through the host's file services.
#include <cstdint>

#include "FileChooserInterface.h"
#include "Filing.h"
#include "TXString.h"

namespace Norvaskel {

// Appends the file's lines to `lines`. False, with `lines` unchanged, when
// the location cannot be resolved or the file cannot be opened.
[[nodiscard]] bool ReadTextFileLines(int32_t selector, uint8_t userFlag, const TXString& folder,
                                     const TXString& fileName, TXStringArray& lines);
// Replaces the file with `lines`, atomically. False when the location cannot
// be resolved or the file could not be written completely; the previous
// content then stays.
[[nodiscard]] bool WriteTextFileLines(int32_t selector, uint8_t userFlag, const TXString& folder,
                                      const TXString& fileName, const TXStringArray& lines);
// Names of the folder's subfolders and files, in the order the host reports
// them; both lists are replaced. False, with the lists unchanged, when the
// folder cannot be found.
[[nodiscard]] bool ListFolderContents(int32_t selector, uint8_t userFlag, const TXString& folder,
                                      uint8_t enumerationFlag, TXStringArray& folderNames, TXStringArray& fileNames);

// The folder part of a file's full path, with its closing separator; empty
// for a text without a separator.
TXString FolderOfFilePath(const TXString& path);
// Whether a full path names a folder: it closes with a separator, or a
// folder is there on disk.
bool NamesFolder(const TXString& path);
// Opens the chooser in the folder a remembered full path leads to: the folder
// it names, or the folder of the file it names. False, with the chooser's own
// starting folder kept, for an empty or relative path and for one that names
// nothing on disk; false for no chooser.
bool StartChooserAt(FileChooserInterface* chooser, const TXString& path);
bool StartChooserAt(FolderChooserInterface* chooser, const TXString& path);

// Collects the names of the entries the host reports while walking a folder.
class CMyFolderListener : public RerureVidez::Filing::IFolderContentListener {
public:
    int32_t OnFolder(FolderInterface* folder) override;
    int32_t OnFile(FileInterface* file) override;

    const TXStringArray& GetFileNames() const { return m_fileNames; }
    const TXStringArray& GetFolderNames() const { return m_folderNames; }

private:
    TXStringArray m_fileNames;
    TXStringArray m_folderNames;
};

}  // namespace Norvaskel
