/*
 * Declares the SDKTaggedData implementation over the document CurrentDocument gives. The private
 * Find and Read split lookups by intent, so reading a count or element never takes the object for
 * editing.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class TaggedDataService : public virtual SDKTaggedData {
public:
    explicit TaggedDataService(CurrentDocument& current) : m_current(current) {}
    // Replaces any array already under the same tag and index.
    bool CreateTaggedDataArray(RVHandle object, uint32_t tag, int32_t index, int16_t kind, int32_t count) override;
    bool GetTaggedDataCount(RVHandle object, uint32_t tag, int32_t index, int32_t& count) override;
    bool GetTaggedDataInt(RVHandle object, uint32_t tag, int32_t index, int32_t element, int32_t& value) override;
    bool SetTaggedDataInt(RVHandle object, uint32_t tag, int32_t index, int32_t element, int32_t value) override;
    bool RemoveTaggedData(RVHandle object, uint32_t tag) override;

private:
    // For writing; a change of the object.
    TaggedArray* Find(RVHandle object, uint32_t tag, int32_t index);
    // For reading; no change.
    const TaggedArray* Read(RVHandle object, uint32_t tag, int32_t index) const;

    CurrentDocument& m_current;
};

}  // namespace StandIn
