#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Watches array objects ("RV_Array") and regenerates one when the host
// reports an event of kind 6 for it; other kinds are left to the array's own
// recalculation.
class IObjUpdateSupport_ArrayObject : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF8B09D2-1D82-43E6-8B51-75AF3A119082}");

    explicit IObjUpdateSupport_ArrayObject(HostCallback*) {}

    void Init(IObjUpdateSupportContext* context) override;
    void OnObjectEvent(IObjUpdateSupportContext* context) override;
};

}  // namespace RerureVidez::Extension
