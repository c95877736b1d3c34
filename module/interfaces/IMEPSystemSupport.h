#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// The active system of every discipline and operations on systems.
class IMEPSystemSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{200A5FC0-EF9D-4AFC-B55B-0AD4B4B8C41A}");

    explicit IMEPSystemSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
