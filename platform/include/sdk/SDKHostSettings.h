#pragma once
// Host settings addressed by numeric code (drawing colours, marker size, ...).
#include <cstddef>
#include <cstdint>

class SDKHostSettings {
public:
    // Copies the setting's value (at most `size` bytes) into `value`; false for
    // a code the host does not know.
    virtual bool GetHostSettingByCode(int16_t code, void* value, size_t size) = 0;
    virtual bool SetHostSettingByCode(int16_t code, const void* value, size_t size) = 0;

protected:
    ~SDKHostSettings() = default;
};
