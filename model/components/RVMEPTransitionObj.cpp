#include "model/components/RVMEPTransitionObj.h"

#include <cmath>
#include <numbers>

#include "model/components/ComponentDrawing.h"
#include "model/geometry/OffsetPointPerpendicular.h"
#include "model/path/PathGeometry.h"
#include "model/path/RVPathObj.h"
#include "model/records/ComponentCodes.h"
#include "module/host/GeometryHelpers.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

double TaperAngleDegrees(double w0, double w1, double length) {
    // Coincident vertices have no taper to speak of.
    if (!(length > 0)) return 0;
    return std::atan(std::abs(w1 - w0) / 2 / length) * 180.0 / std::numbers::pi;
}

}  // namespace Norvaskel

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;

constexpr double kZeroLine = 0.01;

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

}  // namespace

RVMEPTransitionObj::RVMEPTransitionObj(RVHandle object) : RVMEPComponentObj(object) {
    m_properties.ComponentType = ComponentType::kTransition;
    m_properties.EndWidth = GetParamText("EndWidth");
    if (HasParam("EndHeight")) m_properties.EndHeight = GetParamText("EndHeight");
    // Control point 0 keeps the end point; until the first update places it
    // the path's end stands for it.
    if (!gSDK->GetControlPoint(m_handle, 0, m_endPoint) && m_path.vertices.size() == 2) m_endPoint = m_path.vertices[1];
}

void RVMEPTransitionObj::SetEndPoint(const RVPoint3D& point) {
    m_endPoint = point;
    gSDK->SetControlPoint(m_handle, 0, point, true, false, 0);
}

void RVMEPTransitionObj::UpdateControlPoints() {
    HostSDK* sdk = gSDK;
    constexpr int32_t kHandles = 3;
    RVPoint3D last;
    if (!sdk->GetControlPoint(m_handle, kHandles - 1, last)) sdk->CreateControlPoints(m_handle, kHandles);
    const auto& v = m_path.vertices;
    if (v.size() != 2) return;
    const bool level = std::abs(v[0].z - v[1].z) < kDrawTolerance;
    const bool vertical = std::abs(v[0].x - v[1].x) < kDrawTolerance && std::abs(v[0].y - v[1].y) < kDrawTolerance;
    if (vertical) m_endPoint.z = v[1].z;
    const double dx = v[1].x - v[0].x;
    const double dy = v[1].y - v[0].y;
    if (level && !vertical) {
        const double planLength = std::hypot(dx, dy);
        const double along = ((m_endPoint.x - v[1].x) * dx + (m_endPoint.y - v[1].y) * dy) / (planLength * planLength);
        m_endPoint.x -= along * dx;
        m_endPoint.y -= along * dy;
    }
    // Every kind of transition keeps its end point in control point 0, so
    // that the next wrapper reads it back.
    sdk->SetControlPoint(m_handle, 0, m_endPoint, true, false, 0);
    const RVVector3D d{dx, dy, 0};
    const double half = m_properties.EndSection.Width.Outer / 2;
    sdk->SetControlPoint(m_handle, 1, OffsetPointPerpendicular(m_endPoint, d, half), true, false, 1);
    sdk->SetControlPoint(m_handle, 2, OffsetPointSideways(m_endPoint, d, half), true, false, 2);
}

int32_t RVMEPTransitionObj::UpdateFromCatalogue() {
    if (!m_catalogueLoaded) return 0;
    RVMEPComponentObj::UpdateFromCatalogue();
    const MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
    SectionSize& end = m_properties.EndSection;
    if (end.Shape == SectionShape::kUnset) end.Shape = m_properties.StartSection.Shape;
    end.Width = FindDimensionByNominal(material.Dimensions, m_properties.EndWidth, 0);
    end.Height = FindDimensionByNominal(material.Dimensions, m_properties.EndHeight, 1);
    m_properties.Insulation.EndWidth = end.Width.Outer;
    m_properties.Insulation.EndHeight = end.Height.Outer;
    m_properties.Lining.EndWidth = end.Width.Inner;
    m_properties.Lining.EndHeight = end.Height.Inner;
    return 0;
}

