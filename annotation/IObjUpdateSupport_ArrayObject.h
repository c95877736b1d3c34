#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Refreshes array objects when their sources change.
class IObjUpdateSupport_ArrayObject : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF8B09D2-1D82-43E6-8B51-75AF3A119082}");

    explicit IObjUpdateSupport_ArrayObject(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
