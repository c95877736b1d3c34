/*
 * Keeps keyed values of six types in memory and stores them as one byte stream attached to a host
 * object under a tag. Writes append cheaply and may leave m_values unsorted. Settle, run lazily by
 * Find and ToBytes, sorts the values, drops superseded writes and builds m_blocks, an index of
 * runs sharing item and sub-item. FromBytes replaces m_values only after the whole stream has
 * checked out.
 */
#include "rvfc/RVDataSerializerSimple.h"

#include <algorithm>
#include <array>

#include "ByteOrder.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::Tools {

namespace {

// Stream layout: "RVDS", version byte 1, value count (u32), then each value:
// item (i16), sub-item (i16), index (u32), kind (u8), payload. All numbers
// little-endian; values ascending by (item, sub-item, index).
constexpr std::array<uint8_t, 4> kMagic = {'R', 'V', 'D', 'S'};
// FromBytes rejects any version byte other than this one.
constexpr uint8_t kVersion = 1;
// The kind byte says which payload follows; FromBytes fails on any value outside 1..6.
enum Kind : uint8_t { kInt32 = 1, kInt16 = 2, kReal = 3, kBool = 4, kText = 5, kRaw8 = 6 };
// Item, sub-item, index and kind, then a boolean's one byte.
constexpr size_t kSmallestEntryBytes = 2 + 2 + 4 + 1 + 1;

}  // namespace

bool RVDataSerializerSimple::Load() {
    Clear();
    HostSDK* sdk = gSDK;
    std::vector<uint8_t> bytes;
    // A null object or a failed host read returns false without parsing.
    if (!m_object || !sdk->LoadAttachedData(m_object, m_tag, bytes)) return false;
    return FromBytes(bytes);
}

bool RVDataSerializerSimple::Save(bool undo) const {
    HostSDK* sdk = gSDK;
    if (!m_object) return false;
    // With undo set, the host is told through UndoRecordBeforeModify before the data changes.
    if (undo) sdk->UndoRecordBeforeModify(m_object);
    return sdk->StoreAttachedData(m_object, m_tag, ToBytes());
}

void RVDataSerializerSimple::Write(const Key& key, Value value) {
    // Every write invalidates the block index; Settle rebuilds it on the next lookup.
    m_blocks.clear();
    // Fast path while sorted: a key not past the last one is searched for and, if present,
    // overwritten in place. For example, with keys (1,0,0),(1,0,2), a write of (1,0,1) is not
    // found, so sorting is given up and the entry is appended.
    if (m_sorted && !m_values.empty() && !(m_values.back().first < key)) {
        const auto at = std::lower_bound(m_values.begin(), m_values.end(), key,
                                         [](const Entry& entry, const Key& k) { return entry.first < k; });
        if (at->first == key) {
            at->second = std::move(value);
            return;
        }
        m_sorted = false;
    }
    // A key greater than the last keeps the vector sorted; otherwise it stays unsorted until
    // Settle.
    m_values.emplace_back(key, std::move(value));
}

void RVDataSerializerSimple::Settle() const {
    if (!m_sorted) {
        // stable_sort keeps the writes of one key in write order, so the loop below meets the
        // latest write last.
        std::stable_sort(m_values.begin(), m_values.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        // Of the writes of one key, the last stands.
        auto kept = m_values.begin();
        // kept marks the end of the compacted prefix. An entry whose key equals the last kept one
        // overwrites that entry's value, and any other entry is moved down to kept. For example,
        // A, A2, B with A2 a later write of A compact to A holding A2's value, then B.
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            if (kept != m_values.begin() && std::prev(kept)->first == it->first)
                std::prev(kept)->second = std::move(it->second);
            else if (kept++ != it)
                *std::prev(kept) = std::move(*it);
        }
        m_values.erase(kept, m_values.end());
        m_sorted = true;
        m_blocks.clear();
    }
    // Blocks are built only when missing. An empty store has none, so Find returns nullptr at
    // once.
    if (!m_blocks.empty() || m_values.empty()) return;
    m_blocks.reserve(m_values.size());  // at most one block a value
    for (size_t i = 0; i < m_values.size(); ++i) {
        const auto& [item, subItem, index] = m_values[i].first;
        // A new block starts whenever item or sub-item changes; it records the lowest index and
        // the value range. For example, keys (1,0,5),(1,0,6),(2,0,0) give blocks {1,0,first
        // 5,values 0..2} and {2,0,first 0,values 2..3}.
        if (m_blocks.empty() || m_blocks.back().item != item || m_blocks.back().subItem != subItem)
            m_blocks.push_back({item, subItem, index, i, i});
        m_blocks.back().end = i + 1;
    }
}

