#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ShapesService : public virtual SDKShapes {
public:
    explicit ShapesService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateOval(const RVRect2D& box) override;
    RVHandle CreateArc(const RVRect2D& box, double startAngle, double sweepAngle) override;

private:
    RVHandle Create(int16_t type, const ShapeData& shape);

    Engine& m_engine;
};

}  // namespace StandIn
