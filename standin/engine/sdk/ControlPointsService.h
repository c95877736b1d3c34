#pragma once
// A parametric object's custom control points (ParametricData::controlPoints)
// are in its own coordinates, each with two flags and a kind, saved and undone
// with the object. CreateControlPoints sets their count: places kept, new ones
// at the origin.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
struct ControlPoint;

class ControlPointsService : public virtual SDKControlPoints {
public:
    explicit ControlPointsService(CurrentDocument& current) : m_current(current) {}
    bool CreateControlPoints(RVHandle object, int32_t count) override;
    bool GetControlPoint(RVHandle object, int32_t index, RVPoint3D& point) override;
    bool SetControlPoint(RVHandle object, int32_t index, const RVPoint3D& point, bool flag1, bool flag2,
                         int32_t kind) override;
    bool ClearControlPoints(RVHandle object) override;

private:
    // The control points of a parametric object, for writing; null otherwise.
    std::vector<ControlPoint>* Edit(RVHandle object);
    ControlPoint* Find(RVHandle object, int32_t index);

    CurrentDocument& m_current;
};

}  // namespace StandIn
