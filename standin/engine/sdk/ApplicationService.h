/*
 * Implements the host-version part of the host interface from a HostSession held by reference,
 * which must outlive the service.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

struct HostSession;

class ApplicationService : public virtual SDKApplication {
public:
    explicit ApplicationService(HostSession& session) : m_session(session) {}
    void GetHostVersionInfo(int16_t& product, int16_t& major, int16_t& minor, int16_t& maintenance) override;

private:
    HostSession& m_session;
};

}  // namespace StandIn
