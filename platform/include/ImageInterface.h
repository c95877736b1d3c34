#pragma once
// The host's image interface: loads one image of the host's or a module's
// resource folders and tells its size in pixels. Custom controls draw the
// image by its path (SDKCustomControls::DrawCustomImage).
#include <cstddef>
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
    // Whether an image is loaded: kImageReady after a LoadImage that found one.
    static constexpr uint8_t kImageReady = 1;
    virtual int32_t GetImageState(uint8_t& state) = 0;
    // With null blocks, gives the sizes; else fills blocks of those sizes
    // with the loaded image's bytes and its file name. Non-zero when no
    // image is loaded or a block is too small.
    virtual int32_t GetImageData(void* image, size_t& imageSize, void* name, size_t& nameSize) = 0;
};
