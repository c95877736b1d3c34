/*
 * Applies one host action to one registration entry. Register announces the entry to the component
 * services. Create builds the object only when the requested id is this entry's. Release deletes
 * only an object of the entry's own class. The reply is passed by reference through every entry of
 * the list, and each kind of entry fails it under different conditions, so an entry's effect on
 * the reply depends on its kind.
 */
#include "entry/RegistrationList.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using namespace PluginModule;

void RegistrationEntry::Handle(int32_t action, void* context, const RVGUID* id, IRVUnknown** object,
                               HostCallback* callback, int32_t& reply) const {
    switch (action) {
        case kActionRegister:
            Register(context);
            break;
        case kActionCreate:
            Create(id, object, callback, reply);
            break;
        case kActionRelease:
            Release(id, object, reply);
            break;
        default:
            // -6 only lets plain interfaces compare the identifier.
            break;
    }
}

void RegistrationEntry::Register(void* context) const {
    IRVComponentServices* services = RVFC::GetComponentServices();
    // Without component services nothing is registered, and no failure is reported.
    if (!services) return;
    if (m_kind == Kind::PlainInterface)
        services->RegisterInterface(context, m_id, true);
    else
        services->RegisterExtension(context, m_id, m_group, true);
}

void RegistrationEntry::Create(const RVGUID* id, IRVUnknown** object, HostCallback* callback, int32_t& reply) const {
    if (!object) {
        reply = kReplyFailed;
        return;
    }
    // Only the matching entry creates, but the checks below run for every entry. An Extension
    // fails the reply only for its own id. A GroupInterface fails it only when *object is null and
    // the reply is still OK. A plain interface fails it whenever *object is null or the reply is
    // already failed.
    const bool own = id && *id == m_id;
    if (own) *object = m_create(callback);
    switch (m_kind) {
        case Kind::Extension:
            if (own && (!*object || reply != kReplyOK)) reply = kReplyFailed;
            break;
        case Kind::GroupInterface:
            if (!*object && reply == kReplyOK) reply = kReplyFailed;
            break;
        case Kind::PlainInterface:
            if (!*object || reply != kReplyOK) reply = kReplyFailed;
            break;
    }
}

void RegistrationEntry::Release(const RVGUID* id, IRVUnknown** object, int32_t& reply) const {
    if (!id || !(*id == m_id) || !object) return;
    // An object of this entry's class is deleted and the caller's pointer is nulled. The reply is
    // then failed for every kind except GroupInterface. A GroupInterface fails it only when the
    // object was not its own and the reply was still OK.
    const bool ownClass = m_isOwnClass(*object);
    if (ownClass) {
        delete *object;
        *object = nullptr;
    }
    if (m_kind != Kind::GroupInterface || (!ownClass && reply == kReplyOK)) reply = kReplyFailed;
}

}  // namespace Norvaskel
