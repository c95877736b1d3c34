#include "MenuHost.h"

#include "ComponentRegistry.h"
#include "IExtension.h"
#include "IMenuEventSink.h"
#include "ParametricHost.h"

namespace StandIn {

IExtensionMenu* MenuHost::Find(const TXString& universalName) {
    ComponentRegistry& registry = m_components;
    for (const auto& registration : registry.Registrations()) {
        if (!registration.group || !(*registration.group == RVExtensionGroup::kMenus)) continue;
        IExtensionMenu*& menu = m_made[registration.id];
        if (!menu) {
            IRVUnknown* object = nullptr;
            if (registry.QueryInterface(registration.id, &object) != 0 || !object) continue;
            menu = dynamic_cast<IExtensionMenu*>(object);
            if (!menu) {
                registry.ReleaseInterface(object);
                continue;
            }
        }
        if (menu->GetUniversalName().EqualNoCase(universalName)) return menu;
    }
    return nullptr;
}

bool MenuHost::Run(const TXString& universalName, int32_t chunk) {
    IExtensionMenu* menu = Find(universalName);
    IMenuEventSink* sink = menu ? menu->GetMenuEventSink() : nullptr;
    if (!sink) return false;
    const HostCall call(m_parametrics);
    sink->OnExecute(chunk);
    return true;
}

}  // namespace StandIn
