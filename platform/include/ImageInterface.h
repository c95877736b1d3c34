#pragma once
// The host's image interface: loads one image of the host's or a module's
// resource folders and tells its size in pixels. Custom controls draw the
// image by its path (SDKCustomControls::DrawCustomImage).
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class ImageInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7E8C933D-CC09-4202-B14F-EFFB04FA4423}");

    // A path below the resource folders, e.g. "Rerurevidez/Images/x.png";
    // false when there is no such image.
    virtual bool LoadImage(const TXString& path) = 0;
    // Of the loaded image; 0 when none is loaded.
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;
};
