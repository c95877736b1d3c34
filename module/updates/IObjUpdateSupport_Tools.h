#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Tells the host which tool created a module object.
class IObjUpdateSupport_Tools : public RVCOMImmediateImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{AAF80C75-5084-4E95-8024-0E515094AC83}");

    explicit IObjUpdateSupport_Tools(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
