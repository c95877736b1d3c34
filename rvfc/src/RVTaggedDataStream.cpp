#include "rvfc/RVTaggedDataStream.h"

#include <cstring>

namespace RVFC {
namespace {

constexpr char kMagic[4] = {'T', 'G', 'S', '1'};
enum : uint8_t { kInt32 = 1, kInt16 = 2, kBool = 3, kText = 4 };

void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    bool Take(uint64_t& v, int bytes) {
        if (m_bytes.size() - m_pos < static_cast<size_t>(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t(m_bytes[m_pos++]) << (8 * i);
        return true;
    }
    bool TakeText(TXString& text, size_t length) {
        if (m_bytes.size() - m_pos < length) return false;
        text = TXString(std::string(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length));
        m_pos += length;
        return true;
    }
    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_pos = 0;
};

}  // namespace

bool RVTaggedDataStream::Has(uint16_t group, uint16_t entry, uint16_t value) const {
    return m_values.count({group, entry, value}) != 0;
}

std::vector<uint8_t> RVTaggedDataStream::Encode() const {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    Put(out, m_values.size(), 4);
    for (const auto& [key, value] : m_values) {
        Put(out, std::get<0>(key), 2);
        Put(out, std::get<1>(key), 2);
        Put(out, std::get<2>(key), 2);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out.push_back(kInt32);
            Put(out, static_cast<uint32_t>(*i), 4);
        } else if (const auto* s = std::get_if<int16_t>(&value)) {
            out.push_back(kInt16);
            Put(out, static_cast<uint16_t>(*s), 2);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            out.push_back(kBool);
            out.push_back(*b ? 1 : 0);
        } else {
            const std::string& text = std::get<TXString>(value).str();
            out.push_back(kText);
            Put(out, text.size(), 4);
            out.insert(out.end(), text.begin(), text.end());
        }
    }
    return out;
}

bool RVTaggedDataStream::Decode(const std::vector<uint8_t>& bytes) {
    m_values.clear();
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0) return false;
    std::vector<uint8_t> body(bytes.begin() + 4, bytes.end());
    Reader reader(body);
    std::map<Key, Value> values;
    uint64_t count = 0;
    if (!reader.Take(count, 4)) return false;
    for (uint64_t n = 0; n < count; ++n) {
        uint64_t group = 0, entry = 0, number = 0, type = 0, v = 0;
        if (!reader.Take(group, 2) || !reader.Take(entry, 2) || !reader.Take(number, 2) || !reader.Take(type, 1))
            return false;
        const Key key{uint16_t(group), uint16_t(entry), uint16_t(number)};
        // Keys ascend strictly: a repeated or misplaced key is damage.
        if (!values.empty() && !(values.rbegin()->first < key)) return false;
        Value value;
        switch (type) {
            case kInt32:
                if (!reader.Take(v, 4)) return false;
                value = static_cast<int32_t>(static_cast<uint32_t>(v));
                break;
            case kInt16:
                if (!reader.Take(v, 2)) return false;
                value = static_cast<int16_t>(static_cast<uint16_t>(v));
                break;
            case kBool:
                if (!reader.Take(v, 1) || v > 1) return false;
                value = v == 1;
                break;
            case kText: {
                TXString text;
                if (!reader.Take(v, 4) || !reader.TakeText(text, v)) return false;
                value = std::move(text);
                break;
            }
            default:
                return false;
        }
        values.emplace_hint(values.end(), key, std::move(value));
    }
    if (!reader.AtEnd()) return false;
    m_values = std::move(values);
    return true;
}

}  // namespace RVFC
