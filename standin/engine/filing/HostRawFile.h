#pragma once
// Line-by-line access to a host file. A written file replaces its target
// atomically (AtomicFile): nothing changes until Close.
#include <filesystem>
#include <fstream>

#include "Filing.h"
#include "filing/AtomicFile.h"

namespace StandIn {

class HostRawFile final : public RVCOMImpl<RawFileInterface> {
public:
    HostRawFile() = default;
    ~HostRawFile() override = default;

    int32_t OpenForReading(FileInterface* file, int32_t mode) override;
    int32_t OpenForWriting(FileInterface* file) override;
    int32_t ReadLine(TXString& out) override;
    int32_t WriteLine(const TXString& line) override;
    int32_t Close() override;

private:
    bool IsOpen() const { return m_in.is_open() || m_out.IsOpen(); }

    std::ifstream m_in;
    AtomicFile m_out;  // a write not closed is discarded with it
};

}  // namespace StandIn
