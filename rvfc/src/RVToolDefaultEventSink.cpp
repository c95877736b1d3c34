/*
 * Handles events for a default tool. Activation sets the tool up once, and the point count, click
 * points and completion are taken from the host.
 */
#include "rvfc/RVToolDefaultEventSink.h"

#include "rvfc/SDKLayer.h"

namespace RVFC {

bool RVToolDefault_EventSink::OnToolActivate(bool /*restored*/) {
    // InitDefaultTool runs only on the first activation, restored or not, and activation always
    // reports success.
    if (!m_initialised) {
        m_initialised = true;
        InitDefaultTool(m_universalName);
    }
    return true;
}

void RVToolDefaultPoint_EventSink::OnComplete() { gSDK->CompleteDefaultPointTool(GetUniversalName()); }

int32_t RVToolDefault_EventSink::GetToolPointsCount() { return gSDK->GetToolPointCount(); }

bool RVToolDefault_EventSink::GetToolPt3D(int32_t index, RVPoint3D& point) {
    return gSDK->GetToolClickPoint3D(index, point);
}

}  // namespace RVFC
