#pragma once
// The host's file object: names one file path, which need not exist yet.
#include <filesystem>

#include "Filing.h"

namespace StandIn {

struct HostConfig;

class HostFile final : public RVCOMImpl<FileInterface> {
public:
    explicit HostFile(const HostConfig& config) : m_config(config) {}
    HostFile(const HostConfig& config, std::filesystem::path file) : m_config(config), m_path(std::move(file)) {}

    int32_t SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) override;
    int32_t SetByFullPath(const TXString& fullPath) override;
    int32_t GetName(TXString& out) override;
    int32_t DeleteOnDisk() override;
    int32_t Validate() override { return m_path.empty() ? 1 : 0; }
    int32_t GetFullPath(TXString& out) override;
    bool ExistsOnDisk() override;

    // Empty until set.
    const std::filesystem::path& Path() const { return m_path; }

private:
    const HostConfig& m_config;
    std::filesystem::path m_path;
};

}  // namespace StandIn
