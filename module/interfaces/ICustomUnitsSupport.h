#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// Unit marks and display texts of values in a discipline's units.
class ICustomUnitsSupport : public RVCOMImpl<IRVUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{AAA567DB-89C4-4F34-9BC9-0FBBB5B6E046}");

    explicit ICustomUnitsSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
