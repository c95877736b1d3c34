#pragma once
// The tagged data of one object under one tag: arrays of 32-bit integers by
// index. Bound to a handle, so a stale object reads as having no data.
#include <cstdint>

#include "HostSDK.h"

namespace RVFC::PluginSupport {

class CTaggedDataContainer {
public:
    CTaggedDataContainer(RVHandle object, uint32_t tag) : m_object(object), m_tag(tag) {}

    // A new array of `count` zeros under the index, replacing one there.
    bool CreateIntArray(int32_t index, int32_t count) const;
    // 0 when there is no array under the index.
    int32_t GetCount(int32_t index) const;
    bool GetInt(int32_t index, int32_t element, int32_t& value) const;
    bool SetInt(int32_t index, int32_t element, int32_t value) const;
    // Every array of the tag.
    bool RemoveAll() const;

private:
    RVHandle m_object;
    uint32_t m_tag;
};

}  // namespace RVFC::PluginSupport
