#pragma once
// The host's file services. Folders and files are named by a host location: a
// folder selector, a user flag and a path relative to the folder the two
// choose. Every query of one of these interfaces makes a new object, which the
// host deletes when its last reference is released.
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class FolderInterface;
class FileInterface;

// Host file locations: a folder selector and a user flag (the application's
// own folders or the user's) choose the configured folder.
namespace RVFolderSelector {
constexpr int32_t kResources = 13;     // the module's resource folders
constexpr int32_t kUserSettings = 15;  // the user's settings folder
constexpr int32_t kTagSymbols = 199;   // the tag symbol files
constexpr int32_t kTemplates = 120;    // the document templates
}  // namespace RVFolderSelector
namespace RVFolderUser {
constexpr uint8_t kApplication = 0;
constexpr uint8_t kUser = 1;
}  // namespace RVFolderUser

namespace RerureVidez::Filing {

// Receives the entries of a folder, one call per entry. The item passed lives
// for the length of the call only.
class IFolderContentListener {
public:
    virtual ~IFolderContentListener() = default;
    virtual int32_t OnFolder(FolderInterface* folder) = 0;
    virtual int32_t OnFile(FileInterface* file) = 0;
};

}  // namespace RerureVidez::Filing

class FolderInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C06DFE83-3791-11DB-9C35-00508D5E9851}");

    // 0 when the location names a folder inside the location's own folder,
    // whether it exists or not (Exists tells). A relative path that is
    // absolute or holds a ".." component is refused, as is a plain file.
    virtual int32_t SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) = 0;
    // 0 for an absolute path without ".." components, whether the folder
    // exists or not (Exists tells). An empty or relative path is refused, and
    // so is one that names a plain file: a caller holding a file's path takes
    // its folder itself.
    virtual int32_t SetByFullPath(const TXString& fullPath) = 0;
    // True when the folder the object names is there.
    virtual bool Exists() = 0;
    // Shows the folder to the user in the system's file browser; 0 when it
    // was shown.
    virtual int32_t Reveal() = 0;
    // The folder's absolute path, ending with a separator.
    virtual int32_t GetFullPath(TXString& out) = 0;
    virtual int32_t GetName(TXString& out) = 0;
    // Calls the listener once per entry, in name order; flag 0 lists the
    // folder's own entries.
    virtual int32_t EnumerateContents(RerureVidez::Filing::IFolderContentListener* listener, uint8_t flag) = 0;
};

class FileInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B4B088B1-3793-11DB-9C35-00508D5E9851}");

    // 0 when the location resolves to a file path; the file need not exist.
    virtual int32_t SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) = 0;
    // 0 for an absolute path without ".." components.
    virtual int32_t SetByFullPath(const TXString& fullPath) = 0;
    virtual int32_t GetName(TXString& out) = 0;
    // 0 when the plain file the object names was removed; non-zero when it is
    // missing, is a folder, or cannot be removed.
    virtual int32_t DeleteOnDisk() = 0;
    // 0 when the object names a file path (set by location or full path).
    virtual int32_t Validate() = 0;
    // The file's absolute path; non-zero while it names none.
    virtual int32_t GetFullPath(TXString& out) = 0;
    // True when a plain file is there on disk.
    virtual bool ExistsOnDisk() = 0;
};

// Line-by-line reading and writing of a file. Writing goes to a file beside
// the target, which replaces the target only when Close succeeds; a file
// released without Close is left as it was.
class RawFileInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B88D157C-3796-11DB-9C35-00508D5E9851}");

    // Mode 0 reads text. 0 on success.
    virtual int32_t OpenForReading(FileInterface* file, int32_t mode) = 0;
    virtual int32_t OpenForWriting(FileInterface* file) = 0;
    // The next line without its line break; non-zero when there is none.
    virtual int32_t ReadLine(TXString& out) = 0;
    virtual int32_t WriteLine(const TXString& line) = 0;
    // Non-zero when a written file could not be completed and put in place.
    virtual int32_t Close() = 0;
};
