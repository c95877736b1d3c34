#pragma once
// The host's services around the extensions that define object types.
#include "IExtension.h"

class HostExtensionServices : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2257EB99-E08E-480C-88A7-D66B5E2FB386}");

    // The extension that defines the parametric object type of that universal
    // name; null when no module defines it. The host keeps it alive.
    virtual IExtensionParametric* GetParametricExtension(const TXString& universalName) = 0;
    // The extended properties of a parametric type, declared by its event
    // sink for the object code the host handed it: one-byte values and flags
    // by property id.
    virtual void SetExtendedPropertyByte(int32_t objectCode, int32_t property, uint8_t value) = 0;
    virtual void SetExtendedPropertyFlag(int32_t objectCode, int32_t property, bool value) = 0;
};
