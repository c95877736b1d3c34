#pragma once
// The host's file object: names one file path, which need not exist yet.
#include <filesystem>

#include "Filing.h"

namespace StandIn {

class Engine;

class HostFile final : public RVCOMImpl<FileInterface> {
public:
    explicit HostFile(Engine& engine) : m_engine(engine) {}
    HostFile(Engine& engine, std::filesystem::path file) : m_engine(engine), m_path(std::move(file)) {}

    int32_t SetByLocation(int32_t selector, uint8_t userFlag, const TXString& relativePath) override;
    int32_t SetByFullPath(const TXString& fullPath) override;
    int32_t GetName(TXString& out) override;
    int32_t DeleteOnDisk() override;
    int32_t Validate() override { return m_path.empty() ? 1 : 0; }
    int32_t GetFullPath(TXString& out) override;
    int32_t ExistsOnDisk(bool& exists) override;

    // Empty until set.
    const std::filesystem::path& Path() const { return m_path; }

private:
    Engine& m_engine;
    std::filesystem::path m_path;
};

}  // namespace StandIn
