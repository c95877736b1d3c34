#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Keeps connectors in step with their owners.
class IObjUpdateSupport_MEPConnector : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3A0AEBC8-3270-4A74-96B3-507B8A30F35F}");

    explicit IObjUpdateSupport_MEPConnector(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
