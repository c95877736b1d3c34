#pragma once
// A 3D polygon (host type 25).
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVPolygon3DObj : public RVObject {
public:
    // The handle names a 3D polygon, or nothing.
    explicit RVPolygon3DObj(RVHandle object);
    // Makes a new one where new objects go, empty or of the vertices (raised
    // by the elevation of the layer it is made in).
    explicit RVPolygon3DObj(const RVPolygon3D& polygon = {});

    RVPolygon3D GetPolygon() const;
    bool SetPolygon(const RVPolygon3D& polygon) const;
    bool AddVertex(const RVPoint3D& vertex) const;
};

}  // namespace RVFC::RVObjects
