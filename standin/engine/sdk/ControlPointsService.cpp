/*
 * Edits the control-point list of parametric objects in the current document. A handle to any
 * other kind of object, or to no object, makes every call fail.
 */
#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

namespace {
// No object type needs more handles than this; refuse rather than exhaust memory.
constexpr int32_t kMaxControlPoints = 1 << 16;
}  // namespace

std::vector<ControlPoint>* ControlPointsService::Edit(RVHandle object) {
    // Opens the object for writing only when it resolves as ParametricData.
    auto* parametric = m_current.EditAs<ParametricData>(object);
    return parametric ? &parametric->controlPoints : nullptr;
}

ControlPoint* ControlPointsService::Find(RVHandle object, int32_t index) {
    std::vector<ControlPoint>* points = Edit(object);
    // Bounds are checked against the current list, so an index is valid only below the last count
    // set.
    if (!points || index < 0 || static_cast<size_t>(index) >= points->size()) return nullptr;
    return &(*points)[static_cast<size_t>(index)];
}

bool ControlPointsService::CreateControlPoints(RVHandle object, int32_t count) {
    std::vector<ControlPoint>* points = Edit(object);
    // Counts from 1 to 65536 (1 << 16) are accepted. Zero is refused here, and ClearControlPoints
    // empties the list instead.
    if (!points || count < 1 || count > kMaxControlPoints) return false;
    points->resize(static_cast<size_t>(count));
    return true;
}

bool ControlPointsService::GetControlPoint(RVHandle object, int32_t index, RVPoint3D& point) {
    // Read through ResolveAs, so a query does not open the object for editing.
    const auto* parametric = m_current.ResolveAs<ParametricData>(object);
    if (!parametric || index < 0 || static_cast<size_t>(index) >= parametric->controlPoints.size()) return false;
    point = parametric->controlPoints[static_cast<size_t>(index)].point;
    return true;
}

bool ControlPointsService::SetControlPoint(RVHandle object, int32_t index, const RVPoint3D& point, bool flag1,
                                           bool flag2, int32_t kind) {
    ControlPoint* controlPoint = Find(object, index);
    if (!controlPoint) return false;
    *controlPoint = ControlPoint{point, flag1, flag2, kind};
    return true;
}

bool ControlPointsService::ClearControlPoints(RVHandle object) {
    std::vector<ControlPoint>* points = Edit(object);
    if (!points) return false;
    points->clear();
    return true;
}

}  // namespace StandIn
