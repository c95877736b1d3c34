#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Watches placeholder objects and the changed-object notification.
class IObjUpdateSupport_MEPPlaceholder : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C79BD73B-8939-4879-8A4E-77DAB5A2D5FD}");

    explicit IObjUpdateSupport_MEPPlaceholder(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
