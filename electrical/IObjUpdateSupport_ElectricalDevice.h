#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Keeps electrical devices in step with their circuits.
class IObjUpdateSupport_ElectricalDevice : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{79E5B007-6200-4B89-A3DC-BEDB420082CC}");

    explicit IObjUpdateSupport_ElectricalDevice(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
