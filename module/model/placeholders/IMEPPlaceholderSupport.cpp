/*
 * Holds a stored start point and a pending flag for each placeholder kind, in arrays indexed by
 * kind minus 1. It also holds one kept object handle, which NotifyObjectChanged sets and
 * TakeNotifiedObject clears. The host callback is not kept.
 */
#include "model/placeholders/IMEPPlaceholderSupport.h"

#include "rvfc/SDKLayer.h"

namespace RerureVidez::Objects {

IMEPPlaceholderSupport::IMEPPlaceholderSupport(HostCallback*) {
    using Norvaskel::Discipline;
    for (const Discipline discipline : {Discipline::kPiping, Discipline::kDucting, Discipline::kCableCarrier}) {
        // A named local is needed because the methods take the kind by reference.
        int32_t kind = Norvaskel::ToCode(discipline);
        // The arrays start zeroed, so this only makes sure no kind starts pending.
        ClearStartPoint(kind);
    }
}

bool IMEPPlaceholderSupport::GetStartPoint(int32_t& kind, RVPoint3D& point) {
    if (!KnownKind(kind)) return false;
    // Kind 1 reads slot 0 and kind 3 reads slot 2.
    point = m_startPoints[static_cast<size_t>(kind - 1)];
    return m_pending[static_cast<size_t>(kind - 1)];
}

void IMEPPlaceholderSupport::SetStartPoint(int32_t& kind, const RVPoint3D& point) {
    if (!KnownKind(kind)) return;
    m_startPoints[static_cast<size_t>(kind - 1)] = point;
    m_pending[static_cast<size_t>(kind - 1)] = true;
}

void IMEPPlaceholderSupport::ClearStartPoint(int32_t& kind) {
    if (KnownKind(kind)) m_pending[static_cast<size_t>(kind - 1)] = false;
}

void IMEPPlaceholderSupport::NotifyObjectChanged(RVHandle object) {
    // Set before the null check, so a null handle clears the kept object; each call replaces the
    // one before.
    m_notified = object;
    HostSDK* sdk = gSDK;
    if (!object) return;
    // The block carries the tag and the object's internal index, and the handle goes with it.
    RVNotificationBlock block{kNotificationTag, 0, sdk->GetObjectInternalIndex(object)};
    sdk->CallHostService(RVHostService::kRelayNotification, &block, object);
}

RVHandle IMEPPlaceholderSupport::TakeNotifiedObject() {
    const RVHandle object = m_notified;
    m_notified = nullptr;
    return object;
}

}  // namespace RerureVidez::Objects
