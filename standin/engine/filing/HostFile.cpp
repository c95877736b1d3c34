#include "filing/HostFile.h"

#include "PathRules.h"
#include "filing/HostLocations.h"

namespace StandIn {

int32_t HostFile::SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) {
    m_path.clear();
    const std::filesystem::path path = ResolveLocation(m_config, selector, userFlag, relativePath.str());
    if (path.empty() || !path.has_filename()) return 1;
    m_path = path;
    return 0;
}

int32_t HostFile::SetByFullPath(const TXString& fullPath) {
    m_path.clear();
    const std::filesystem::path path(fullPath.str());
    if (!path.is_absolute() || !StaysInside(path.relative_path()) || !path.has_filename()) return 1;
    m_path = path.lexically_normal();
    return 0;
}

int32_t HostFile::DeleteOnDisk() {
    std::error_code error;
    if (m_path.empty() || !std::filesystem::is_regular_file(m_path, error)) return 1;
    return std::filesystem::remove(m_path, error) && !error ? 0 : 1;
}

bool HostFile::ExistsOnDisk() {
    std::error_code error;
    return !m_path.empty() && std::filesystem::is_regular_file(m_path, error);
}

int32_t HostFile::GetName(TXString& out) {
    out.Clear();
    if (m_path.empty()) return 1;
    out = TXString(m_path.filename().string());
    return 0;
}

int32_t HostFile::GetFullPath(TXString& out) {
    out.Clear();
    if (m_path.empty()) return 1;
    out = TXString(m_path.string());
    return 0;
}

}  // namespace StandIn
