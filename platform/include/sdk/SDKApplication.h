#pragma once
// What the running host application tells about itself.
#include <cstdint>

class SDKApplication {
public:
    // The host's version: its product code, major version (28 for the 2023
    // release), minor version and maintenance release.
    virtual void GetHostVersionInfo(int16_t& product, int16_t& major, int16_t& minor, int16_t& maintenance) = 0;

protected:
    ~SDKApplication() = default;
};
