/*
 * Creates a 3D locus at a point through the host and reads its point back; with no handle,
 * GetPoint returns a default-constructed RVPoint3D.
 */
#include "rvfc/RVLocus3DObj.h"

#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVLocus3DObj::RVLocus3DObj(const RVPoint3D& point) : RVObject(gSDK->CreateLocus3D(point)) {
    NK_ASSERT(IsNoneOrOfType(m_handle, {RVObjectType::kLocus3D}));
}

RVPoint3D RVLocus3DObj::GetPoint() const {
    RVPoint3D point;
    if (m_handle) gSDK->GetLocusPoint(m_handle, point);
    return point;
}

}  // namespace RVFC::RVObjects
