/*
 * Loads, holds and saves the tag-label field mappings attached to one object under kTag. The
 * constructor decodes the attached chunk into a tagged stream, and Read fills the parameter map
 * and the per-kind maps from it. Save stores the stream that Write builds. Reading and writing
 * both walk kFields, so a mapping's eight fields take consecutive value numbers after the entry's
 * own values: 1 to 8 in the parameter group, and 3 to 10 in the object group after type, name and
 * key. Read stops at the first missing entry number, so entries must run without gaps from 0, as
 * Write numbers them.
 */
#include "annotation/tags/CDataParamAssociation.h"

#include <iterator>
#include <variant>

#include "rvfc/SDKLayer.h"

namespace Irrigation::Data {
namespace {

// The fields of a mapping in the order of their values in an entry.
using FieldMember =
    std::variant<int16_t TagFieldAssociation::*, bool TagFieldAssociation::*, TXString TagFieldAssociation::*>;
// Reading and writing share these positions, so reordering the table changes where each field is
// stored and misreads chunks written with the old order.
constexpr FieldMember kFields[] = {
    &TagFieldAssociation::kind,  &TagFieldAssociation::text1, &TagFieldAssociation::text2, &TagFieldAssociation::text3,
    &TagFieldAssociation::flag1, &TagFieldAssociation::flag2, &TagFieldAssociation::text4, &TagFieldAssociation::text5,
};

// The mapping's fields are the entry's values from `first` on.
void ReadFields(const RVFC::RVTaggedDataStream& s, uint16_t group, uint16_t entry, uint16_t first,
                TagFieldAssociation& out) {
    // std::visit passes the member pointer with its own type, so the Read overload for int16_t,
    // bool or TXString is chosen; with first 3, text5 (i 7) is value 10.
    for (size_t i = 0; i < std::size(kFields); ++i)
        std::visit([&](auto member) { s.Read(group, entry, uint16_t(first + i), out.*member); }, kFields[i]);
}

void WriteFields(RVFC::RVTaggedDataStream& s, uint16_t group, uint16_t entry, uint16_t first,
                 const TagFieldAssociation& in) {
    for (size_t i = 0; i < std::size(kFields); ++i)
        std::visit([&](auto member) { s.Write(group, entry, uint16_t(first + i), in.*member); }, kFields[i]);
}

}  // namespace

// The maps stay empty for a null handle, when the object has no data under kTag, or when the bytes
// do not decode.
CDataParamAssociation::CDataParamAssociation(RVHandle object) : m_object(object) {
    HostSDK* sdk = gSDK;
    std::vector<uint8_t> bytes;
    if (!m_object || !sdk->LoadAttachedData(m_object, kTag, bytes)) return;
    RVFC::RVTaggedDataStream stream;
    if (stream.Decode(bytes)) Read(stream);
}

void CDataParamAssociation::Save() {
    HostSDK* sdk = gSDK;
    if (!m_object) return;
    // The whole chunk is replaced, so every mapping not held in the two maps is dropped from the
    // object.
    sdk->StoreAttachedData(m_object, kTag, Write().Encode());
}

void CDataParamAssociation::Read(const RVFC::RVTaggedDataStream& stream) {
    // A 32-bit counter lets the loop end after number 0xFFFF, where a 16-bit one would wrap to 0;
    // the scan stops at the first entry without a key value.
    for (uint32_t i = 0; i <= 0xFFFF && stream.Has(kParameterGroup, uint16_t(i), 0); ++i) {
        const auto entry = static_cast<uint16_t>(i);
        TagFieldAssociation field;
        ReadFields(stream, kParameterGroup, entry, 1, field);
        int32_t key = 0;
        stream.Read(kParameterGroup, entry, 0, key);
        // A key of 0 is not kept, and a repeated key keeps the fields of its later entry.
        if (key != 0) m_parameterMap[key] = field;
    }
    for (uint32_t j = 0; j <= 0xFFFF && stream.Has(kObjectParameterGroup, uint16_t(j), 0); ++j) {
        const auto entry = static_cast<uint16_t>(j);
        int32_t typeCode = 0;
        TXString name;
        stream.Read(kObjectParameterGroup, entry, 0, typeCode);
        stream.Read(kObjectParameterGroup, entry, 1, name);
        // Only the low byte of the stored code is used, and type 0 entries are skipped whole.
        const auto type = static_cast<uint8_t>(typeCode & 0xFF);
        if (type == 0) continue;
        TagFieldAssociation field;
        ReadFields(stream, kObjectParameterGroup, entry, 3, field);
        int32_t key = 0;
        stream.Read(kObjectParameterGroup, entry, 2, key);
        // Names compare without case, so entries whose names differ only in case fill the same
        // map.
        if (key != 0) m_objectParameterMaps[{type, name}][key] = field;
    }
}

RVFC::RVTaggedDataStream CDataParamAssociation::Write() const {
    RVFC::RVTaggedDataStream stream;
    // Entry numbers are 16-bit: mappings beyond the last number are not kept.
    uint32_t entry = 0;
    for (const auto& [key, field] : m_parameterMap) {
        if (entry > 0xFFFF) break;
        stream.Write(kParameterGroup, uint16_t(entry), 0, key);
        WriteFields(stream, kParameterGroup, uint16_t(entry), 1, field);
        ++entry;
    }
    // Object entries are numbered from 0 again in their own group, one run across all kinds, so
    // Read finds no gap.
    entry = 0;
    for (const auto& [outer, map] : m_objectParameterMaps) {
        // Type codes are signed 8-bit numbers to the tag labels: 0 and the
        // negative ones name no object kind.
        const auto type = static_cast<int8_t>(outer.first);
        // A skipped kind uses no entry numbers.
        if (type <= 0) continue;
        for (const auto& [key, field] : map) {
            if (entry > 0xFFFF) break;
            const auto number = static_cast<uint16_t>(entry++);
            stream.Write(kObjectParameterGroup, number, 0, int32_t(type));
            stream.Write(kObjectParameterGroup, number, 1, outer.second);
            stream.Write(kObjectParameterGroup, number, 2, key);
            WriteFields(stream, kObjectParameterGroup, number, 3, field);
        }
    }
    return stream;
}

}  // namespace Irrigation::Data
