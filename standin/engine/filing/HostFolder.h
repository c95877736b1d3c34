#pragma once
// The host's folder object over a real directory.
#include <filesystem>

#include "Filing.h"

namespace StandIn {

struct HostSession;
struct HostConfig;

class HostFolder final : public RVCOMImpl<FolderInterface> {
public:
    HostFolder(const HostConfig& config, HostSession& session) : m_config(config), m_session(session) {}
    HostFolder(const HostConfig& config, HostSession& session, std::filesystem::path directory)
        : m_config(config), m_session(session), m_path(std::move(directory)) {}

    int32_t SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) override;
    int32_t SetByFullPath(const TXString& fullPath) override;
    bool Exists() override;
    // Shown folders are noted in the host session.
    int32_t Reveal() override;
    int32_t GetFullPath(TXString& out) override;
    int32_t GetName(TXString& out) override;
    int32_t EnumerateContents(RerureVidez::Filing::IFolderContentListener* listener, uint8_t flag) override;

    // Empty until set.
    const std::filesystem::path& Path() const { return m_path; }
    // The host's own choosers name the folder the user chose.
    void SetPath(std::filesystem::path directory) { m_path = std::move(directory); }

private:
    const HostConfig& m_config;
    HostSession& m_session;
    std::filesystem::path m_path;  // empty until set
};

}  // namespace StandIn
