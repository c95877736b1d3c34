#pragma once
// Data chunks attached to an object (any object, record formats included)
// under a four-character tag. The host keeps the bytes as given.
#include <cstdint>
#include <vector>

#include "sdk/SDKTypes.h"

// 'NKSD' -> 0x4E4B5344: the first character in the most significant byte.
constexpr uint32_t RVTag(const char (&tag)[5]) {
    return (uint32_t(uint8_t(tag[0])) << 24) | (uint32_t(uint8_t(tag[1])) << 16) | (uint32_t(uint8_t(tag[2])) << 8) |
           uint32_t(uint8_t(tag[3]));
}

class SDKAttachedData {
public:
    // False when the object carries no chunk of that tag; `data` is then emptied.
    virtual bool LoadAttachedData(RVHandle object, uint32_t tag, std::vector<uint8_t>& data) = 0;
    // Attaches the chunk, replacing one of the same tag; false for no object.
    virtual bool StoreAttachedData(RVHandle object, uint32_t tag, const std::vector<uint8_t>& data) = 0;
    // False when there was no such chunk.
    virtual bool RemoveAttachedData(RVHandle object, uint32_t tag) = 0;

protected:
    ~SDKAttachedData() = default;
};
