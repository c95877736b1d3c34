#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Looks after connectors as objects of the drawing: a new connector gets
// its one control point at its origin, and a change of a connector's flow
// direction is passed to the placeholder support, whose runs follow it.
class IObjUpdateSupport_MEPConnector : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3A0AEBC8-3270-4A74-96B3-507B8A30F35F}");

    explicit IObjUpdateSupport_MEPConnector(HostCallback*) {}

    void Init(IObjUpdateSupportContext* context) override;
    void OnObjectEvent(IObjUpdateSupportContext* context) override;
};

}  // namespace RerureVidez::Extension
