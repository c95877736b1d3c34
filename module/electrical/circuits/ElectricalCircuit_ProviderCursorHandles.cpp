/*
 * Implements the tag handles of a circuit object. Drag start stores the cursor point. The host's
 * drawing calls preview from that point to the cursor. The call named as the release moves one
 * member connector's tag by the cursor minus the click point and regenerates the circuit. The
 * members are looked up afresh on each move, through the circuit's system ID parameter and the
 * host's MEP system support service.
 */
#include "electrical/circuits/ElectricalCircuit_ProviderCursorHandles.h"

#include <vector>

#include "core/host/HostPreferenceGuard.h"
#include "core/host/UndoScope.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

namespace Norvaskel {
namespace {

using RerureVidez::Objects::IMEPSystemSupport;

// Sent as the handle message only for a negative handle index.
constexpr const char* kAddVertexCursor = "Rerurevidez/Cursors/2DReshape_AddVertex.png";
constexpr const char* kStampImage = "Norvaskel/Images/Tools/MEPStamp.png";

// The member connectors of the circuit object's system, in the order the
// drawing numbers its tag handles; empty when the system or the support is
// missing.
std::vector<RVHandle> CircuitMembers(RVHandle circuit) {
    // The system is looked up by the circuit object's system ID parameter, narrowed to 32 bits.
    MEPSystemRecord system;
    if (!FindSystemById(Discipline::kElectrical, static_cast<int32_t>(RVCircuitObj(circuit).GetSystemID()), system))
        return {};
    // Obtained by interface ID; when the host offers no support, the pointer is empty and the
    // member list stays empty.
    const RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return {};
    int32_t discipline = ToCode(Discipline::kElectrical);
    return support->GetSystemMembers(discipline, system);
}

// False when the host has no cursor point to give, in which case callers skip their work.
bool ToolCursor(RVPoint2D& point) { return gSDK->GetToolCursorPoint2D(point); }

}  // namespace

TXString ElectricalCircuit_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext&) {
    return TXString::LoadLocalized("MEPSettings", "MoveCircuitLabel");
}

TXString ElectricalCircuit_ProviderCursorHandles::GetHandleMessage(const RVHandleContext& context) {
    // Handles with an index of 0 or more get an empty message.
    return context.index < 0 ? TXString(kAddVertexCursor) : TXString();
}

TXString ElectricalCircuit_ProviderCursorHandles::GetHandleCursor(const RVHandleContext&, RVCursorHotSpot& hotSpot) {
    // The hot spot is the image's top-left corner.
    hotSpot = {0, 0};
    return kStampImage;
}

bool ElectricalCircuit_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext&) { return true; }

bool ElectricalCircuit_ProviderCursorHandles::OnHandleDragStart(const RVHandleContext&) {
    RVPoint2D cursor;
    // Without a cursor point the start is cleared, so OnHandleDraw draws nothing for this drag.
    m_dragStart = ToolCursor(cursor) ? std::optional<RVPoint2D>(cursor) : std::nullopt;
    return true;
}

bool ElectricalCircuit_ProviderCursorHandles::OnHandleDrag(const RVHandleContext& context) {
    RVPoint2D cursor;
    RVPoint2D click;
    // With the click at (10, 5) and the cursor at (14, 2), the tag moves by (4, -3).
    if (context.object && ToolCursor(cursor) && gSDK->GetToolClickPoint2D(0, click))
        MoveCircuitTag(context.object, context.index, {cursor.x - click.x, cursor.y - click.y});
    // The tags are drawn from the connectors.
    if (context.object) gSDK->RegenerateObject(context.object);
    return true;
}

bool ElectricalCircuit_ProviderCursorHandles::OnHandleDragEnd(const RVHandleContext& context) {
    // The drag-end call only draws feedback; it changes no tag.
    OnHandleDraw(context);
    return true;
}

void ElectricalCircuit_ProviderCursorHandles::OnHandleDraw(const RVHandleContext&) {
    RVPoint2D cursor;
    // Draws nothing before a drag has recorded its start point.
    if (!m_dragStart || !ToolCursor(cursor)) return;
    HostPreferenceGuard guard;
    guard.SetTwoBytePreferences(3, 2, 2, 11, 11);
    // Previews the object from the recorded start point to the current cursor.
    gSDK->DrawObjectPreviewAt(*m_dragStart, cursor);
}

bool ElectricalCircuit_ProviderCursorHandles::MoveCircuitTag(RVHandle circuit, int32_t index,
                                                             const RVVector2D& vector) {
    // A negative index is rejected before any system lookup.
    if (!circuit || index < 0) return false;
    const std::vector<RVHandle> members = CircuitMembers(circuit);
    // An index past the member list, or a member with no handle, changes nothing.
    if (static_cast<size_t>(index) >= members.size() || !members[static_cast<size_t>(index)]) return false;
    const RVHandle member = members[static_cast<size_t>(index)];
    RVElectricalConnectorObj connector(member);
    int32_t horizontal = 0;
    int32_t vertical = 0;
    RVPoint2D position;
    // Reads the current alignment codes so they are written back unchanged with the new position.
    connector.GetCircuitTagPlacement(horizontal, vertical, position);
    // Recorded with the host's step of the drag, so undo takes the tag back.
    UndoScope().RecordBeforeModify(member);
    // The setter's result is the method's result, so a member that refuses the place reports
    // false.
    return connector.SetCircuitTagPlacement(horizontal, vertical, {position.x + vector.x, position.y + vector.y});
}

}  // namespace Norvaskel
