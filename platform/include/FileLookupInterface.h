#pragma once
// Finds a file by name in one of the host's folder kinds.
#include "RVCOM.h"
#include "TXString.h"

class FileLookupInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CAFEFEEB-3793-11DB-9C35-00508D5E9851}");

    // 0 when the folder of that kind holds a file of that name; a name that
    // is a path (absolute, with a separator or "..") is refused.
    virtual int32_t FindFile(int32_t folderKind, const TXString& name) = 0;
    // The found file's absolute path; non-zero before a file was found.
    virtual int32_t GetFullPath(TXString& out) = 0;
};
