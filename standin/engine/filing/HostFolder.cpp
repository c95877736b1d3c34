#include "filing/HostFolder.h"

#include <algorithm>
#include <vector>

#include "HostSession.h"
#include "PathRules.h"
#include "filing/HostFile.h"
#include "filing/HostLocations.h"

namespace StandIn {

int32_t HostFolder::SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) {
    m_path.clear();
    const std::filesystem::path path = ResolveLocation(m_config, selector, userFlag, relativePath.str());
    std::error_code error;
    if (path.empty() || (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))) return 1;
    m_path = path;
    return 0;
}

int32_t HostFolder::SetByFullPath(const TXString& fullPath) {
    m_path.clear();
    const std::filesystem::path path(fullPath.str());
    std::error_code error;
    if (!path.is_absolute() || !StaysInside(path.relative_path())) return 1;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)) return 1;
    m_path = path.lexically_normal();
    return 0;
}

bool HostFolder::Exists() {
    std::error_code error;
    return !m_path.empty() && std::filesystem::is_directory(m_path, error);
}

int32_t HostFolder::Reveal() {
    if (!Exists()) return 1;
    m_session.revealedFolders.push_back(m_path);
    return 0;
}

int32_t HostFolder::GetFullPath(TXString& out) {
    out.Clear();
    if (m_path.empty()) return 1;
    std::string text = m_path.string();
    if (text.back() != '/') text += '/';
    out = TXString(text);
    return 0;
}

int32_t HostFolder::GetName(TXString& out) {
    out.Clear();
    if (m_path.empty()) return 1;
    out = TXString(LastComponent(m_path));
    return 0;
}

int32_t HostFolder::EnumerateContents(RerureVidez::Filing::IFolderContentListener* listener, uint8_t) {
    if (m_path.empty() || !listener) return 1;
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(m_path, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    if (error) return 1;
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        if (entry.is_directory(error)) {
            HostFolder item(m_config, m_session, entry.path());
            listener->OnFolder(&item);
        } else if (entry.is_regular_file(error)) {
            HostFile item(m_config, entry.path());
            listener->OnFile(&item);
        }
    }
    return 0;
}

}  // namespace StandIn
