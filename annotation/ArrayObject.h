#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "RV_Array".
class ArrayObject : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E908EA83-1AD8-4C2A-B946-23065995D59C}");

    explicit ArrayObject(HostCallback* callback) : RVExtensionParametric(callback, "RV_Array", 1) {}
};

}  // namespace Norvaskel
