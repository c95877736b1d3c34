#pragma once
// Tagged data: typed arrays kept on an object under a four-character tag and
// an index. Elements of a new array read 0 until they are written.
#include <cstdint>

#include "sdk/SDKTypes.h"

namespace RVTaggedDataKind {
constexpr int16_t kInt32Array = 15;  // 32-bit signed integers
}

class SDKTaggedData {
public:
    // Makes the array under (tag, index), replacing one there; false for no
    // object, a kind the host does not know or a negative count.
    virtual bool CreateTaggedDataArray(RVHandle object, uint32_t tag, int32_t index, int16_t kind, int32_t count) = 0;
    // False when there is no array under (tag, index).
    virtual bool GetTaggedDataCount(RVHandle object, uint32_t tag, int32_t index, int32_t& count) = 0;
    // False for a missing array or element; `value` is then left alone.
    virtual bool GetTaggedDataInt(RVHandle object, uint32_t tag, int32_t index, int32_t element, int32_t& value) = 0;
    virtual bool SetTaggedDataInt(RVHandle object, uint32_t tag, int32_t index, int32_t element, int32_t value) = 0;
    // Removes every array of the tag; false when there was none.
    virtual bool RemoveTaggedData(RVHandle object, uint32_t tag) = 0;

protected:
    ~SDKTaggedData() = default;
};
