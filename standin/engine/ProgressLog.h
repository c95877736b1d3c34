#pragma once
// What the host's progress displays showed, in order, so tests can see how
// long work reported itself.
#include <cstddef>
#include <vector>

#include "ProgressInterface.h"

namespace StandIn {

class ProgressLog {
public:
    struct Display {
        TXString text;
        int16_t steps = 0;
        std::vector<int16_t> positions;  // every position set, in order
        bool closed = false;
    };

    const std::vector<Display>& Displays() const { return m_displays; }
    void Clear() { m_displays.clear(); }

private:
    friend class HostProgress;
    std::vector<Display> m_displays;
};

// One progress display object of the host; its display is the log's entry it
// opened.
class HostProgress final : public RVCOMImpl<ProgressInterface> {
public:
    explicit HostProgress(ProgressLog& log) : m_log(log) {}
    ~HostProgress() override { Close(); }

    int32_t Open(const TXString& text, int16_t steps) override;
    int32_t SetPosition(int16_t position) override;
    int32_t Close() override;

private:
    // A cleared log forgets the open display too.
    bool IsOpen() const { return m_open >= 0 && static_cast<size_t>(m_open) < m_log.m_displays.size(); }

    ProgressLog& m_log;
    // Index of the open display in the log; -1 when none is open.
    ptrdiff_t m_open = -1;
};

}  // namespace StandIn
