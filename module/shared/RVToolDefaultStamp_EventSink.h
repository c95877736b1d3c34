#pragma once
// The tool base of the segment-label tool: the user points at a component,
// a flexible segment, a placeholder or an air terminal, which is highlighted,
// and clicks it; the completed click places a segment label on the object,
// tied to it by the object's name.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "rvfc/RVToolDefaultEventSink.h"
#include "sdk/SDKTypes.h"

namespace RVFC::PluginSupport {

class RVToolDefaultStamp_EventSink : public RVToolDefault_EventSink {
public:
    RVToolDefaultStamp_EventSink(HostCallback* context, const TXString& universalName)
        : RVToolDefault_EventSink(context, universalName, RVDefaultToolType::kPolygon3D) {}

    bool OnToolActivate(bool restored) override;
    TXString GetCursorImage() override;
    int32_t OnUpdateStatus(IToolStatusProvider& status) override;
    void OnAddPoint() override;
    void OnDraw() override;
    void OnMouseMove() override;
    void OnComplete() override;
    void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) override;
    void OnEditToolPreferences() override;
    void InitDefaultTool(const TXString& universalName) override;

    RVHandle Target() const { return m_target; }
    RVHandle Candidate() const { return m_candidate; }
    uint64_t Mode() const { return m_mode; }

private:
    // A parametric object whose universal name the tool labels.
    bool IsAccepted(RVHandle object) const;
    void PlaceLabel();

    std::vector<TXString> m_acceptedNames;
    RVHandle m_target = nullptr;
    RVHandle m_candidate = nullptr;
    uint64_t m_mode = 0;
};

}  // namespace RVFC::PluginSupport
