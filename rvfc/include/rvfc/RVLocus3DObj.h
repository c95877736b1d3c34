#pragma once
// A 3D locus: a marked point in space.
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVLocus3DObj : public RVObject {
public:
    // Makes a new one where new objects go (raised by the elevation of the
    // layer it is made in).
    explicit RVLocus3DObj(const RVPoint3D& point);

    // The origin for no object.
    RVPoint3D GetPoint() const;
};

}  // namespace RVFC::RVObjects
