#pragma once
// The flexible duct and pipe tools: the user clicks a polyline; on
// completion a curve through the clicked points becomes a flexible segment.
//
// The curve is of degree 3.
#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "core/records/MEPComponentProperties.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace RVFC::PluginSupport {

class RVMEPFlexibleTool_EventSink : public RVToolDefault3DPoly_EventSink {
public:
    RVMEPFlexibleTool_EventSink(HostCallback* context, const TXString& name, Norvaskel::Discipline discipline)
        : RVToolDefault3DPoly_EventSink(context, name), m_discipline(discipline) {}

    void InitDefaultTool(const TXString& universalName) override;
    void OnMouseMove() override {}
    void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) override;
    void OnEditToolPreferences() override;
    void OnComplete() override;

    const Norvaskel::MEPComponentProperties& ToolProperties() const { return m_properties; }

private:
    Norvaskel::MEPComponentProperties m_properties;
    Norvaskel::Discipline m_discipline;
};

}  // namespace RVFC::PluginSupport
