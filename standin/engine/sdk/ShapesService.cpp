#include <cmath>

#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle ShapesService::Create(int16_t type, const ShapeData& shape) {
    const RVRect2D& b = shape.box;
    for (double value : {b.top, b.left, b.bottom, b.right, shape.startAngle, shape.sweepAngle})
        if (!std::isfinite(value)) return nullptr;
    Document& doc = m_engine.GetDocument();
    if (!doc.Alive(doc.ActiveLayer())) return nullptr;
    const ObjectId id = doc.Create(type, doc.ActiveLayer());
    *doc.Edit(id)->As<ShapeData>() = shape;
    return doc.ToHandle(id);
}

RVHandle ShapesService::CreateOval(const RVRect2D& box) { return Create(RVObjectType::kOval, {box, 0, 0}); }

RVHandle ShapesService::CreateArc(const RVRect2D& box, double startAngle, double sweepAngle) {
    return Create(RVObjectType::kArc, {box, startAngle, sweepAngle});
}

}  // namespace StandIn
