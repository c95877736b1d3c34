#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Keeps unique ids on MEP objects.
class IObjUpdateSupport_UIDComponent : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{949B4ADD-4124-4B3B-B506-5316974E18A0}");

    explicit IObjUpdateSupport_UIDComponent(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
