#pragma once
// Numbers kept as little-endian bytes (lowest byte first), the order of every
// data chunk the module attaches to objects, whatever the machine's own.
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace ByteOrder {

// Whole numbers of one to eight bytes; a boolean is no number here.
template <class T>
concept Number = std::integral<T> && !std::same_as<T, bool>;

template <Number T>
void AppendLE(std::vector<uint8_t>& out, T value) {
    const auto bits = static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

inline void AppendLE(std::vector<uint8_t>& out, double value) { AppendLE(out, std::bit_cast<uint64_t>(value)); }

template <size_t N>
requires(N <= 8) std::array<uint8_t, N> ToLE(uint64_t value) {
    std::array<uint8_t, N> bytes{};
    for (size_t i = 0; i < N; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

template <size_t N>
requires(N <= 8) uint64_t FromLE(const std::array<uint8_t, N>& bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < N; ++i) value |= uint64_t(bytes[i]) << (8 * i);
    return value;
}

// Reads a buffer front to back. A read that the bytes left cannot satisfy
// answers false, takes nothing and leaves its target as it was.
class LEReader {
public:
    explicit LEReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    template <Number T>
    [[nodiscard]] bool Read(T& value) {
        if (Left() < sizeof(T)) return false;
        uint64_t bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t(m_bytes[m_pos + i]) << (8 * i);
        m_pos += sizeof(T);
        value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
        return true;
    }

    [[nodiscard]] bool Read(double& value) {
        uint64_t bits = 0;
        if (!Read(bits)) return false;
        value = std::bit_cast<double>(bits);
        return true;
    }

    [[nodiscard]] bool ReadBytes(uint8_t* out, size_t count) {
        if (Left() < count) return false;
        if (count > 0) std::memcpy(out, m_bytes.data() + m_pos, count);
        m_pos += count;
        return true;
    }

    // `length` bytes as text; checked before anything is allocated.
    [[nodiscard]] bool ReadText(std::string& text, size_t length) {
        if (Left() < length) return false;
        text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return true;
    }

    size_t Left() const { return m_bytes.size() - m_pos; }
    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
};

}  // namespace ByteOrder
