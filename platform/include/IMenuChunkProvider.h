#pragma once
// What a menu command offers about its items ("chunks"): their texts, in
// order, as the command defines them. A command's extension that names its
// items is one: it is found on the extension object the host makes.
#include <cstdint>

#include "RVGUID.h"
#include "TXString.h"

class IMenuChunkProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D426B60-AD19-443D-92D4-4C80740533D6}");
    virtual int32_t GetChunkCount() = 0;
    // Empty for an index out of range.
    virtual TXString GetChunkText(int32_t index) = 0;

protected:
    ~IMenuChunkProvider() = default;
};
