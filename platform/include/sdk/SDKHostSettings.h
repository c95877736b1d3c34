#pragma once
// Host settings addressed by numeric code (drawing colours, marker size, ...).
#include <cstddef>
#include <cstdint>

// Host setting codes.
namespace RVHostSetting {
constexpr int16_t kMarkerSize = 500;          // a real: tenths of a point per pixel
constexpr int16_t kHighlightColor = 1809;     // an RVRGBColor: the feedback colour
constexpr int16_t kExtendedProperties = 590;  // a 16-bit mode, set before a sink declares its extended properties
// 16-bit drawing settings that tools change while they draw their feedback.
constexpr int16_t k250 = 250;
constexpr int16_t k251 = 251;
constexpr int16_t k260 = 260;
constexpr int16_t k262 = 262;
constexpr int16_t k263 = 263;
}  // namespace RVHostSetting

class SDKHostSettings {
public:
    // Copies the setting's value (at most `size` bytes) into `value`; false for
    // a code the host does not know.
    virtual bool GetHostSettingByCode(int16_t code, void* value, size_t size) = 0;
    virtual bool SetHostSettingByCode(int16_t code, const void* value, size_t size) = 0;

protected:
    ~SDKHostSettings() = default;
};
