#pragma once
// Host properties of an object addressed by numeric code (900: a record
// format shown in format lists, 1165: parametric code, ...). Each property
// holds one typed value; a read succeeds only when the stored value has the
// asked type (an integer also reads as a real).
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RVObjectProperty {
// Cleared on profiles and paths before they are turned into curves; what it
// stands for is the host's.
constexpr int32_t kCurvePlaneFlag = 1160;
}  // namespace RVObjectProperty

class SDKProperties {
public:
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, bool& value) = 0;
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, int32_t& value) = 0;
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, double& value) = 0;
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, TXString& value) = 0;
    // False for no object; the value replaces whatever the property held.
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, bool value) = 0;
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, int32_t value) = 0;
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, double value) = 0;
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, const TXString& value) = 0;
    // A text literal would otherwise silently become a boolean.
    bool SetObjectPropertyByCode(RVHandle object, int32_t code, const char* value) = delete;

protected:
    ~SDKProperties() = default;
};
