#pragma once
#include <string>
// The host's image interface: images of the resource folders, measured
// from their files (PNG).
#include <filesystem>

#include "ImageInterface.h"
#include "StringTables.h"

namespace StandIn {

// Width and height of a PNG file; false when the file is none.
bool ReadImageSize(const std::filesystem::path& file, int32_t& width, int32_t& height);

class HostImages final : public RVCOMImpl<ImageInterface> {
public:
    explicit HostImages(StringTables& strings) : m_strings(strings) {}
    bool LoadImage(const TXString& path) override;
    int32_t GetWidth() override { return m_width; }
    int32_t GetHeight() override { return m_height; }
    int32_t GetImageState(uint8_t& state) override;
    int32_t GetImageData(void* image, size_t& imageSize, void* name, size_t& nameSize) override;

private:
    StringTables& m_strings;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::string m_bytes;  // of the loaded image
    std::string m_name;
};

}  // namespace StandIn
