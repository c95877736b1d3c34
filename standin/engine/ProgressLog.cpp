#include "ProgressLog.h"

namespace StandIn {

int32_t HostProgress::Open(const TXString& text, int16_t steps) {
    Close();
    m_log.m_displays.push_back({text, steps, {}, false});
    m_open = static_cast<ptrdiff_t>(m_log.m_displays.size()) - 1;
    return 0;
}

int32_t HostProgress::SetPosition(int16_t position) {
    if (!IsOpen()) return 1;
    m_log.m_displays[static_cast<size_t>(m_open)].positions.push_back(position);
    return 0;
}

int32_t HostProgress::Close() {
    if (!IsOpen()) return 1;
    m_log.m_displays[static_cast<size_t>(m_open)].closed = true;
    m_open = -1;
    return 0;
}

}  // namespace StandIn
