#pragma once
// Line-by-line access to a host file. A written file replaces its target
// atomically: lines go to a file beside it, renamed over the target at Close.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Filing.h"

namespace StandIn {

class HostRawFile final : public RVCOMImpl<RawFileInterface> {
public:
    HostRawFile() = default;
    ~HostRawFile() override;

    int32_t OpenForReading(FileInterface* file, int32_t mode) override;
    int32_t OpenForWriting(FileInterface* file) override;
    int32_t ReadLine(TXString& out) override;
    int32_t WriteLine(const TXString& line) override;
    int32_t Close() override;

private:
    bool IsOpen() const { return m_in.is_open() || m_out; }
    void DiscardWrite();

    std::ifstream m_in;
    std::FILE* m_out = nullptr;
    std::filesystem::path m_target;
    std::filesystem::path m_aside;
    bool m_writeFailed = false;
};

}  // namespace StandIn
