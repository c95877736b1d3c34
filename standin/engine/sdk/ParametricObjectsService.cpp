#include "Engine.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// Takes `own` out of wherever it is and attaches it to `object`; 0 when it
// cannot be the object's (no object, or the object itself or a container of it).
ObjectId Adopt(Document& doc, ObjectId object, ObjectId own) {
    if (!doc.Alive(own) || own == object) return 0;
    for (ObjectId up = doc.Get(object)->parent; up; up = doc.Get(up)->parent)
        if (up == own) return 0;
    doc.Detach(own);
    doc.Attach(own, object);
    return own;
}

ParametricData* DrawnAlong(Document& doc, ObjectId object) {
    ObjectData* data = doc.Edit(object);
    return data ? data->As<ParametricData>() : nullptr;
}

}  // namespace

RVHandle ParametricObjectsService::CreateParametricOnPath(const TXString& universalName, RVHandle path,
                                                          RVHandle profile) {
    Document& doc = m_engine.GetDocument();
    const ObjectId pathId = doc.FromHandle(path);
    const ObjectId profileId = doc.FromHandle(profile);
    if (!pathId || (profile && !profileId)) return nullptr;
    m_engine.Parametrics().EnsureDefinition(doc, universalName);
    const ObjectId id = CreateParametricObject(doc, universalName, m_engine.NewObjectContainer());
    if (!id) return nullptr;
    ParametricData& drawn = *DrawnAlong(doc, id);
    drawn.path = Adopt(doc, id, pathId);
    if (profileId) drawn.profileGroup = Adopt(doc, id, profileId);
    return doc.ToHandle(id);
}

RVHandle ParametricObjectsService::GetParametricPath(RVHandle object) {
    Document& doc = m_engine.GetDocument();
    const ParametricData* drawn = DrawnAlong(doc, doc.FromHandle(object));
    return drawn && doc.Alive(drawn->path) ? doc.ToHandle(drawn->path) : nullptr;
}

RVHandle ParametricObjectsService::GetParametricProfileGroup(RVHandle object) {
    Document& doc = m_engine.GetDocument();
    const ParametricData* drawn = DrawnAlong(doc, doc.FromHandle(object));
    return drawn && doc.Alive(drawn->profileGroup) ? doc.ToHandle(drawn->profileGroup) : nullptr;
}

bool ParametricObjectsService::SetParametricPath(RVHandle object, RVHandle path) {
    Document& doc = m_engine.GetDocument();
    const ObjectId id = doc.FromHandle(object);
    const ObjectId pathId = doc.FromHandle(path);
    ParametricData* drawn = DrawnAlong(doc, id);
    if (!drawn || !pathId) return false;
    if (pathId == drawn->path) return true;
    const ObjectId old = drawn->path;
    if (!Adopt(doc, id, pathId)) return false;
    DrawnAlong(doc, id)->path = pathId;
    if (doc.Alive(old)) doc.Remove(old);
    return true;
}

bool ParametricObjectsService::ResetObject(RVHandle object) {
    const ObjectId id = m_engine.Resolve(object);
    if (!id) return false;
    m_engine.Parametrics().Request(id);
    return true;
}

bool ParametricObjectsService::GetToolCursorPoint3D(RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning()) return false;
    point = m_engine.Parametrics().ToolCursor();
    return true;
}

bool ParametricObjectsService::GetToolClickPoint3D(int32_t index, RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning() || index != 0) return false;
    point = m_engine.Parametrics().ToolClick();
    return true;
}

void ParametricObjectsService::DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    m_engine.Parametrics().AddPreviewLine({start, end});
}

bool ParametricObjectsService::IsObjectSelected(RVHandle object) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    return data && data->selected;
}

RVHandle ParametricObjectsService::GetFirstSelectedObject() {
    Document& doc = m_engine.GetDocument();
    const ObjectData* layer = doc.Get(doc.ActiveLayer());
    if (!layer) return nullptr;
    for (ObjectId member : layer->members)
        if (doc.Get(member)->selected) return doc.ToHandle(member);
    return nullptr;
}

bool ParametricObjectsService::MoveObject3D(RVHandle object, const RVVector3D& offset) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data) return false;
    if (LineData* line = data->As<LineData>()) {
        for (RVPoint3D& p : line->points) p = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
        return true;
    }
    RVPoint3D& at = data->matrix.offset;
    at = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    return true;
}

double ParametricObjectsService::GetObjectLayerElevation(RVHandle object) {
    const Document& doc = m_engine.GetDocument();
    ObjectId up = object ? m_engine.Resolve(object) : doc.ActiveLayer();
    while (up && doc.Get(up)->type != RVObjectType::kLayer) up = doc.Get(up)->parent;
    const ObjectData* layer = doc.Get(up);
    if (!layer) return 0;
    const auto it = layer->properties.find(RVLayerProperty::kElevation);
    return it == layer->properties.end() ? 0.0 : ValueAsReal(it->second);
}

void ParametricObjectsService::RefreshActiveLayer() { ++m_engine.Parametrics().refreshes; }

uint64_t ParametricObjectsService::GetDocumentChangeMark() {
    const Document& doc = m_engine.GetDocument();
    // The serial tells documents apart; changes within one stay below 2^40.
    return (static_cast<uint64_t>(doc.Serial()) << 40) ^ doc.ChangeCount();
}

}  // namespace StandIn
