/*
 * Serialises a map of three-part keys to int32, int16, bool or text values as a little-endian byte
 * stream, and reads it back. The stream is the four-byte kMagic signature and a uint32 entry
 * count. Each entry follows as three uint16 key parts, a one-byte type tag and the payload. The
 * map iterates in key order, so Encode writes keys ascending, and Decode rejects any stream whose
 * keys do not ascend.
 */
#include "rvfc/RVTaggedDataStream.h"

#include <array>

#include "ByteOrder.h"

namespace RVFC {
namespace {

constexpr std::array<uint8_t, 4> kMagic = {'T', 'G', 'S', '1'};
// Tags written before each payload; Decode rejects any other tag value.
enum : uint8_t { kInt32 = 1, kInt16 = 2, kBool = 3, kText = 4 };

}  // namespace

bool RVTaggedDataStream::Has(uint16_t group, uint16_t entry, uint16_t value) const {
    return m_values.count({group, entry, value}) != 0;
}

std::vector<uint8_t> RVTaggedDataStream::Encode() const {
    using ByteOrder::AppendLE;
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    AppendLE(out, static_cast<uint32_t>(m_values.size()));
    // For example, a single int32 entry takes 8 header bytes, 6 key bytes, 1 tag byte and 4
    // payload bytes, 19 bytes in total.
    for (const auto& [key, value] : m_values) {
        AppendLE(out, std::get<0>(key));
        AppendLE(out, std::get<1>(key));
        AppendLE(out, std::get<2>(key));
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out.push_back(kInt32);
            AppendLE(out, *i);
        } else if (const auto* s = std::get_if<int16_t>(&value)) {
            out.push_back(kInt16);
            AppendLE(out, *s);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            out.push_back(kBool);
            out.push_back(*b ? 1 : 0);
        } else {
            // Any alternative not matched above is read as TXString. Text is stored as a uint32
            // byte count followed by the raw bytes with no terminator, so "ab" takes 6 bytes after
            // its tag.
            const std::string& text = std::get<TXString>(value).str();
            out.push_back(kText);
            AppendLE(out, static_cast<uint32_t>(text.size()));
            out.insert(out.end(), text.begin(), text.end());
        }
    }
    return out;
}

bool RVTaggedDataStream::Decode(const std::vector<uint8_t>& bytes) {
    // Cleared first and assigned only on full success, so any failure leaves the stream empty
    // rather than partly filled.
    m_values.clear();
    ByteOrder::LEReader reader(bytes);
    std::array<uint8_t, 4> magic{};
    uint32_t count = 0;
    if (!reader.ReadBytes(magic.data(), magic.size()) || magic != kMagic || !reader.Read(count)) return false;
    std::map<Key, Value> values;
    for (uint32_t n = 0; n < count; ++n) {
        uint16_t group = 0, entry = 0, number = 0;
        uint8_t type = 0;
        if (!reader.Read(group) || !reader.Read(entry) || !reader.Read(number) || !reader.Read(type)) return false;
        const Key key{group, entry, number};
        // Keys ascend strictly: a repeated or misplaced key is damage.
        if (!values.empty() && !(values.rbegin()->first < key)) return false;
        Value value;
        switch (type) {
            case kInt32: {
                int32_t v = 0;
                if (!reader.Read(v)) return false;
                value = v;
                break;
            }
            case kInt16: {
                int16_t v = 0;
                if (!reader.Read(v)) return false;
                value = v;
                break;
            }
            case kBool: {
                uint8_t v = 0;
                // Only 0 and 1 are accepted as a bool byte.
                if (!reader.Read(v) || v > 1) return false;
                value = v == 1;
                break;
            }
            case kText: {
                uint32_t length = 0;
                std::string text;
                if (!reader.Read(length) || !reader.ReadText(text, length)) return false;
                value = TXString(std::move(text));
                break;
            }
            default:
                return false;
        }
        values.emplace_hint(values.end(), key, std::move(value));
    }
    // Bytes left over after the last counted entry also count as damage.
    if (!reader.AtEnd()) return false;
    m_values = std::move(values);
    return true;
}

}  // namespace RVFC