const RVDataSerializerSimple::Value* RVDataSerializerSimple::Find(const Key& key) const {
    Settle();
    const auto& [item, subItem, index] = key;
    // Binary search over blocks on item and sub-item alone; an index below the block's first means
    // the key is absent.
    const auto block = std::lower_bound(m_blocks.begin(), m_blocks.end(), key, [](const Block& b, const Key& k) {
        return std::tie(b.item, b.subItem) < std::tie(std::get<0>(k), std::get<1>(k));
    });
    if (block == m_blocks.end() || block->item != item || block->subItem != subItem || index < block->first)
        return nullptr;
    // When a block's indexes run without gaps, the value sits at begin plus the offset; for
    // example, first 5 and index 7 guess begin+2. If there are gaps, a binary search within the
    // block follows.
    const size_t guess = block->begin + (index - block->first);
    if (guess < block->end && m_values[guess].first == key) return &m_values[guess].second;
    const auto begin = m_values.begin() + static_cast<std::ptrdiff_t>(block->begin);
    const auto end = m_values.begin() + static_cast<std::ptrdiff_t>(block->end);
    const auto at = std::lower_bound(begin, end, key, [](const Entry& entry, const Key& k) { return entry.first < k; });
    return at != end && at->first == key ? &at->second : nullptr;
}

bool RVDataSerializerSimple::HasValue(int16_t item, int16_t subItem, uint32_t index) const {
    return Find({item, subItem, index}) != nullptr;
}

void RVDataSerializerSimple::WriteInt(int16_t item, int16_t subItem, uint32_t index, int32_t value) {
    Write({item, subItem, index}, Value(std::in_place_type<int32_t>, value));
}
void RVDataSerializerSimple::WriteShort(int16_t item, int16_t subItem, uint32_t index, int16_t value) {
    Write({item, subItem, index}, Value(std::in_place_type<int16_t>, value));
}
void RVDataSerializerSimple::WriteReal(int16_t item, int16_t subItem, uint32_t index, double value) {
    Write({item, subItem, index}, Value(std::in_place_type<double>, value));
}
void RVDataSerializerSimple::WriteBool(int16_t item, int16_t subItem, uint32_t index, bool value) {
    Write({item, subItem, index}, Value(std::in_place_type<bool>, value));
}
void RVDataSerializerSimple::WriteText(int16_t item, int16_t subItem, uint32_t index, const TXString& value) {
    Write({item, subItem, index}, Value(std::in_place_type<TXString>, value));
}
void RVDataSerializerSimple::WriteRaw(int16_t item, int16_t subItem, uint32_t index, const Raw8& value) {
    Write({item, subItem, index}, Value(std::in_place_type<Raw8>, value));
}

