#pragma once
// The host framework's default tool sinks: the host gathers the tool's
// points by the default tool kind, and the sink is initialised once, before
// its first activation, with the universal name it was made for.
#include <cstdint>

#include "RVGeometry.h"
#include "TXString.h"
#include "rvfc/RVToolEventSink.h"

namespace RVFC {

// Default tool kinds.
namespace RVDefaultToolType {
constexpr int16_t kPoint = 0;
constexpr int16_t kLine = 1;
constexpr int16_t kRectangle = 2;
constexpr int16_t kPolygon2D = 3;
constexpr int16_t kPolygon3D = 4;  // a sequence of 3D points
}  // namespace RVDefaultToolType

class RVToolDefault_EventSink : public RVTool_EventSink {
public:
    RVToolDefault_EventSink(HostCallback* context, const TXString& universalName, int16_t defaultToolType)
        : RVTool_EventSink(context), m_universalName(universalName), m_defaultToolType(defaultToolType) {}

    // Initialises the sink on its first activation.
    bool OnToolActivate(bool restored) override;
    // The framework's initialisation: keeps the name.
    virtual void InitDefaultTool(const TXString& universalName) { m_toolName = universalName; }

    const TXString& GetUniversalName() const { return m_universalName; }
    int16_t GetDefaultToolType() const { return m_defaultToolType; }

protected:
    // The points of the current action, in the order clicked.
    static int32_t GetToolPointsCount();
    static bool GetToolPt3D(int32_t index, RVPoint3D& point);

    TXString m_toolName;

private:
    TXString m_universalName;
    int16_t m_defaultToolType;
    bool m_initialised = false;
};

// The host's default tool for placing a point object of the type it was made
// for: one click places it. Its completion hands the click to the host
// (SDKTools::CompleteDefaultPointTool), which makes the object in its own
// undo step.
class RVToolDefaultPoint_EventSink : public RVToolDefault_EventSink {
public:
    RVToolDefaultPoint_EventSink(HostCallback* context, const TXString& universalName)
        : RVToolDefault_EventSink(context, universalName, RVDefaultToolType::kPoint) {}

    // The host's default handling: the object placed at the click.
    void OnComplete() override;
};

// The host's default 3D polyline input.
class RVToolDefault3DPoly_EventSink : public RVToolDefault_EventSink {
public:
    RVToolDefault3DPoly_EventSink(HostCallback* context, const TXString& universalName)
        : RVToolDefault_EventSink(context, universalName, RVDefaultToolType::kPolygon3D) {}
};

}  // namespace RVFC
