#pragma once
// The event sink of every electrical device object: the device type
// chooses the wrapper a recalculation resets. Power panels bring every
// panel's loads up to date first, so the panel is drawn with them.
#include <cstdint>
#include <memory>

#include "core/kinds/Electrical.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {
class RVDeviceObj;
}

namespace MEP::Electrical {

class ElectricalDevice_EventSink : public Norvaskel::StyledObject_EventSink {
public:
    using StyledObject_EventSink::StyledObject_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnSpecialEdit(RVSpecialEditEvent& event) override;
    TXString GetToolUniversalName() override;
    // The argument carries the handle of the style's symbol definition; a
    // styled device takes the operating areas of the style's first device.
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;

    Norvaskel::ElectricalDeviceType GetDeviceType() const { return m_deviceType; }

protected:
    Norvaskel::StyleParameterList StyleParameters() const override;

    Norvaskel::ElectricalDeviceType m_deviceType = Norvaskel::ElectricalDeviceType::kGeneric;

private:
    // The wrapper of the current object's device type; null for a type
    // without one.
    std::unique_ptr<Norvaskel::RVDeviceObj> CreateWrapper() const;
};

}  // namespace MEP::Electrical