template <class T>
bool RVDataSerializerSimple::Read(const Key& key, T& value) const {
    const Value* found = Find(key);
    // A value stored under another type reads as missing: ReadInt on a value written by WriteShort
    // returns false and leaves value untouched.
    const T* stored = found ? std::get_if<T>(found) : nullptr;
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
    using ByteOrder::AppendLE;
    // Settle first, so values go out sorted and without repeats, as FromBytes requires.
    Settle();
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(kVersion);
    AppendLE(out, static_cast<uint32_t>(m_values.size()));
    for (const auto& [key, value] : m_values) {
        const auto& [item, subItem, index] = key;
        AppendLE(out, item);
        AppendLE(out, subItem);
        AppendLE(out, index);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out.push_back(kInt32);
            AppendLE(out, *i);
        } else if (const auto* s = std::get_if<int16_t>(&value)) {
            out.push_back(kInt16);
            AppendLE(out, *s);
        } else if (const auto* r = std::get_if<double>(&value)) {
            out.push_back(kReal);
            AppendLE(out, *r);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            out.push_back(kBool);
            out.push_back(*b ? 1 : 0);
        } else if (const auto* t = std::get_if<TXString>(&value)) {
            out.push_back(kText);
            // Text is a u32 length from GetLength followed by the bytes of str(), with no
            // terminator.
            AppendLE(out, static_cast<uint32_t>(t->GetLength()));
            out.insert(out.end(), t->str().begin(), t->str().end());
        } else if (const auto* raw = std::get_if<Raw8>(&value)) {
            out.push_back(kRaw8);
            // Raw8 goes out as its fixed bytes with no length, so reading relies on sizeof(Raw8).
            out.insert(out.end(), raw->begin(), raw->end());
        }
    }
    return out;
}

bool RVDataSerializerSimple::FromBytes(const std::vector<uint8_t>& bytes) {
    Clear();
    std::vector<Entry> values;
    ByteOrder::LEReader in(bytes);
    std::array<uint8_t, 4> magic{};
    uint8_t version = 0;
    uint32_t count = 0;
    // A wrong magic or version, or a stream too short for the header, rejects the whole stream.
    if (!in.ReadBytes(magic.data(), magic.size()) || magic != kMagic || !in.Read(version) || version != kVersion ||
        !in.Read(count))
        return false;
    // Sized by what the bytes can hold, not by the count they claim.
    values.reserve(std::min<size_t>(count, bytes.size() / kSmallestEntryBytes));
    for (uint32_t n = 0; n < count; ++n) {
        int16_t item = 0, subItem = 0;
        uint32_t index = 0;
        uint8_t kind = 0;
        // Each entry's header must be complete; a truncated stream fails here or in its payload
        // read.
        if (!in.Read(item) || !in.Read(subItem) || !in.Read(index) || !in.Read(kind)) return false;
        const Key key{item, subItem, index};
        Value value;
        switch (kind) {
            case kInt32:
                if (!in.Read(value.emplace<int32_t>())) return false;
                break;
            case kInt16:
                if (!in.Read(value.emplace<int16_t>())) return false;
                break;
            case kReal:
                if (!in.Read(value.emplace<double>())) return false;
                break;
            case kBool: {
                uint8_t flag = 0;
                // Only 0 and 1 are accepted for a boolean, so a byte of 2 fails the load.
                if (!in.Read(flag) || flag > 1) return false;
                value.emplace<bool>(flag == 1);
                break;
            }
            case kText: {
                uint32_t length = 0;
                std::string text;
                // The claimed length is handed to ReadText, and its failure rejects the load.
                if (!in.Read(length) || !in.ReadText(text, length)) return false;
                value.emplace<TXString>(std::move(text));
                break;
            }
            case kRaw8:
                if (!in.ReadBytes(value.emplace<Raw8>().data(), sizeof(Raw8))) return false;
                break;
            default:
                return false;
        }
        // Keys ascend strictly: a repeated or misplaced key is damage.
        if (!values.empty() && !(values.back().first < key)) return false;
        values.emplace_back(key, std::move(value));
    }
    // Bytes left over after the last entry also count as damage.
    if (!in.AtEnd()) return false;
    // m_values changes only here, after every check, and the key check above keeps it strictly
    // ascending.
    m_values = std::move(values);
    return true;
}

}  // namespace RVFC::Tools
