#pragma once
// The host's services around the extensions that define object types.
#include "IExtension.h"
#include "sdk/SDKTypes.h"

// Extended properties of object types the module sets.
namespace RVExtendedProperty {
// The host may offer the type's creating tool for its objects in symbol
// definitions.
constexpr int16_t kCreatingToolKnown = 59;
}  // namespace RVExtendedProperty

class HostExtensionServices : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2257EB99-E08E-480C-88A7-D66B5E2FB386}");

    // The extension that defines the parametric object type of that universal
    // name; null when no module defines it. The host keeps it alive.
    virtual IExtensionParametric* GetParametricExtension(const TXString& universalName) = 0;

    // Properties the host keeps per object type beyond those of its objects,
    // addressed by the type's code id: the one the host handed the type's
    // event sink, and the one GetObjectCodeId gives for its objects.
    // The code id of the object's type; 0 for an object of no type the host
    // keeps extended properties for.
    virtual int32_t GetObjectCodeId(RVHandle object) = 0;
    // One-byte values and flags by property id; an unknown code sets nothing.
    virtual void SetExtendedPropertyByte(int32_t codeId, int32_t property, uint8_t value) = 0;
    virtual void SetExtendedPropertyFlag(int32_t codeId, int32_t property, bool value) = 0;
    // False when the flag was never set.
    virtual bool GetExtendedProperty(int32_t codeId, int32_t property, bool& value) = 0;
};