void RVMEPTransitionObj::CollectConnectionPoints() {
    m_connectionPoints.clear();
    if (m_path.vertices.size() != 2) return;
    double elevation = 0;
    if (const RVHandle layer = FindContainingLayer()) elevation = RVLayerObj(layer).GetElevation();
    const RVTransformMatrix matrix = GetTransformMatrix();
    for (RVPoint3D p : {m_path.vertices[0], m_endPoint}) {
        p.z += elevation;
        m_connectionPoints.push_back(matrix.TransformPoint(p));
    }
}

int32_t RVMEPTransitionObj::Regenerate() {
    const auto& v = m_path.vertices;
    int32_t result = -2;
    if (v.size() == 2) {
        if (m_properties.Display != DisplayMode::kPlan) {
            MarkEnds(m_handle, {{v[0], m_endPoint}, false});
            if (m_settings && m_settings->Performance_ExtrudeContent) {
                const RVPathObj shape(m_handle);
                const RVHandle body = shape.CreateLoftBody(m_properties.StartSection, m_properties.EndSection,
                                                           -m_properties.ProfileRotation, m_endPoint);
                if (body) {
                    KeepInside(m_handle, body);
                    gSDK->SetObjectClassId(body, m_drawClass);
                }
                m_properties.Insulation.IsTransition = true;
                m_properties.Lining.IsTransition = true;
                const RVPolygon3DObj copy(m_path);
                KeepInside(m_handle, copy.GetHandle());
                CreateLayerObjects(*this, copy.GetHandle());
                copy.DeleteObject(false);
            } else {
                (void)DrawPathPolygon(m_handle, m_path, m_drawClass);
            }
        }
        if (m_properties.Display != DisplayMode::kModel) DrawPlan();
        m_taperAngle = TaperAngleDegrees(m_properties.StartSection.Width.Outer, m_properties.EndSection.Width.Outer,
                                         Distance(v[0], v[1]));
        SetParamReal("TaperAngle", m_taperAngle);
        result = 0;
    }
    if (!m_properties.EndSize.IsEmpty()) SetParamText("EndSize", m_properties.EndSize);
    return result;
}

void RVMEPTransitionObj::DrawPlan() {
    RVPolygon2D plan = PlanOf(m_path);
    if (plan.vertices.size() < 2) return;
    plan.vertices.back() = {m_endPoint.x, m_endPoint.y};
    const RVPolygon2DObj line(plan);
    KeepInside(m_handle, line.GetHandle());
    gSDK->SetObjectClassId(line.GetHandle(), m_drawClass);
    RVObjectAttr(line.GetHandle()).SetFillNone(true);
    if (m_properties.ShowDirection) DrawDirectionMarker(line.GetHandle());
    if (!m_settings || !m_settings->ShowFittingLines) return;
    const double w0 = m_properties.StartSection.Width.Outer;
    const double w1 = m_properties.EndSection.Width.Outer;
    double h0 = m_settings->FittingLines_Length;
    double h1 = h0;
    if (w0 > 0 && m_settings->FittingLines_BySize) {
        h0 = w0 / 2;
        h1 = w1 / 2;
    }
    if (std::abs(h0) < kZeroLine) return;
    const auto& v = m_path.vertices;
    const RVVector3D d{v[1].x - v[0].x, v[1].y - v[0].y, 0};
    const auto across = [&](const RVPoint3D& at, double half) {
        const RVPoint3D a = OffsetPointPerpendicular(at, d, half);
        const RVPoint3D b = OffsetPointSideways(at, d, half);
        const RVHandle drawn = gSDK->CreateLine2D({a.x, a.y}, {b.x, b.y});
        KeepInside(m_handle, drawn);
        gSDK->SetObjectClassId(drawn, m_drawClass);
    };
    across(v[0], h0);
    across(m_endPoint, h1);
}

}  // namespace RVFC::RVObjects
