/*
 * Answers host routine and service calls for extensions. The single named routine handled
 * activates a tool by universal name, and the single service handled relays a notification's tag
 * and value to the update supports. Tool activation asks the tool host first. If that fails, it
 * searches the registered tool extensions and records a match as the session's active tool.
 */
#include "ComponentRegistry.h"
#include "HostSession.h"
#include "IExtension.h"
#include "ToolHost.h"
#include "UpdateSupports.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool HostRoutinesService::CallNamedHostRoutine(const TXString& routine, HostCallback::MessageBlock& block, int32_t) {
    if (routine == RVHostRoutine::kCallToolByName) {
        const auto& name = block.arguments[0];
        // Only a non-null text argument in the first slot counts; any other kind fails without
        // activating anything.
        return name.kind == HostCallback::MessageBlock::kArgText && name.text && ActivateTool(name.text);
    }
    return false;
}

int32_t HostRoutinesService::CallHostService(int32_t service, void* block, RVHandle) {
    // Returns -1 for any other service or a null block, and 0 once the notification is passed on.
    if (service != RVHostService::kRelayNotification || !block) return -1;
    const auto* notification = static_cast<const RVNotificationBlock*>(block);
    m_updates.Notify(notification->tag, notification->value);
    return 0;
}

bool HostRoutinesService::ActivateTool(const TXString& universalName) {
    if (universalName.IsEmpty()) return false;
    // A tool with an event sink runs as the user would have chosen it.
    if (m_tools.Choose(universalName)) return true;
    ComponentRegistry& registry = m_components;
    for (const auto& registration : registry.Registrations()) {
        if (!registration.group || !(*registration.group == RVExtensionGroup::kTools)) continue;
        IRVUnknown* object = nullptr;
        // Every interface obtained here is released before the loop moves on or returns, whether
        // or not its name matched.
        if (registry.QueryInterface(registration.id, &object) != 0 || !object) continue;
        auto* tool = dynamic_cast<IExtension*>(object);
        const bool found = tool && tool->GetUniversalName() == universalName;
        registry.ReleaseInterface(object);
        if (!found) continue;
        // This fallback only records the name in the session; no tool event sink is run.
        m_session.activeTool = universalName;
        return true;
    }
    return false;
}

}  // namespace StandIn
