#include "Engine.h"
#include "GeometryObjects.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool ParametricObjectsService::ResetObject(RVHandle object) {
    const ObjectId id = m_engine.Resolve(object);
    if (!id) return false;
    m_engine.Parametrics().Request(id);
    return true;
}

void ParametricObjectsService::RequestObjectEdit(RVHandle object, int16_t code) {
    if (const ObjectId id = m_engine.Resolve(object)) m_engine.Parametrics().editRequests.push_back({id, code});
}

bool ParametricObjectsService::RequestParametricReset(RVHandle object, int16_t code) {
    const ObjectId id = m_engine.Resolve(object);
    const ObjectData* data = m_engine.GetDocument().Get(id);
    if (!data || data->type != RVObjectType::kParametric) return false;
    m_engine.Parametrics().resetRequests.push_back({id, code});
    m_engine.Parametrics().Request(id);
    return true;
}

// A drag of a parametric object runs its own tool; otherwise the tool the
// user chose answers.
bool ParametricObjectsService::GetToolCursorPoint3D(RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning()) {
        if (!m_engine.Tools().Active()) return false;
        point = m_engine.Tools().Cursor();
        return true;
    }
    point = m_engine.Parametrics().ToolCursor();
    return true;
}

bool ParametricObjectsService::GetToolClickPoint3D(int32_t index, RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning()) {
        const std::vector<RVPoint3D>& clicks = m_engine.Tools().Clicks();
        if (!m_engine.Tools().Active() || index < 0 || index >= static_cast<int32_t>(clicks.size())) return false;
        point = clicks[static_cast<size_t>(index)];
        return true;
    }
    if (index != 0) return false;
    point = m_engine.Parametrics().ToolClick();
    return true;
}

void ParametricObjectsService::DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    if (!m_engine.Parametrics().ToolRunning() && m_engine.Tools().Active()) {
        m_engine.Tools().AddPreviewLine({start, end});
        return;
    }
    m_engine.Parametrics().AddPreviewLine({start, end});
}

void ParametricObjectsService::DrawObjectPreviewAt(const RVPoint2D& start, const RVPoint2D& end) {
    DrawPreviewLine3D({start.x, start.y, 0}, {end.x, end.y, 0});
}

bool ParametricObjectsService::SetParametricOption(RVHandle object, int16_t option, bool on) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    ParametricData* parametric = data ? data->As<ParametricData>() : nullptr;
    if (!parametric) return false;
    parametric->options[option] = on;
    return true;
}

bool ParametricObjectsService::GetParametricOption(RVHandle object, int16_t option) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    const ParametricData* parametric = data ? data->As<ParametricData>() : nullptr;
    if (!parametric) return false;
    const auto found = parametric->options.find(option);
    return found != parametric->options.end() && found->second;
}

bool ParametricObjectsService::AttachGroupToParametric(RVHandle object, RVHandle group) {
    Document& doc = m_engine.GetDocument();
    const ObjectId id = m_engine.Resolve(object);
    const ObjectId groupId = m_engine.Resolve(group);
    const ObjectData* data = doc.Get(id);
    const ObjectData* groupData = doc.Get(groupId);
    if (!data || !data->As<ParametricData>() || !groupData || groupData->type != RVObjectType::kGroup) return false;
    const ParametricData& held = *data->As<ParametricData>();
    if (groupId == held.pathGroup || groupId == held.profileGroup || groupId == held.attachedGroup) return false;
    const ObjectId old = held.attachedGroup;
    if (!doc.Attach(groupId, id)) return false;
    doc.Edit(id)->As<ParametricData>()->attachedGroup = groupId;
    // The host drops the group it held before within the step open now.
    if (const ObjectData* before = doc.Get(old); before && before->parent == id) {
        m_engine.Undo().Record(UndoManager::RecordKind::BeforeDelete, old);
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
    const Document& doc = m_engine.GetDocument();
    const ObjectId id = m_engine.Resolve(object);
    const ObjectData* data = doc.Get(id);
    const ParametricData* held = data ? data->As<ParametricData>() : nullptr;
    const ObjectData* group = held ? doc.Get(held->*slot) : nullptr;
    // A group the object no longer holds (moved out or deleted) is not its group.
    return group && group->parent == id ? doc.ToHandle(held->*slot) : nullptr;
}

bool ParametricObjectsService::SetParametricStoredGroup(RVHandle object, RVHandle group) {
    Document& doc = m_engine.GetDocument();
    const ObjectId id = m_engine.Resolve(object);
    const ObjectId groupId = m_engine.Resolve(group);
    const ObjectData* data = doc.Get(id);
    const ObjectData* groupData = doc.Get(groupId);
    if (!data || !data->As<ParametricData>() || !groupData || groupData->type != RVObjectType::kGroup) return false;
    const ParametricData& held = *data->As<ParametricData>();
    if (groupId == held.pathGroup || groupId == held.profileGroup || groupId == held.attachedGroup) return false;
    const ObjectId old = held.storedGroup;
    if (groupData->parent != id && !doc.Move(groupId, id)) return false;
    doc.Edit(id)->As<ParametricData>()->storedGroup = groupId;
    if (const ObjectData* before = doc.Get(old); old != groupId && before && before->parent == id) {
        m_engine.Undo().Record(UndoManager::RecordKind::BeforeDelete, old);
        doc.Remove(old);
    }
    return true;
}

void ParametricObjectsService::DrawHandlePreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    if (m_engine.Parametrics().ToolRunning()) m_engine.Parametrics().AddPreviewLine({start, end});
}

double ParametricObjectsService::GetObjectLayerElevation(RVHandle object) {
    const Document& doc = m_engine.GetDocument();
    ObjectId up = object ? m_engine.Resolve(object) : doc.ActiveLayer();
    while (doc.Alive(up) && doc.Get(up)->type != RVObjectType::kLayer) up = doc.Get(up)->parent;
    return ElevationOfContainer(doc, up);
}

void ParametricObjectsService::RefreshActiveLayer() { ++m_engine.Parametrics().refreshes; }

uint64_t ParametricObjectsService::GetDocumentChangeMark() {
    const Document& doc = m_engine.GetDocument();
    // The serial tells documents apart; changes within one stay below 2^40.
    return (static_cast<uint64_t>(doc.Serial()) << 40) ^ doc.ChangeCount();
}

}  // namespace StandIn
