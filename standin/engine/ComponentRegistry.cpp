#include "ComponentRegistry.h"

namespace StandIn {

ComponentRegistry::~ComponentRegistry() { ReleaseAll(); }

int32_t ComponentRegistry::RegisterExtension(void* context, const RVGUID& id, const RVGUID& group, bool) {
    auto* module = static_cast<ModuleLibrary*>(context);
    if (!module || m_byId.count(id)) return 1;
    m_byId[id] = m_registrations.size();
    m_registrations.push_back({id, group, module});
    return 0;
}

int32_t ComponentRegistry::RegisterInterface(void* context, const RVGUID& id, bool) {
    auto* module = static_cast<ModuleLibrary*>(context);
    if (!module || m_byId.count(id)) return 1;
    m_byId[id] = m_registrations.size();
    m_registrations.push_back({id, std::nullopt, module});
    return 0;
}

const ComponentRegistry::Registration* ComponentRegistry::Find(const RVGUID& id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : &m_registrations[it->second];
}

int32_t ComponentRegistry::QueryInterface(const RVGUID& id, IRVUnknown** out) {
    if (!out) return 1;
    *out = nullptr;
    if (const auto it = m_hostInterfaces.find(id); it != m_hostInterfaces.end()) {
        it->second->AddRef();
        *out = it->second;
        return 0;
    }
    if (const auto it = m_hostFactories.find(id); it != m_hostFactories.end()) {
        std::unique_ptr<IRVUnknown> made = it->second();
        if (!made) return 1;
        IRVUnknown* object = made.get();
        object->AddRef();
        m_hostMade[object] = std::move(made);
        *out = object;
        return 0;
    }
    if (const auto it = m_singletons.find(id); it != m_singletons.end()) {
        it->second->AddRef();
        *out = it->second;
        return 0;
    }
    const Registration* registration = Find(id);
    if (!registration) return 1;
    ModuleLibrary* module = registration->module;
    IRVUnknown* object = nullptr;
    // A module may answer 12 with the object made: the object decides.
    module->Main(PluginModule::kActionCreate, nullptr, &id, &object, m_callback);
    if (!object) return 1;
    object->AddRef();
    m_live[object] = {id, module};
    if (object->IsSingletonInstance()) m_singletons[id] = object;
    *out = object;
    return 0;
}

int32_t ComponentRegistry::ReleaseInterface(IRVUnknown* object) {
    if (!object) return 1;
    for (const auto& [id, hosted] : m_hostInterfaces)
        if (hosted == object) {
            object->Release();
            return 0;
        }
    if (const auto made = m_hostMade.find(object); made != m_hostMade.end()) {
        if (object->Release() == 0) m_hostMade.erase(made);
        return 0;
    }
    const auto it = m_live.find(object);
    if (it == m_live.end()) return 1;
    if (object->Release() > 0) return 0;
    const Live live = it->second;
    m_live.erase(it);
    if (const auto s = m_singletons.find(live.id); s != m_singletons.end() && s->second == object)
        m_singletons.erase(s);
    IRVUnknown* doomed = object;
    live.module->Main(PluginModule::kActionRelease, nullptr, &live.id, &doomed, m_callback);
    return 0;
}

void ComponentRegistry::ReleaseAll() {
    while (!m_live.empty()) {
        const auto it = m_live.begin();
        const Live live = it->second;
        IRVUnknown* doomed = it->first;
        m_live.erase(it);
        live.module->Main(PluginModule::kActionRelease, nullptr, &live.id, &doomed, m_callback);
    }
    m_singletons.clear();
    m_hostMade.clear();
}

int32_t ComponentRegistry::GetGroupMemberCount(const RVGUID& group) {
    int32_t count = 0;
    for (const Registration& r : m_registrations)
        if (r.group && *r.group == group) ++count;
    return count;
}

bool ComponentRegistry::GetGroupMember(const RVGUID& group, int32_t index, RVGUID& out) {
    for (const Registration& r : m_registrations)
        if (r.group && *r.group == group && index-- == 0) {
            out = r.id;
            return true;
        }
    return false;
}

}  // namespace StandIn
