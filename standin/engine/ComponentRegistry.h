#pragma once
// The host's component model: what modules registered, in order, and the live
// interface objects the host handed out.
//
// Registrations are kept in order with their groups; objects are created
// through the module's entry call (PluginModule::kActionCreate) and released
// through kActionRelease when the last reference goes. One shared instance is
// made of each interface marked IRVSingletonUnknown. A create reply of
// kReplyFailed with an object made counts as success: the object decides.
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ModuleLibrary.h"
#include "RVCOM.h"

namespace StandIn {

class ComponentRegistry final : public IRVComponentServices {
public:
    struct Registration {
        RVGUID id;
        std::optional<RVGUID> group;  // none for plain interfaces
        ModuleLibrary* module = nullptr;
    };

    explicit ComponentRegistry(HostCallback* callback) : m_callback(callback) {}
    ~ComponentRegistry();

    // An interface the host itself offers; the object stays the host's.
    void AddHostInterface(const RVGUID& id, IRVUnknown* object) { m_hostInterfaces[id] = object; }
    // A host that does not offer the interface.
    void RemoveHostInterface(const RVGUID& id) { m_hostInterfaces.erase(id); }
    // A stateful host interface: every query makes a new object, which the
    // host deletes when its last reference is released.
    using HostFactory = std::function<std::unique_ptr<IRVUnknown>()>;
    void AddHostFactory(const RVGUID& id, HostFactory make) { m_hostFactories[id] = std::move(make); }
    // A host that offers no such stateful interface.
    void RemoveHostFactory(const RVGUID& id) { m_hostFactories.erase(id); }

    int32_t RegisterExtension(void* context, const RVGUID& id, const RVGUID& group, bool enabled) override;
    int32_t RegisterInterface(void* context, const RVGUID& id, bool enabled) override;
    int32_t QueryInterface(const RVGUID& id, IRVUnknown** out) override;
    int32_t ReleaseInterface(IRVUnknown* object) override;
    int32_t GetGroupMemberCount(const RVGUID& group) override;
    bool GetGroupMember(const RVGUID& group, int32_t index, RVGUID& out) override;

    const std::vector<Registration>& Registrations() const { return m_registrations; }
    const Registration* Find(const RVGUID& id) const;
    size_t LiveObjectCount() const { return m_live.size(); }
    // Objects made by host factories and not yet released.
    size_t HostMadeObjectCount() const { return m_hostMade.size(); }
    // Releases every object the host still holds (at shutdown).
    void ReleaseAll();

private:
    struct Live {
        RVGUID id;
        ModuleLibrary* module = nullptr;
    };

    HostCallback* m_callback;
    std::vector<Registration> m_registrations;
    std::unordered_map<RVGUID, size_t, RVGUIDHash> m_byId;
    std::unordered_map<RVGUID, IRVUnknown*, RVGUIDHash> m_hostInterfaces;
    std::unordered_map<RVGUID, IRVUnknown*, RVGUIDHash> m_singletons;
    std::unordered_map<IRVUnknown*, Live> m_live;
    std::unordered_map<RVGUID, HostFactory, RVGUIDHash> m_hostFactories;
    std::unordered_map<IRVUnknown*, std::unique_ptr<IRVUnknown>> m_hostMade;
};

}  // namespace StandIn
