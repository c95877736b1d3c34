#include "annotation/guideline/RVGuidelineObj.h"

#include <cmath>

#include "core/geometry/ParametricContents.h"
#include "core/host/ObjectParameters.h"
#include "core/records/SharedParams.h"
#include "model/annotation/GuidelineParams.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr int32_t kX = 0;
constexpr int32_t kY = 1;
constexpr int32_t kZ = 2;
// Plan points closer than this are one point to the host.
constexpr double kPointTolerance = 1e-9;

}  // namespace

RVGuidelineObj::RVGuidelineObj(RVHandle object) : RVParametricObj(object) {
    if (!IsParametricObject(object)) return;
    m_axis = static_cast<int32_t>(Get(GuidelineParam::kAxis).ToInteger());
    m_length = Get(GuidelineParam::kAxisLength);
    m_classNames[kX] = Get(GuidelineParam::kXClass);
    m_classNames[kY] = Get(GuidelineParam::kYClass);
    m_classNames[kZ] = Get(GuidelineParam::kZClass);
}

void RVGuidelineObj::Regenerate() {
    const RVHandle object = GetHandle();
    if (!IsParametricObject(object)) return;
    SetObjectClass(object, Get(SharedParam::kClass), true);
    // The contents are drawn afresh on every recalculation.
    DeleteParametricContents(object, false, false);
    gSDK->CreateLocus2D({0, 0});
    gSDK->CreateLocus3D({0, 0, 0});
    if (!(m_length > 0)) {
        m_length = kDefaultGuidelineLength;
        // Harmless unwritten: the default is drawn, and taken again next time.
        RVFC::IgnoreWriteFailure(Set(GuidelineParam::kAxisLength, m_length));
    }
    // The plan lines come first, then the 3D polygons, as the host lists
    // them.
    switch (static_cast<GuidelineAxes>(m_axis)) {
        case GuidelineAxes::kAll:
        case GuidelineAxes::kPlan:
            for (bool plan : {true, false}) {
                DrawAxis(kX, m_classNames[kX], plan);
                DrawAxis(kY, m_classNames[kY], plan);
            }
            if (static_cast<GuidelineAxes>(m_axis) == GuidelineAxes::kAll) DrawAxis(kZ, m_classNames[kZ], false);
            return;
        case GuidelineAxes::kX:
            DrawAxis(kX, m_classNames[kX], true);
            DrawAxis(kX, m_classNames[kX], false);
            return;
        case GuidelineAxes::kY:
            DrawAxis(kY, m_classNames[kY], true);
            DrawAxis(kY, m_classNames[kY], false);
            return;
        case GuidelineAxes::kZ:
            DrawAxis(kZ, m_classNames[kZ], false);
            return;
        default:
            return;
    }
}

void RVGuidelineObj::DrawAxis(int32_t axis, const TXString& className, bool plan) const {
    RVPoint3D start;
    RVPoint3D end;
    double* from[] = {&start.x, &start.y, &start.z};
    double* to[] = {&end.x, &end.y, &end.z};
    *from[axis] = -m_length;
    *to[axis] = m_length;
    if (plan) {
        // The plan shows the axis's projection; the Z axis has none.
        if (std::abs(end.x - start.x) < kPointTolerance && std::abs(end.y - start.y) < kPointTolerance) return;
        const RVHandle line = gSDK->CreateLine2D({start.x, start.y}, {end.x, end.y});
        const RVFC::RVObjects::RVClass lineClass(className);
        if (line && lineClass) gSDK->SetObjectClassId(line, lineClass.GetClassId());
        return;
    }
    if (!(m_length > 0)) return;
    const RVHandle polygon = gSDK->CreatePolygon3D({{start, end}, false});
    if (polygon) gSDK->SetObjectClassId(polygon, gSDK->FindClassByName(className));
}

}  // namespace Norvaskel
