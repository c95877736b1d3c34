#pragma once
// Values kept in one data chunk attached to an object under a four-character
// tag. Each value sits under a key (item, sub-item) at an index; writing a
// key and index again replaces the value. A read gives false, and leaves its
// out value alone, when nothing of that type is stored there.
//
// Chunk layout, little-endian through ByteOrder.h: the bytes "RVDS", a
// version byte (1), the number of values (u32), then each value as item
// (i16), sub-item (i16), index (u32), a kind byte and the payload: 1 i32,
// 2 i16, 3 IEEE-754 double, 4 one byte 0 or 1, 5 a u32 byte length and the
// UTF-8 text, 6 eight raw bytes. Values are sorted by (item, sub-item,
// index), each key once. A chunk that breaks any of this, or has bytes left
// over, loads as an empty stream: a decoder refuses, it never guesses. A
// value reads back only as the kind it was written as.
#include <array>
#include <tuple>
#include <variant>
#include <vector>

#include "HostSDK.h"

namespace RVFC::Tools {

class RVDataSerializerSimple {
public:
    using Raw8 = std::array<uint8_t, 8>;
    // The sub-item of a key that has only an item number.
    static constexpr int16_t kNoSubItem = -1;

    // An empty stream for the object's chunk of that tag; nothing is read yet.
    RVDataSerializerSimple(RVHandle object, uint32_t tag) : m_object(object), m_tag(tag) {}

    // Reads the object's chunk. False when there is none or it cannot be
    // read; the stream is then empty.
    bool Load();
    // Replaces the object's chunk by the stream (an empty stream leaves an
    // empty chunk). With `undo` the object is first recorded in the host's
    // current undo event. False for no object.
    bool Save(bool undo) const;
    void Clear() {
        m_values.clear();
        m_sorted = true;
        m_blocks.clear();
    }
    bool IsEmpty() const { return m_values.empty(); }

    bool HasValue(int16_t item, int16_t subItem, uint32_t index) const;

    void WriteInt(int16_t item, int16_t subItem, uint32_t index, int32_t value);
    void WriteShort(int16_t item, int16_t subItem, uint32_t index, int16_t value);
    void WriteReal(int16_t item, int16_t subItem, uint32_t index, double value);
    void WriteBool(int16_t item, int16_t subItem, uint32_t index, bool value);
    void WriteText(int16_t item, int16_t subItem, uint32_t index, const TXString& value);
    void WriteRaw(int16_t item, int16_t subItem, uint32_t index, const Raw8& value);

    bool ReadInt(int16_t item, int16_t subItem, uint32_t index, int32_t& value) const;
    bool ReadShort(int16_t item, int16_t subItem, uint32_t index, int16_t& value) const;
    bool ReadReal(int16_t item, int16_t subItem, uint32_t index, double& value) const;
    bool ReadBool(int16_t item, int16_t subItem, uint32_t index, bool& value) const;
    bool ReadText(int16_t item, int16_t subItem, uint32_t index, TXString& value) const;
    bool ReadRaw(int16_t item, int16_t subItem, uint32_t index, Raw8& value) const;

    // The chunk's bytes, and the stream read back from them (false, and an
    // empty stream, for bytes that are not a whole stream).
    std::vector<uint8_t> ToBytes() const;
    bool FromBytes(const std::vector<uint8_t>& bytes);

private:
    using Key = std::tuple<int16_t, int16_t, uint32_t>;
    using Value = std::variant<int32_t, int16_t, double, bool, TXString, Raw8>;
    using Entry = std::pair<Key, Value>;
    // The values of one (item, sub-item): entries [begin, end), the first at
    // index `first`.
    struct Block {
        int16_t item = 0;
        int16_t subItem = 0;
        uint32_t first = 0;
        size_t begin = 0;
        size_t end = 0;
    };

    void Write(const Key& key, Value value);
    // Sorts what was written out of order, the last write of a key winning,
    // and indexes the blocks; nothing to do when both are current.
    void Settle() const;
    const Value* Find(const Key& key) const;
    template <class T>
    bool Read(const Key& key, T& value) const;

    RVHandle m_object;
    uint32_t m_tag;
    // Ascending by key while m_sorted; writes out of order only append. A
    // chunk is written and read array by array, so an index sits at its
    // block's start plus its distance from the block's first index, and a
    // look-up costs the same for ten values as for ten thousand.
    mutable std::vector<Entry> m_values;
    mutable bool m_sorted = true;
    mutable std::vector<Block> m_blocks;  // empty until a read needs them
};

}  // namespace RVFC::Tools
