#pragma once
// The tag-label field mappings stored on a tag label object or on a symbol
// definition used as a tag's graphic (attached data 'TgLb'): one parameter
// map, and one map per kind of annotated object.
//
// The chunk is an RVTaggedDataStream written from one table of a mapping's
// fields, which reading and writing both walk.
#include <map>
#include <utility>

#include "annotation/tags/TagFieldAssociation.h"
#include "rvfc/RVTaggedDataStream.h"
#include "sdk/SDKAttachedData.h"

namespace Irrigation::Data {

class CDataParamAssociation {
public:
    using ParameterMap = std::map<int32_t, TagFieldAssociation>;
    // (host object type code, universal name of the object kind).
    using ObjectKey = std::pair<uint8_t, TXString>;
    struct ObjectKeyLess {
        bool operator()(const ObjectKey& a, const ObjectKey& b) const {
            if (a.first != b.first) return a.first < b.first;
            return a.second.LessNoCase(b.second);
        }
    };
    using ObjectParameterMaps = std::map<ObjectKey, ParameterMap, ObjectKeyLess>;

    static constexpr uint32_t kTag = RVTag("TgLb");
    static constexpr uint16_t kParameterGroup = 4096;
    static constexpr uint16_t kObjectParameterGroup = 8192;

    // Reads both maps from the object's data; a null handle leaves them empty.
    explicit CDataParamAssociation(RVHandle object);
    virtual ~CDataParamAssociation() = default;

    ParameterMap& GetParameterMap() { return m_parameterMap; }
    // The map kept for that kind of object; an empty one is added when missing.
    ParameterMap& GetObjectParameterMap(uint8_t objectType, const TXString& objectName) {
        return m_objectParameterMaps[{objectType, objectName}];
    }
    const ObjectParameterMaps& GetObjectParameterMaps() const { return m_objectParameterMaps; }
    // Replaces the object's data with both maps; nothing for a null handle.
    void Save();

    // The maps' stream form, as kept on the object.
    void Read(const RVFC::RVTaggedDataStream& stream);
    RVFC::RVTaggedDataStream Write() const;

private:
    RVHandle m_object;
    ParameterMap m_parameterMap;
    ObjectParameterMaps m_objectParameterMaps;
};

}  // namespace Irrigation::Data
