/*
 * Answers the host-version query by copying four fields out of the HostSession.
 */
#include "ApplicationService.h"

#include "HostSession.h"

namespace StandIn {

void ApplicationService::GetHostVersionInfo(int16_t& product, int16_t& major, int16_t& minor, int16_t& maintenance) {
    // Read through a const view, so the query cannot change the session.
    const HostSession& session = m_session;
    product = session.hostProduct;
    major = session.hostMajorVersion;
    minor = session.hostMinorVersion;
    maintenance = session.hostMaintenance;
}

}  // namespace StandIn
