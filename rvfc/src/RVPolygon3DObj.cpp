/*
 * Wraps a 3D polygon object. Construction either filters a handle to the kPolygon3D kind or asks
 * the host to create one. Reads, writes and vertex appends go straight to the host, and each fails
 * or yields an empty polygon when the handle is null.
 */
#include "rvfc/RVPolygon3DObj.h"

#include "rvfc/Assert.h"
#include "rvfc/HandleOfKind.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVPolygon3DObj::RVPolygon3DObj(RVHandle object) : RVObject(HandleOfKind(object, {RVObjectType::kPolygon3D})) {
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kPolygon3D}));
}

RVPolygon3DObj::RVPolygon3DObj(const RVPolygon3D& polygon) : RVObject(gSDK->CreatePolygon3D(polygon)) {}

RVPolygon3D RVPolygon3DObj::GetPolygon() const {
    RVPolygon3D polygon;
    if (m_handle) gSDK->GetPolygon3D(m_handle, polygon);
    return polygon;
}

bool RVPolygon3DObj::SetPolygon(const RVPolygon3D& polygon) const {
    return m_handle && gSDK->SetPolygon3D(m_handle, polygon);
}

bool RVPolygon3DObj::AddVertex(const RVPoint3D& vertex) const {
    return m_handle && gSDK->AddPolygon3DVertex(m_handle, vertex);
}

}  // namespace RVFC::RVObjects
