/*
 * Declares the host routines service, which bridges SDK calls to the tool host, update supports,
 * component registry and session it holds by reference.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class ToolHost;
class UpdateSupports;
class ComponentRegistry;
struct HostSession;

class HostRoutinesService : public virtual SDKHostRoutines {
public:
    HostRoutinesService(ToolHost& tools, UpdateSupports& updates, ComponentRegistry& components, HostSession& session)
        : m_tools(tools), m_updates(updates), m_components(components), m_session(session) {}
    bool CallNamedHostRoutine(const TXString& routine, HostCallback::MessageBlock& block, int32_t value) override;
    int32_t CallHostService(int32_t service, void* block, RVHandle object) override;

private:
    // Makes the registered tool of that universal name current.
    bool ActivateTool(const TXString& universalName);

    // All four are references, so the objects behind them must outlive the service.
    ToolHost& m_tools;
    UpdateSupports& m_updates;
    ComponentRegistry& m_components;
    // Its activeTool is written when ActivateTool finds the tool through the registry rather than
    // the tool host.
    HostSession& m_session;
};

}  // namespace StandIn
