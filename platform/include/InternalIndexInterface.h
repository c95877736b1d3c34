#pragma once
// The host interface that gives an object's internal index: a 32-bit number
// unique in the document and valid for the object's whole life, never given
// to another object. HostSDK::GetObjectByInternalIndex turns it back.
#include "RVCOM.h"
#include "sdk/SDKTypes.h"

class InternalIndexInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C70DB999-8239-4226-8F9D-496594B26A53}");

    // 0 for no object.
    virtual int32_t GetInternalIndex(RVHandle object) = 0;
};
