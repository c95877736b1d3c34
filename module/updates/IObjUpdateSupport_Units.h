#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Converts field values of module objects into display units.
class IObjUpdateSupport_Units : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{1D9204D4-5D69-47B6-B47B-44E80780C6B9}");

    explicit IObjUpdateSupport_Units(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
