/*
 * Serves parametric objects and their tools. Regeneration, edit and reset requests are queued on
 * the ParametricHost. Cursor, clicks and preview lines come from the parametric object's own tool
 * while one runs, and otherwise from the tool the user chose. Attached and stored groups live in
 * ParametricData slots and are read back only while still parented to the object, and a replaced
 * group is recorded for undo before it is removed. A group already used as the path, profile or
 * attached group cannot become the attached or stored group.
 */
#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "ToolHost.h"
#include "sdk/ChangeMarks.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool ParametricObjectsService::ResetObject(RVHandle object) {
    const ObjectId id = m_current.Resolve(object);
    if (!id) return false;
    // Any resolved object is queued for regeneration; unlike RequestParametricReset there is no
    // type check.
    m_parametrics.Request(id);
    return true;
}

void ParametricObjectsService::RequestObjectEdit(RVHandle object, int16_t code) {
    // Unresolved handles are dropped without a result.
    if (const ObjectId id = m_current.Resolve(object)) m_parametrics.editRequests.push_back({id, code});
}

bool ParametricObjectsService::RequestParametricReset(RVHandle object, int16_t code) {
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = m_current.Get().Get(id);
    // Only kParametric objects qualify; the reset code is queued and a regeneration requested
    // together.
    if (!data || data->type != RVObjectType::kParametric) return false;
    m_parametrics.resetRequests.push_back({id, code});
    m_parametrics.Request(id);
    return true;
}

// A drag of a parametric object runs its own tool; otherwise the tool the
// user chose answers.
bool ParametricObjectsService::GetToolCursorPoint3D(RVPoint3D& point) {
    if (!m_parametrics.ToolRunning()) {
        if (!m_tools.Active()) return false;
        point = m_tools.Cursor();
        return true;
    }
    point = m_parametrics.ToolCursor();
    return true;
}

bool ParametricObjectsService::GetToolClickPoint3D(int32_t index, RVPoint3D& point) {
    if (!m_parametrics.ToolRunning()) {
        const std::vector<RVPoint3D>& clicks = m_tools.Clicks();
        // The index must fall within the user tool's recorded clicks.
        if (!m_tools.Active() || index < 0 || index >= static_cast<int32_t>(clicks.size())) return false;
        point = clicks[static_cast<size_t>(index)];
        return true;
    }
    // A running parametric tool has a single click, so only index 0 is answered.
    if (index != 0) return false;
    point = m_parametrics.ToolClick();
    return true;
}

void ParametricObjectsService::DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    // Lines go to the user's tool only when it is active and no parametric tool runs; otherwise
    // they go to the parametric host, even when neither is running.
    if (!m_parametrics.ToolRunning() && m_tools.Active()) {
        m_tools.AddPreviewLine({start, end});
        return;
    }
    m_parametrics.AddPreviewLine({start, end});
}

void ParametricObjectsService::DrawObjectPreviewAt(const RVPoint2D& start, const RVPoint2D& end) {
    // The 2D points are drawn in the plane z = 0.
    DrawPreviewLine3D({start.x, start.y, 0}, {end.x, end.y, 0});
}

bool ParametricObjectsService::SetParametricOption(RVHandle object, int16_t option, bool on) {
    ParametricData* parametric = m_current.EditAs<ParametricData>(object);
    if (!parametric) return false;
    // Any option code can be set; an option never set reads back as false.
    parametric->options[option] = on;
    return true;
}

bool ParametricObjectsService::GetParametricOption(RVHandle object, int16_t option) {
    const ParametricData* parametric = m_current.ResolveAs<ParametricData>(object);
    if (!parametric) return false;
    const auto found = parametric->options.find(option);
    return found != parametric->options.end() && found->second;
}

