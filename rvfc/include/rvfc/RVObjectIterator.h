#pragma once
// A walk through the selected objects of one object list: from a start
// object to the selected ones after it, or before it.
#include "HostSDK.h"

namespace RVFC::RVObjects {

class RVObjectIterator {
public:
    // Starts at the object, selected or not.
    explicit RVObjectIterator(RVHandle start) : m_current(start) {}

    RVHandle Current() const { return m_current; }
    explicit operator bool() const { return m_current != nullptr; }
    // The next selected object of the list; null (and the walk over) at its
    // end.
    RVHandle Next();
    RVHandle Previous();

private:
    RVHandle m_current;
};

}  // namespace RVFC::RVObjects
