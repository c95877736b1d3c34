#pragma once
// The host's services around the extensions that define object types.
#include "IExtension.h"
#include "sdk/SDKTypes.h"

// Extended properties of object types the module sets.
namespace RVExtendedProperty {
// The host may offer the type's creating tool for its objects in symbol
// definitions.
constexpr int32_t kCreatingToolKnown = 59;
// Those the object types' event sinks declare, each a flag or a one-byte value;
// what each means is the host's.
constexpr int32_t k1 = 1;
constexpr int32_t k2 = 2;
constexpr int32_t k3 = 3;
constexpr int32_t k4 = 4;
constexpr int32_t k5 = 5;
constexpr int32_t k6 = 6;
constexpr int32_t k7 = 7;
constexpr int32_t k8 = 8;
constexpr int32_t k9 = 9;
constexpr int32_t k10 = 10;
constexpr int32_t k11 = 11;
constexpr int32_t k12 = 12;
constexpr int32_t k14 = 14;
constexpr int32_t k15 = 15;
constexpr int32_t k17 = 17;
constexpr int32_t k18 = 18;
constexpr int32_t k19 = 19;
constexpr int32_t k20 = 20;
constexpr int32_t k21 = 21;
constexpr int32_t k22 = 22;
constexpr int32_t k23 = 23;
constexpr int32_t k24 = 24;
constexpr int32_t k25 = 25;
constexpr int32_t k26 = 26;
constexpr int32_t k27 = 27;
constexpr int32_t k28 = 28;
constexpr int32_t k29 = 29;
constexpr int32_t k30 = 30;
constexpr int32_t k31 = 31;
constexpr int32_t k32 = 32;
constexpr int32_t k35 = 35;
constexpr int32_t k36 = 36;
constexpr int32_t k38 = 38;
constexpr int32_t k39 = 39;
constexpr int32_t k40 = 40;
constexpr int32_t k41 = 41;
constexpr int32_t k42 = 42;
constexpr int32_t k44 = 44;
constexpr int32_t k45 = 45;
constexpr int32_t k46 = 46;
constexpr int32_t k47 = 47;
constexpr int32_t k49 = 49;
constexpr int32_t k50 = 50;
constexpr int32_t k53 = 53;
constexpr int32_t k54 = 54;
constexpr int32_t k55 = 55;
constexpr int32_t k57 = 57;
constexpr int32_t k81 = 81;
constexpr int32_t k800 = 800;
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
