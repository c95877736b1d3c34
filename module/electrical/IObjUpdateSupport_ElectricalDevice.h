#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Keeps electrical devices in step with their circuits while the user makes,
// copies and deletes them: a copy is numbered anew (switches and panels) and
// joins its circuits only while they have room; a new object leaves the
// systems it carries over; a deleted device leaves its circuits, which are
// redrawn without it. Holds nothing between events.
class IObjUpdateSupport_ElectricalDevice : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{79E5B007-6200-4B89-A3DC-BEDB420082CC}");

    explicit IObjUpdateSupport_ElectricalDevice(HostCallback* callback) : m_callback(callback) {}

    void Init(IObjUpdateSupportContext* context) override;
    void OnObjectEvent(IObjUpdateSupportContext* context) override;

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
