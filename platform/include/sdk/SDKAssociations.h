#pragma once
// Links between objects. An object lists the objects linked to it, each with
// the link's kind (6 a linked copy, 17 a tag label); links are made and
// removed through the host callback (HostCallback::kObjectAssociation).
#include "sdk/SDKTypes.h"

// The kinds of link an object lists.
namespace RVLinkKind {
constexpr int16_t kLinkedCopy = 6;
constexpr int16_t kTagLabel = 17;
}  // namespace RVLinkKind

class SDKAssociations {
public:
    virtual int32_t GetAssociationCount(RVHandle object) = 0;
    // The linked object and the link's kind at `index` (from 0); false past
    // the end or for no object.
    virtual bool GetAssociation(RVHandle object, int32_t index, RVHandle& associated, int16_t& kind) = 0;

protected:
    ~SDKAssociations() = default;
};
