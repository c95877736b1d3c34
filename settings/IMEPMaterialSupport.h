#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// The material lists of every discipline.
class IMEPMaterialSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{02D7AFF1-952E-4D6E-B892-C5FA46E3543B}");

    explicit IMEPMaterialSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
