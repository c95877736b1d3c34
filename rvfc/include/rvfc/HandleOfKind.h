#pragma once
// The handle a wrapper keeps: the object when it is of one of the wrapper's
// kinds, else none (also for an object that is gone), so that every call on
// a wrapper of another kind answers as for no object.
#include <algorithm>
#include <initializer_list>

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

inline RVHandle HandleOfKind(RVHandle object, std::initializer_list<int16_t> kinds) {
    if (!object) return nullptr;
    const int16_t type = gSDK->GetObjectTypeCode(object);
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end() ? object : nullptr;
}

}  // namespace RVFC::RVObjects
