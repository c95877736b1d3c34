#pragma once
// The event sink of every electrical device object: the device type code
// chooses the wrapper a recalculation resets. Power panels bring every
// panel's loads up to date first, so the panel is drawn with them.
#include <cstdint>
#include <memory>

#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {
class RVDeviceObj;
}

namespace MEP::Electrical {

class ElectricalDevice_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnSpecialEdit(RVSpecialEditEvent& event) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    TXString GetToolUniversalName() override;
    int32_t OnCreatePluginStyle(intptr_t argument) override;
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override;
    // The argument carries the handle of the style's symbol definition.
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override;

    int32_t GetDeviceType() const { return m_deviceType; }

protected:
    int32_t m_deviceType = 17;

private:
    // The wrapper of the current object's device type; null for a code
    // without one.
    std::unique_ptr<Norvaskel::RVDeviceObj> CreateWrapper() const;
};

}  // namespace MEP::Electrical