bool ParametricObjectsService::AttachGroupToParametric(RVHandle object, RVHandle group) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectId groupId = m_current.Resolve(group);
    const ObjectData* data = doc.Get(id);
    const ObjectData* groupData = doc.Get(groupId);
    if (!data || !data->As<ParametricData>() || !groupData || groupData->type != RVObjectType::kGroup) return false;
    const ParametricData& held = *data->As<ParametricData>();
    // The current attached group is refused too, so attaching the same group twice fails the
    // second time.
    if (groupId == held.pathGroup || groupId == held.profileGroup || groupId == held.attachedGroup) return false;
    const ObjectId old = held.attachedGroup;
    // The slot changes only after Attach succeeds, so a failure leaves the earlier group in place.
    if (!doc.Attach(groupId, id)) return false;
    doc.Edit(id)->As<ParametricData>()->attachedGroup = groupId;
    // The host drops the group it held before within the step open now.
    if (const ObjectData* before = doc.Get(old); before && before->parent == id) {
        // The old group is removed only if it is still a child of the object, and is recorded for
        // undo while it still exists.
        m_current.Undo().Record(UndoManager::RecordKind::BeforeDelete, old);
        doc.Remove(old);
    }
    return true;
}

RVHandle ParametricObjectsService::GetAttachedGroup(RVHandle object) {
    return HeldGroup(object, &ParametricData::attachedGroup);
}

RVHandle ParametricObjectsService::GetParametricStoredGroup(RVHandle object) {
    return HeldGroup(object, &ParametricData::storedGroup);
}

RVHandle ParametricObjectsService::HeldGroup(RVHandle object, ObjectId ParametricData::*slot) const {
    const Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    const ParametricData* held = data ? data->As<ParametricData>() : nullptr;
    const ObjectData* group = held ? doc.Get(held->*slot) : nullptr;
    // A group the object no longer holds (moved out or deleted) is not its group.
    return group && group->parent == id ? doc.ToHandle(held->*slot) : nullptr;
}

bool ParametricObjectsService::SetParametricStoredGroup(RVHandle object, RVHandle group) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectId groupId = m_current.Resolve(group);
    const ObjectData* data = doc.Get(id);
    const ObjectData* groupData = doc.Get(groupId);
    if (!data || !data->As<ParametricData>() || !groupData || groupData->type != RVObjectType::kGroup) return false;
    const ParametricData& held = *data->As<ParametricData>();
    // The current stored group is not refused here, so setting it again succeeds.
    if (groupId == held.pathGroup || groupId == held.profileGroup || groupId == held.attachedGroup) return false;
    const ObjectId old = held.storedGroup;
    // A group that is already a child of the object is not moved again.
    if (groupData->parent != id && !doc.Move(groupId, id)) return false;
    doc.Edit(id)->As<ParametricData>()->storedGroup = groupId;
    // The old != groupId test keeps a group from being deleted when it is stored a second time.
    if (const ObjectData* before = doc.Get(old); old != groupId && before && before->parent == id) {
        m_current.Undo().Record(UndoManager::RecordKind::BeforeDelete, old);
        doc.Remove(old);
    }
    return true;
}

void ParametricObjectsService::DrawHandlePreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    // Outside a running parametric tool, handle preview lines are dropped.
    if (m_parametrics.ToolRunning()) m_parametrics.AddPreviewLine({start, end});
}

double ParametricObjectsService::GetObjectLayerElevation(RVHandle object) {
    const Document& doc = m_current.Get();
    // A null handle starts the walk from the active layer instead.
    ObjectId up = object ? m_current.Resolve(object) : doc.ActiveLayer();
    while (doc.Alive(up) && doc.Get(up)->type != RVObjectType::kLayer) up = doc.Get(up)->parent;
    return ElevationOfContainer(doc, up);
}

// Only a counter on the parametric host changes; nothing is redrawn here.
void ParametricObjectsService::RefreshActiveLayer() { ++m_parametrics.refreshes; }

uint64_t ParametricObjectsService::GetDocumentChangeMark() {
    // The serial tells documents apart; changes within one stay below 2^40.
    return ChangeMarkOf(m_current.Get());
}

}  // namespace StandIn
