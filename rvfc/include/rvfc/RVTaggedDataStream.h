#pragma once
// Typed values addressed by group, entry number and value number, kept as one
// attached data chunk of an object (the tag-label field mappings use it).
//
// Byte layout: "TGS1", the value count (32-bit), then per value its group,
// entry and value numbers (16-bit each), a type byte (1 int32, 2 int16,
// 3 boolean, 4 text) and the value: 4 or 2 bytes, one byte, or a 32-bit
// length followed by the UTF-8 bytes. Numbers are little-endian (through
// ByteOrder.h); values come in ascending key order, each key once.
#include <cstdint>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

#include "TXString.h"

namespace RVFC {

class RVTaggedDataStream {
public:
    // Replaces the content with the decoded bytes; a damaged stream (cut short,
    // an unknown type, keys out of order or repeated, bytes left over) leaves
    // the content empty and answers false.
    bool Decode(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Encode() const;

    void Clear() { m_values.clear(); }
    bool IsEmpty() const { return m_values.empty(); }
    bool Has(uint16_t group, uint16_t entry, uint16_t value) const;

    // False, with `out` untouched, for a missing value or one of another type.
    bool Read(uint16_t group, uint16_t entry, uint16_t value, int32_t& out) const {
        return Get(group, entry, value, out);
    }
    bool Read(uint16_t group, uint16_t entry, uint16_t value, int16_t& out) const {
        return Get(group, entry, value, out);
    }
    bool Read(uint16_t group, uint16_t entry, uint16_t value, bool& out) const { return Get(group, entry, value, out); }
    bool Read(uint16_t group, uint16_t entry, uint16_t value, TXString& out) const {
        return Get(group, entry, value, out);
    }

    void Write(uint16_t group, uint16_t entry, uint16_t value, int32_t v) { m_values[{group, entry, value}] = v; }
    void Write(uint16_t group, uint16_t entry, uint16_t value, int16_t v) { m_values[{group, entry, value}] = v; }
    void Write(uint16_t group, uint16_t entry, uint16_t value, bool v) { m_values[{group, entry, value}] = v; }
    void Write(uint16_t group, uint16_t entry, uint16_t value, const TXString& v) {
        m_values[{group, entry, value}] = v;
    }
    void Write(uint16_t, uint16_t, uint16_t, const char*) = delete;

private:
    using Key = std::tuple<uint16_t, uint16_t, uint16_t>;
    using Value = std::variant<int32_t, int16_t, bool, TXString>;

    template <class T>
    bool Get(uint16_t group, uint16_t entry, uint16_t value, T& out) const {
        const auto it = m_values.find({group, entry, value});
        if (it == m_values.end() || !std::holds_alternative<T>(it->second)) return false;
        out = std::get<T>(it->second);
        return true;
    }

    std::map<Key, Value> m_values;
};

}  // namespace RVFC
