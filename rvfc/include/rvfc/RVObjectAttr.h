#pragma once
// How an object is drawn: its fill, line style and end markers, set on the
// object alone or on the members of a group too.
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVObjectAttr {
public:
    explicit RVObjectAttr(RVHandle object) : m_object(object) {}

    // With `members`, a group's members (and theirs) get it as well.
    bool SetFillStyle(int16_t style, bool members) const;
    bool SetFillNone(bool members) const { return SetFillStyle(RVFillStyle::kNone, members); }
    bool SetLineStyle(int16_t style, bool members) const;
    bool SetMarkers(const RVLineMarker& begin, const RVLineMarker& end) const;
    int16_t GetFillStyle() const;
    int16_t GetLineStyle() const;

private:
    template <typename Set>
    bool Apply(RVHandle object, bool members, Set set, int depth = 0) const;

    RVHandle m_object;
};

}  // namespace RVFC::RVObjects
