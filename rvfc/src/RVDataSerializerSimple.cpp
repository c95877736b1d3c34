#include "rvfc/RVDataSerializerSimple.h"

#include <bit>
#include <cstring>

#include "rvfc/SDKLayer.h"

namespace RVFC::Tools {

namespace {

// Stream layout: "RVDS", version byte 1, value count (u32), then each value:
// item (i16), sub-item (i16), index (u32), kind (u8), payload. All numbers
// little-endian; values ascending by (item, sub-item, index).
constexpr uint8_t kMagic[4] = {'R', 'V', 'D', 'S'};
constexpr uint8_t kVersion = 1;
enum Kind : uint8_t { kInt32 = 1, kInt16 = 2, kReal = 3, kBool = 4, kText = 5, kRaw8 = 6 };

void PutU(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    bool Get(uint64_t& value, size_t bytes) {
        if (m_bytes.size() - m_pos < bytes) return false;
        value = 0;
        for (size_t i = 0; i < bytes; ++i) value |= uint64_t(m_bytes[m_pos + i]) << (8 * i);
        m_pos += bytes;
        return true;
    }
    bool GetBytes(uint8_t* out, size_t count) {
        if (m_bytes.size() - m_pos < count) return false;
        std::memcpy(out, m_bytes.data() + m_pos, count);
        m_pos += count;
        return true;
    }
    bool AtEnd() const { return m_pos == m_bytes.size(); }
    size_t Left() const { return m_bytes.size() - m_pos; }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_pos = 0;
};

}  // namespace

bool RVDataSerializerSimple::Load() {
    m_values.clear();
    HostSDK* sdk = gSDK;
    std::vector<uint8_t> bytes;
    if (!sdk || !m_object || !sdk->LoadAttachedData(m_object, m_tag, bytes)) return false;
    return FromBytes(bytes);
}

bool RVDataSerializerSimple::Save(bool undo) const {
    HostSDK* sdk = gSDK;
    if (!sdk || !m_object) return false;
    if (undo) sdk->UndoRecordBeforeModify(m_object);
    return sdk->StoreAttachedData(m_object, m_tag, ToBytes());
}

bool RVDataSerializerSimple::HasValue(int16_t item, int16_t subItem, uint32_t index) const {
    return m_values.count({item, subItem, index}) != 0;
}

void RVDataSerializerSimple::WriteInt(int16_t item, int16_t subItem, uint32_t index, int32_t value) {
    m_values[{item, subItem, index}] = Value(std::in_place_type<int32_t>, value);
}
void RVDataSerializerSimple::WriteShort(int16_t item, int16_t subItem, uint32_t index, int16_t value) {
    m_values[{item, subItem, index}] = Value(std::in_place_type<int16_t>, value);
}
void RVDataSerializerSimple::WriteReal(int16_t item, int16_t subItem, uint32_t index, double value) {
    m_values[{item, subItem, index}] = Value(std::in_place_type<double>, value);
}
void RVDataSerializerSimple::WriteBool(int16_t item, int16_t subItem, uint32_t index, bool value) {
    m_values[{item, subItem, index}] = Value(std::in_place_type<bool>, value);
}
void RVDataSerializerSimple::WriteText(int16_t item, int16_t subItem, uint32_t index, const TXString& value) {
    m_values[{item, subItem, index}] = Value(std::in_place_type<TXString>, value);
}
void RVDataSerializerSimple::WriteRaw(int16_t item, int16_t subItem, uint32_t index, const Raw8& value) {
    m_values[{item, subItem, index}] = Value(std::in_place_type<Raw8>, value);
}

template <class T>
bool RVDataSerializerSimple::Read(const Key& key, T& value) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    const T* stored = std::get_if<T>(&it->second);
    if (!stored) return false;
    value = *stored;
    return true;
}

