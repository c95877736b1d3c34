/*
 * Keeps arrays of 32-bit integers on objects, each under a key of tag and index in the object's
 * tagged map. Creation replaces any array under the same key with zeros. Reads go through Read,
 * which resolves the object without editing it. Element writes go through Find, which takes the
 * object for editing. Element reads and writes are both bounds-checked against the stored size,
 * and removal clears every index under one tag.
 */
#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

namespace {
// More elements than this are no list of objects: refuse rather than exhaust memory.
constexpr int32_t kMaxElements = 1 << 24;
}  // namespace

const TaggedArray* TaggedDataService::Read(RVHandle object, uint32_t tag, int32_t index) const {
    const ObjectData* data = m_current.ResolveAs(object);
    if (!data) return nullptr;
    const auto it = data->tagged.find({tag, index});
    return it == data->tagged.end() ? nullptr : &it->second;
}

TaggedArray* TaggedDataService::Find(RVHandle object, uint32_t tag, int32_t index) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return nullptr;
    const auto it = data->tagged.find({tag, index});
    return it == data->tagged.end() ? nullptr : &it->second;
}

bool TaggedDataService::CreateTaggedDataArray(RVHandle object, uint32_t tag, int32_t index, int16_t kind,
                                              int32_t count) {
    ObjectData* data = m_current.EditAs(object);
    // Only the int32 array kind is accepted; a count of 0 makes an empty array, and counts above 1
    // << 24 are refused.
    if (!data || kind != RVTaggedDataKind::kInt32Array || count < 0 || count > kMaxElements) return false;
    data->tagged[{tag, index}] = TaggedArray{kind, std::vector<int32_t>(static_cast<size_t>(count), 0)};
    return true;
}

bool TaggedDataService::GetTaggedDataCount(RVHandle object, uint32_t tag, int32_t index, int32_t& count) {
    const TaggedArray* array = Read(object, tag, index);
    if (!array) return false;
    count = static_cast<int32_t>(array->values.size());
    return true;
}

bool TaggedDataService::GetTaggedDataInt(RVHandle object, uint32_t tag, int32_t index, int32_t element,
                                         int32_t& value) {
    const TaggedArray* array = Read(object, tag, index);
    if (!array || element < 0 || static_cast<size_t>(element) >= array->values.size()) return false;
    value = array->values[static_cast<size_t>(element)];
    return true;
}

bool TaggedDataService::SetTaggedDataInt(RVHandle object, uint32_t tag, int32_t index, int32_t element, int32_t value) {
    TaggedArray* array = Find(object, tag, index);
    if (!array || element < 0 || static_cast<size_t>(element) >= array->values.size()) return false;
    array->values[static_cast<size_t>(element)] = value;
    return true;
}

bool TaggedDataService::RemoveTaggedData(RVHandle object, uint32_t tag) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return false;
    // Keys sort by tag then index, so starting at INT32_MIN lands on the tag's first entry, and
    // the run of equal tags follows it.
    const auto first = data->tagged.lower_bound({tag, INT32_MIN});
    auto last = first;
    while (last != data->tagged.end() && last->first.first == tag) ++last;
    // False when the tag had no arrays.
    if (first == last) return false;
    data->tagged.erase(first, last);
    return true;
}

}  // namespace StandIn
