#include "annotation/CDataParamAssociation.h"

#include "rvfc/SDKLayer.h"

namespace Irrigation::Data {
namespace {

// Values `first` to `first + 7` of an entry, in the record's field order.
void ReadFields(const RVFC::RVTaggedDataStream& s, uint16_t group, uint16_t entry, uint16_t first,
                TagFieldAssociation& out) {
    s.Read(group, entry, first, out.kind);
    s.Read(group, entry, first + 1, out.text1);
    s.Read(group, entry, first + 2, out.text2);
    s.Read(group, entry, first + 3, out.text3);
    s.Read(group, entry, first + 4, out.flag1);
    s.Read(group, entry, first + 5, out.flag2);
    s.Read(group, entry, first + 6, out.text4);
    s.Read(group, entry, first + 7, out.text5);
}

void WriteFields(RVFC::RVTaggedDataStream& s, uint16_t group, uint16_t entry, uint16_t first,
                 const TagFieldAssociation& in) {
    s.Write(group, entry, first, in.kind);
    s.Write(group, entry, first + 1, in.text1);
    s.Write(group, entry, first + 2, in.text2);
    s.Write(group, entry, first + 3, in.text3);
    s.Write(group, entry, first + 4, in.flag1);
    s.Write(group, entry, first + 5, in.flag2);
    s.Write(group, entry, first + 6, in.text4);
    s.Write(group, entry, first + 7, in.text5);
}

}  // namespace

CDataParamAssociation::CDataParamAssociation(RVHandle object) : m_object(object) {
    HostSDK* sdk = gSDK;
    std::vector<uint8_t> bytes;
    if (!m_object || !sdk || !sdk->LoadAttachedData(m_object, kTag, bytes)) return;
    RVFC::RVTaggedDataStream stream;
    if (stream.Decode(bytes)) Read(stream);
}

void CDataParamAssociation::Save() {
    HostSDK* sdk = gSDK;
    if (!m_object || !sdk) return;
    sdk->StoreAttachedData(m_object, kTag, Write().Encode());
}

void CDataParamAssociation::Read(const RVFC::RVTaggedDataStream& stream) {
    for (uint32_t i = 0; i <= 0xFFFF && stream.Has(kParameterGroup, uint16_t(i), 0); ++i) {
        const auto entry = static_cast<uint16_t>(i);
        TagFieldAssociation field;
        ReadFields(stream, kParameterGroup, entry, 1, field);
        int32_t key = 0;
        stream.Read(kParameterGroup, entry, 0, key);
        if (key != 0) m_parameterMap[key] = field;
    }
    for (uint32_t j = 0; j <= 0xFFFF && stream.Has(kObjectParameterGroup, uint16_t(j), 0); ++j) {
        const auto entry = static_cast<uint16_t>(j);
        int32_t typeCode = 0;
        TXString name;
        stream.Read(kObjectParameterGroup, entry, 0, typeCode);
        stream.Read(kObjectParameterGroup, entry, 1, name);
        const auto type = static_cast<uint8_t>(typeCode & 0xFF);
        if (type == 0) continue;
        TagFieldAssociation field;
        ReadFields(stream, kObjectParameterGroup, entry, 3, field);
        int32_t key = 0;
        stream.Read(kObjectParameterGroup, entry, 2, key);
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
    entry = 0;
    for (const auto& [outer, map] : m_objectParameterMaps) {
        // Type codes are signed 8-bit numbers to the tag labels: 0 and the
        // negative ones name no object kind.
        const auto type = static_cast<int8_t>(outer.first);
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
