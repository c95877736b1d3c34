/*
 * Creates flat shapes, lines and loci in the current creation container and reads their boxes and
 * points back. Each creation first checks that its numbers are finite and returns null otherwise,
 * so no object is made from NaN or infinity. Box shapes share one Create that stores the whole
 * ShapeData, while lines and loci fill their own data.
 */
#include <algorithm>
#include <cmath>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// True only if every value is finite; an empty list counts as finite.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

RVHandle ShapesService::Create(int16_t type, const ShapeData& shape) {
    const RVRect2D& b = shape.box;
    if (!Finite({b.top, b.left, b.bottom, b.right, shape.startAngle, shape.sweepAngle, shape.cornerX, shape.cornerY}))
        return nullptr;
    Document& doc = m_current.Get();
    const ObjectId id = doc.Create(type, m_current.CreationContainer());
    *doc.Edit(id)->As<ShapeData>() = shape;
    return doc.ToHandle(id);
}

RVHandle ShapesService::CreateOval(const RVRect2D& box) { return Create(RVObjectType::kOval, {box}); }

RVHandle ShapesService::CreateArc(const RVRect2D& box, double startAngle, double sweepAngle) {
    // More than one turn draws the same circle: the arc keeps one turn, so
    // what it costs to draw stays bounded whatever it was given.
    constexpr double kTurn = ShapeData::kWholeTurnDegrees;
    // Only a finite sweep is clamped; for example, a sweep of one and a half turns is cut to one
    // turn. A NaN sweep passes through here and is refused in Create.
    if (std::isfinite(sweepAngle)) sweepAngle = std::clamp(sweepAngle, -kTurn, kTurn);
    return Create(RVObjectType::kArc, {box, startAngle, sweepAngle});
}

RVHandle ShapesService::CreateRectangle(const RVRect2D& box) { return Create(RVObjectType::kRectangle, {box}); }

RVHandle ShapesService::CreateRoundedRectangle(const RVRect2D& box, double radiusX, double radiusY) {
    // NaN radii pass this test but are refused by Create's finiteness check on the corner values.
    if (radiusX < 0 || radiusY < 0) return nullptr;
    return Create(RVObjectType::kRoundedRectangle, {box, 0, 0, radiusX, radiusY});
}

RVHandle ShapesService::CreateLine2D(const RVPoint2D& start, const RVPoint2D& end) {
    if (!Finite({start.x, start.y, end.x, end.y})) return nullptr;
    Document& doc = m_current.Get();
    const ObjectId id = doc.Create(RVObjectType::kLine2D, m_current.CreationContainer());
    // A line is stored as two points at zero height.
    doc.Edit(id)->As<LineData>()->points = {{start.x, start.y, 0}, {end.x, end.y, 0}};
    return doc.ToHandle(id);
}

bool ShapesService::GetShapeBox(RVHandle object, RVRect2D& box, double& radiusX, double& radiusY) {
    const ShapeData* shape = m_current.ResolveAs<ShapeData>(object);
    if (!shape) return false;
    box = shape->box;
    radiusX = shape->cornerX;
    radiusY = shape->cornerY;
    return true;
}

RVHandle ShapesService::CreateLocus(int16_t type, RVPoint3D point) {
    if (!Finite({point.x, point.y, point.z})) return nullptr;
    Document& doc = m_current.Get();
    const ObjectId container = m_current.CreationContainer();
    // Only a 3D locus is raised by its container's elevation. For example, z 10 in a container at
    // elevation 100 is stored as 110.
    if (type == RVObjectType::kLocus3D) point.z += ElevationOfContainer(doc, container);
    const ObjectId id = doc.Create(type, container);
    doc.Edit(id)->As<LocusData>()->point = point;
    return doc.ToHandle(id);
}

RVHandle ShapesService::CreateLocus2D(const RVPoint2D& point) {
    return CreateLocus(RVObjectType::kLocus2D, {point.x, point.y, 0});
}

RVHandle ShapesService::CreateLocus3D(const RVPoint3D& point) { return CreateLocus(RVObjectType::kLocus3D, point); }

bool ShapesService::GetLocusPoint(RVHandle object, RVPoint3D& point) {
    const ObjectData* data = m_current.ResolveAs(object);
    const LocusData* locus = data ? data->As<LocusData>() : nullptr;
    if (!locus) return false;
    // The stored point is mapped through the object's matrix, so a locus that has been moved
    // reports where it now stands.
    point = data->matrix.TransformPoint(locus->point);
    return true;
}

}  // namespace StandIn
