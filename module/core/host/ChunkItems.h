#pragma once
// A list of records kept in an object's data chunk, record n as one value per
// item at index n. One table of {item, member} per record says where each
// member is kept; reading and writing both walk it, so the two cannot fall
// out of step. A 64-bit count is kept as its eight bytes, little-endian; a
// 32-bit code named with AsShort is kept in 16 bits.
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

#include "ByteOrder.h"
#include "rvfc/RVDataSerializerSimple.h"

namespace Norvaskel {

// A 32-bit member kept in 16 bits: a code whose values all fit.
template <class Record>
struct ShortMember {
    int32_t Record::*member;
};
template <class Record>
constexpr ShortMember<Record> AsShort(int32_t Record::*member) {
    return {member};
}

template <class Record>
struct ChunkItem {
    int16_t item;
    std::variant<int32_t Record::*, int16_t Record::*, double Record::*, bool Record::*, TXString Record::*,
                 uint64_t Record::*, ShortMember<Record>>
        member;
};

template <class Record>
using ChunkItems = std::span<const ChunkItem<std::type_identity_t<Record>>>;

namespace ChunkValue {

using RVFC::Tools::RVDataSerializerSimple;
constexpr int16_t kSub = RVDataSerializerSimple::kNoSubItem;

template <class T>
bool Read(const RVDataSerializerSimple& in, int16_t item, uint32_t index, T& value) {
    if constexpr (std::is_same_v<T, int32_t>)
        return in.ReadInt(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, int16_t>)
        return in.ReadShort(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, double>)
        return in.ReadReal(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, bool>)
        return in.ReadBool(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, TXString>)
        return in.ReadText(item, kSub, index, value);
    else {
        static_assert(std::is_same_v<T, uint64_t>);
        RVDataSerializerSimple::Raw8 bytes{};
        if (!in.ReadRaw(item, kSub, index, bytes)) return false;
        value = ByteOrder::FromLE(bytes);
        return true;
    }
}

template <class T>
void Write(RVDataSerializerSimple& out, int16_t item, uint32_t index, const T& value) {
    if constexpr (std::is_same_v<T, int32_t>)
        out.WriteInt(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, int16_t>)
        out.WriteShort(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, double>)
        out.WriteReal(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, bool>)
        out.WriteBool(item, kSub, index, value);
    else if constexpr (std::is_same_v<T, TXString>)
        out.WriteText(item, kSub, index, value);
    else
        out.WriteRaw(item, kSub, index, ByteOrder::ToLE<8>(value));
}

}  // namespace ChunkValue

// One member of the record at the index; false, the member untouched, when
// its item is missing or of another kind.
template <class Record>
bool ReadChunkItem(const RVFC::Tools::RVDataSerializerSimple& in, uint32_t index, const ChunkItem<Record>& row,
                   Record& record) {
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), ShortMember<Record>>) {
                int16_t value = 0;
                if (!ChunkValue::Read(in, row.item, index, value)) return false;
                record.*member.member = value;
                return true;
            } else {
                return ChunkValue::Read(in, row.item, index, record.*member);
            }
        },
        row.member);
}

// The record at the index, item by item in table order; false at the first
// item that is missing or of another kind (the members read before it keep
// their new values).
template <class Record>
bool ReadChunkItems(const RVFC::Tools::RVDataSerializerSimple& in, uint32_t index, ChunkItems<Record> items,
                    Record& record) {
    for (const ChunkItem<Record>& row : items)
        if (!ReadChunkItem(in, index, row, record)) return false;
    return true;
}

template <class Record>
void WriteChunkItem(RVFC::Tools::RVDataSerializerSimple& out, uint32_t index, const ChunkItem<Record>& row,
                    const Record& record) {
    std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), ShortMember<Record>>)
                ChunkValue::Write(out, row.item, index, static_cast<int16_t>(record.*member.member));
            else
                ChunkValue::Write(out, row.item, index, record.*member);
        },
        row.member);
}

template <class Record>
void WriteChunkItems(RVFC::Tools::RVDataSerializerSimple& out, uint32_t index, ChunkItems<Record> items,
                     const Record& record) {
    for (const ChunkItem<Record>& row : items) WriteChunkItem(out, index, row, record);
}

}  // namespace Norvaskel
