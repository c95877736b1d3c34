#pragma once
// The host interface that tells which objects the user locked in place:
// commands that rearrange the drawing leave a locked object where it is.
#include "RVCOM.h"
#include "sdk/SDKTypes.h"

class ObjectLockInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{20A0B7F1-448D-479C-9F68-115B5D7587CC}");

    // False for no object.
    virtual bool IsLocked(RVHandle object) = 0;
    // False for no object.
    virtual bool SetLocked(RVHandle object, bool locked) = 0;
};
