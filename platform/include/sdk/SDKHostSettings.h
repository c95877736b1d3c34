#pragma once
// Host settings addressed by numeric code (drawing colours, marker size, ...).
#include <cstddef>
#include <cstdint>

#include "RVGUID.h"
#include "TXString.h"

// Host setting codes.
namespace RVHostSetting {
constexpr int16_t kMarkerSize = 500;          // a real: tenths of a point per pixel
constexpr int16_t kHighlightColor = 1809;     // an RVRGBColor: the feedback colour
constexpr int16_t kExtendedProperties = 590;  // a 16-bit mode, set before a sink declares its extended properties
constexpr uint16_t kExtendedPropertiesDeclared = 3;  // the mode of kExtendedProperties the sinks set
// 16-bit drawing settings that tools change while they draw their feedback.
constexpr int16_t k250 = 250;
constexpr int16_t k251 = 251;
constexpr int16_t k260 = 260;
constexpr int16_t k262 = 262;
constexpr int16_t k263 = 263;
// A text of kHostTextSize bytes, nul-ended, that a drawing tool keeps as it
// was at its activation and gives back at its deactivation.
constexpr int16_t kToolText = 1034;
constexpr size_t kHostTextSize = 256;
// A byte: set while a click on a tool's hot spot may fix the next point to
// the hot spot's axis.
constexpr int16_t kHotSpotAxisConstraint = 257;
// The plan point that the host's input references start from (an
// RVHostAnchorPoint), taken while the bool setting kAnchorActive is set.
constexpr int16_t kAnchorPoint = 436;
constexpr int16_t kAnchorActive = 438;
}  // namespace RVHostSetting

// The value of RVHostSetting::kAnchorPoint: y first, then x.
struct RVHostAnchorPoint {
    double y = 0;
    double x = 0;
};

class SDKHostSettings {
public:
    // Copies the setting's value (at most `size` bytes) into `value`; false for
    // a code the host does not know.
    virtual bool GetHostSettingByCode(int16_t code, void* value, size_t size) = 0;
    virtual bool SetHostSettingByCode(int16_t code, const void* value, size_t size) = 0;
    // The text by which the host identifies its current user: a neutral
    // user identity, never an installation or licence serial, since modules
    // store it in documents and files that others read.
    virtual TXString GetHostIdentityText() = 0;
    // A new identifier from the system's sequential identifier generator.
    virtual RVGUID CreateSequentialIdentifier() = 0;

protected:
    ~SDKHostSettings() = default;
};
