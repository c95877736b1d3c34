#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Tells the host which tool creates the module object held in the symbol
// definition the user edits, so the host can offer that tool.
class IObjUpdateSupport_Tools : public RVCOMImmediateImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{AAF80C75-5084-4E95-8024-0E515094AC83}");

    explicit IObjUpdateSupport_Tools(HostCallback*) {}

    void Init(IObjUpdateSupportContext* context) override;
    bool GetCreatingTool(IObjUpdateSupportContext* context, TXString& toolName) override;
};

}  // namespace RerureVidez::Extension
