#pragma once
#include <array>

#include "HostCallback.h"
#include "RVCOM.h"
#include "RVGeometry.h"
#include "core/records/ComponentCodes.h"
#include "sdk/SDKTypes.h"

namespace RerureVidez::Objects {

// The pending start point with which each placeholder tool begins its next
// run, and the one changed object handed from the panes to the placeholder
// update support. Kinds are 1 pipe, 2 duct, 3 cable carrier; calls with any
// other kind do nothing and answer false.
class IMEPPlaceholderSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{ADB4D6C7-FFA4-4CAF-A135-EB4E90775537}");
    // The notification that hands the object over.
    static constexpr uint32_t kNotificationTag = 0x4E4B524E;  // 'NKRN'

    explicit IMEPPlaceholderSupport(HostCallback* callback);

    // Copies the kind's stored point, pending or not; true when it is pending.
    virtual bool GetStartPoint(int32_t& kind, RVPoint3D& point);
    // Stores the point and marks it pending.
    virtual void SetStartPoint(int32_t& kind, const RVPoint3D& point);
    // Marks the point as not pending; the point stays stored.
    virtual void ClearStartPoint(int32_t& kind);
    // Keeps the object and has the host tell the placeholder update support
    // ('NKRN'); a null handle only forgets the kept object.
    virtual void NotifyObjectChanged(RVHandle object);
    // The kept object, forgotten as it is handed out; null when none.
    virtual RVHandle TakeNotifiedObject();

private:
    // The kinds are the codes of the placeholders' disciplines.
    static bool KnownKind(int32_t kind) {
        const auto discipline = Norvaskel::DisciplineFromCode(kind);
        return discipline && *discipline != Norvaskel::Discipline::kNone;
    }

    std::array<RVPoint3D, 3> m_startPoints{};
    std::array<bool, 3> m_pending{};
    RVHandle m_notified = nullptr;
};

}  // namespace RerureVidez::Objects
