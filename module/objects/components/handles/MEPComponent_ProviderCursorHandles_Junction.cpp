/*
 * Lets a press on a junction's control point add or remove the leg pointing that way.
 * JunctionHasLegAtHandle compares the direction from the centre to the control point with each
 * leg's direction. The cursor and help text use it to show a minus or a plus sign, and
 * OnHandleDragStart toggles the leg. GetHandleCursor sets m_object and GetHandleHelpText reads it,
 * so the help text follows the object of the last cursor request until a drag clears it.
 */
#include "objects/components/handles/MEPComponent_ProviderCursorHandles_Junction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/host/UndoScope.h"
#include "model/components/RVMEPJunctionObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVMEPJunctionObj;

// The host's equality of points.
constexpr double kSameDirection = 1e-7;
const TXString kMinusImage = "Norvaskel/Images/Controlpoints/ControlPoint_MinusSign.png";
const TXString kPlusImage = "Norvaskel/Images/Controlpoints/ControlPoint_PlusSign.png";

// Euclidean distance between the two directions, not a per-axis check.
bool SameDirection(const RVVector3D& a, const RVVector3D& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < kSameDirection;
}

// The direction from the junction's centre to its control point; false when
// the control point cannot be read.
bool HandleDirection(const RVMEPJunctionObj& junction, int32_t index, RVVector3D& direction) {
    RVPoint3D point;
    if (!gSDK->GetControlPoint(junction.GetHandle(), index, point)) return false;
    direction = junction.DirectionFromCentre(point);
    return true;
}

}  // namespace

bool JunctionHasLegAtHandle(RVHandle junction, int32_t index) {
    if (!junction) return false;
    const RVMEPJunctionObj wrapper(junction);
    RVVector3D direction;
    // A null junction or an unreadable control point counts as having no leg.
    if (!HandleDirection(wrapper, index, direction)) return false;
    const auto& legs = wrapper.Legs();
    return std::any_of(legs.begin(), legs.end(),
                       [&](const JunctionLeg& leg) { return SameDirection(leg.Direction, direction); });
}

TXString MEPComponent_ProviderCursorHandles_Junction::GetHandleHelpText(const RVHandleContext& context) {
    if (context.index < 0) return {};
    return TXString::LoadLocalized("MEPSettings",
                                   JunctionHasLegAtHandle(m_object, context.index) ? "RemoveLeg" : "AddLeg");
}

TXString MEPComponent_ProviderCursorHandles_Junction::GetHandleCursor(const RVHandleContext& context,
                                                                      RVCursorHotSpot& hotSpot) {
    hotSpot = {0, 0};
    m_object = context.object;
    if (context.index < 0) return {};
    hotSpot = {4, 4};
    return JunctionHasLegAtHandle(context.object, context.index) ? kMinusImage : kPlusImage;
}

bool MEPComponent_ProviderCursorHandles_Junction::OnHandleDragStart(const RVHandleContext& context) {
    if (context.index < 0) return false;
    const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify junction leg");
    (void)step.RecordBeforeModify(context.object);
    RVMEPJunctionObj junction(context.object);
    std::vector<JunctionLeg> legs;
    (void)junction.ReadLegs(legs);
    JunctionLeg added;
    // An unreadable control point leaves the legs as they were.
    if (!HandleDirection(junction, context.index, added.Direction)) return false;
    const auto same = std::find_if(legs.begin(), legs.end(), [&](const JunctionLeg& leg) {
        return SameDirection(leg.Direction, added.Direction);
    });
    // Only the first leg in the same direction is removed. A new leg carries just the direction,
    // with its other fields as a default JunctionLeg gives them.
    if (same != legs.end())
        legs.erase(same);
    else
        legs.push_back(added);
    junction.WriteLegs(legs);
    junction.ResetObject();
    // False on every path, so the press never becomes a drag.
    return false;
}

}  // namespace Norvaskel
