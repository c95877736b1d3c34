#pragma once
// An object that holds others: a group, or a parametric object with what it
// draws.
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVGroupObj : public RVObject {
public:
    RVGroupObj() = default;
    // The handle names a group or a parametric object, or nothing.
    explicit RVGroupObj(RVHandle object);
    // A new empty group where new objects go.
    static RVGroupObj CreateEmpty();

    RVHandle GetFirstMember() const;
    // Moves the object in as the last member.
    bool AddObject(RVHandle object) const;
    // The members whose host type is neither 0 nor 90, in order.
    std::vector<RVHandle> GetMembers() const;
};

}  // namespace RVFC::RVObjects
