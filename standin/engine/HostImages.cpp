#include "HostImages.h"

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

namespace StandIn {

bool ReadImageSize(const std::filesystem::path& file, int32_t& width, int32_t& height) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    const auto big = [&](size_t at) {
        return static_cast<int32_t>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
                                    (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]});
    };
    width = big(16);
    height = big(20);
    return width > 0 && height > 0;
}

bool HostImages::LoadImage(const TXString& path) {
    m_width = m_height = 0;
    const std::filesystem::path file = m_strings.Resolve(path.str());
    int32_t width = 0;
    int32_t height = 0;
    if (file.empty() || !ReadImageSize(file, width, height)) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    m_width = width;
    m_height = height;
    m_bytes = bytes.str();
    m_name = file.filename().string();
    return true;
}

int32_t HostImages::GetImageState(uint8_t& state) {
    state = m_width > 0 ? kImageReady : 0;
    return 0;
}

int32_t HostImages::GetImageData(void* image, size_t& imageSize, void* name, size_t& nameSize) {
    if (m_width <= 0) return 1;
    if (!image && !name) {
        imageSize = m_bytes.size();
        nameSize = m_name.size();
        return 0;
    }
    if ((image && imageSize < m_bytes.size()) || (name && nameSize < m_name.size())) return 1;
    if (image) std::memcpy(image, m_bytes.data(), m_bytes.size());
    if (name) std::memcpy(name, m_name.data(), m_name.size());
    return 0;
}

}  // namespace StandIn
