#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// The last choice of the sizing method dialog.
class IMEPCalculationSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A035C004-D645-4925-87F2-92C729785A03}");

    explicit IMEPCalculationSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
