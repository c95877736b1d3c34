#pragma once
// One registration of the module: how it answers each action of the host's
// entry call. Extensions, interfaces in a group and plain interfaces answer
// create and release requests in their own way; the reply to the host comes
// out of the whole walk over the list.
#include <new>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "HostCallback.h"
#include "IObjUpdateSupport.h"
#include "PluginModule.h"
#include "rvfc/GuardedEventSinks.h"

namespace Norvaskel {

class RegistrationEntry {
public:
    enum class Kind { Extension, GroupInterface, PlainInterface };

    RegistrationEntry(Kind kind, const RVGUID& id, const RVGUID* group, IRVUnknown* (*create)(HostCallback*),
                      bool (*isOwnClass)(IRVUnknown*))
        : m_kind(kind), m_id(id), m_group(group ? *group : RVGUID{}), m_create(create), m_isOwnClass(isOwnClass) {}

    Kind GetKind() const { return m_kind; }
    const RVGUID& GetID() const { return m_id; }
    const RVGUID& GetGroup() const { return m_group; }

    // Hands one action to this entry; `reply` carries the walk's reply.
    void Handle(int32_t action, void* context, const RVGUID* id, IRVUnknown** object, HostCallback* callback,
                int32_t& reply) const;

private:
    void Register(void* context) const;
    void Create(const RVGUID* id, IRVUnknown** object, HostCallback* callback, int32_t& reply) const;
    void Release(const RVGUID* id, IRVUnknown** object, int32_t& reply) const;

    Kind m_kind;
    RVGUID m_id;
    RVGUID m_group;
    IRVUnknown* (*m_create)(HostCallback*);
    bool (*m_isOwnClass)(IRVUnknown*);
};

template <class T>
IRVUnknown* CreateRegistered(HostCallback* callback) {
    return new (std::nothrow) T(callback);
}

template <class T>
bool IsRegisteredClass(IRVUnknown* object) {
    return object && typeid(*object) == typeid(T);
}

template <class T>
RegistrationEntry Extension(const RVGUID& group) {
    return {RegistrationEntry::Kind::Extension, T::kID, &group, &CreateRegistered<T>, &IsRegisteredClass<T>};
}

// What the host is handed of a group member: an update support's calls run
// guarded (GuardedEventSinks.h).
template <class T>
using HostFaceOf = std::conditional_t<std::is_base_of_v<RerureVidez::Extension::IObjUpdateSupport, T>,
                                      RVFC::GuardedUpdateSupport<T>, T>;

template <class T>
RegistrationEntry GroupInterface(const RVGUID& group) {
    return {RegistrationEntry::Kind::GroupInterface, T::kID, &group, &CreateRegistered<HostFaceOf<T>>,
            &IsRegisteredClass<HostFaceOf<T>>};
}

template <class T>
RegistrationEntry Plain() {
    return {RegistrationEntry::Kind::PlainInterface, T::kID, nullptr, &CreateRegistered<T>, &IsRegisteredClass<T>};
}

// All 139 registrations in their fixed order.
const std::vector<RegistrationEntry>& RegistrationList();

}  // namespace Norvaskel