bool RVDataSerializerSimple::ReadInt(int16_t item, int16_t subItem, uint32_t index, int32_t& value) const {
    return Read({item, subItem, index}, value);
}
bool RVDataSerializerSimple::ReadShort(int16_t item, int16_t subItem, uint32_t index, int16_t& value) const {
    return Read({item, subItem, index}, value);
}
bool RVDataSerializerSimple::ReadReal(int16_t item, int16_t subItem, uint32_t index, double& value) const {
    return Read({item, subItem, index}, value);
}
bool RVDataSerializerSimple::ReadBool(int16_t item, int16_t subItem, uint32_t index, bool& value) const {
    return Read({item, subItem, index}, value);
}
bool RVDataSerializerSimple::ReadText(int16_t item, int16_t subItem, uint32_t index, TXString& value) const {
    return Read({item, subItem, index}, value);
}
bool RVDataSerializerSimple::ReadRaw(int16_t item, int16_t subItem, uint32_t index, Raw8& value) const {
    return Read({item, subItem, index}, value);
}

std::vector<uint8_t> RVDataSerializerSimple::ToBytes() const {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    PutU(out, m_values.size(), 4);
    for (const auto& [key, value] : m_values) {
        const auto& [item, subItem, index] = key;
        PutU(out, uint16_t(item), 2);
        PutU(out, uint16_t(subItem), 2);
        PutU(out, index, 4);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out.push_back(kInt32);
            PutU(out, uint32_t(*i), 4);
        } else if (const auto* s = std::get_if<int16_t>(&value)) {
            out.push_back(kInt16);
            PutU(out, uint16_t(*s), 2);
        } else if (const auto* r = std::get_if<double>(&value)) {
            out.push_back(kReal);
            PutU(out, std::bit_cast<uint64_t>(*r), 8);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            out.push_back(kBool);
            out.push_back(*b ? 1 : 0);
        } else if (const auto* t = std::get_if<TXString>(&value)) {
            out.push_back(kText);
            PutU(out, t->GetLength(), 4);
            out.insert(out.end(), t->str().begin(), t->str().end());
        } else if (const auto* raw = std::get_if<Raw8>(&value)) {
            out.push_back(kRaw8);
            out.insert(out.end(), raw->begin(), raw->end());
        }
    }
    return out;
}

bool RVDataSerializerSimple::FromBytes(const std::vector<uint8_t>& bytes) {
    m_values.clear();
    std::map<Key, Value> values;
    Reader in(bytes);
    uint8_t magic[4];
    uint64_t version = 0, count = 0;
    if (!in.GetBytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !in.Get(version, 1) || version != kVersion ||
        !in.Get(count, 4))
        return false;
    for (uint64_t n = 0; n < count; ++n) {
        uint64_t item = 0, subItem = 0, index = 0, kind = 0;
        if (!in.Get(item, 2) || !in.Get(subItem, 2) || !in.Get(index, 4) || !in.Get(kind, 1)) return false;
        const Key key{int16_t(uint16_t(item)), int16_t(uint16_t(subItem)), uint32_t(index)};
        Value value;
        uint64_t raw = 0;
        switch (kind) {
            case kInt32:
                if (!in.Get(raw, 4)) return false;
                value.emplace<int32_t>(int32_t(uint32_t(raw)));
                break;
            case kInt16:
                if (!in.Get(raw, 2)) return false;
                value.emplace<int16_t>(int16_t(uint16_t(raw)));
                break;
            case kReal:
                if (!in.Get(raw, 8)) return false;
                value.emplace<double>(std::bit_cast<double>(raw));
                break;
            case kBool:
                if (!in.Get(raw, 1) || raw > 1) return false;
                value.emplace<bool>(raw == 1);
                break;
            case kText: {
                if (!in.Get(raw, 4) || raw > in.Left()) return false;
                std::string text(size_t(raw), '\0');
                in.GetBytes(reinterpret_cast<uint8_t*>(text.data()), text.size());
                value.emplace<TXString>(std::move(text));
                break;
            }
            case kRaw8: {
                Raw8 data{};
                if (!in.GetBytes(data.data(), data.size())) return false;
                value.emplace<Raw8>(data);
                break;
            }
            default:
                return false;
        }
        // Keys ascend strictly: a repeated or misplaced key is damage.
        if (!values.empty() && !(values.rbegin()->first < key)) return false;
        values.emplace_hint(values.end(), key, std::move(value));
    }
    if (!in.AtEnd()) return false;
    m_values = std::move(values);
    return true;
}

}  // namespace RVFC::Tools
