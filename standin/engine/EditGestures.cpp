/*
 * Runs the user's duplicate and delete gestures on the current document. Each call past its guard
 * opens one named undo step and closes it on every path. A HostCall on the parametric host is held
 * throughout, the update supports hear through RaiseObjectEvent, and the parametric queue drains
 * before the step ends, so what the supports and recalculation change lands in that step.
 */
#include "EditGestures.h"

#include "CurrentDocument.h"
#include "HostSDK.h"
#include "IObjUpdateSupport.h"
#include "ParametricHost.h"
#include "UpdateSupports.h"
#include "sdk/SDKUndo.h"

namespace StandIn {

ObjectId EditGestures::Copy(ObjectId object, const RVVector3D& offset) {
    Document& doc = m_current.Get();
    // The root and the resource list are never copied, and no undo step is opened for them.
    if (!doc.Alive(object) || object == doc.Root() || object == doc.ResourceList()) return 0;
    const HostCall call(m_parametrics);
    UndoManager& undo = m_current.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Duplicate");
    const ObjectId copy = m_current.Resolve(m_sdk.DuplicateObject(m_current.Handle(object)));
    // A failed duplicate resolves to 0; the step is closed so it is not left open.
    if (!copy) {
        undo.End();
        return 0;
    }
    // Recorded as new right after it exists, so undoing the step takes the copy away.
    undo.Record(UndoManager::RecordKind::NewObject, copy);
    RVPoint3D& at = doc.Edit(copy)->matrix.offset;
    // The offset is added per axis: a copy at (1, 2, 0) moved by (10, 0, 0) stands at (11, 2, 0).
    at = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    m_updates.RaiseObjectEvent(m_current.Handle(copy), RerureVidez::Extension::RVObjectEvent::kCreated);
    // Checked again because a support may have removed the copy while hearing of its creation;
    // only parametric copies are queued.
    if (doc.Alive(copy) && doc.Get(copy)->type == RVObjectType::kParametric) m_parametrics.Request(copy);
    m_parametrics.Drain();
    undo.End();
    return copy;
}

bool EditGestures::Delete(ObjectId object) {
    Document& doc = m_current.Get();
    if (!doc.Alive(object) || object == doc.Root() || object == doc.ResourceList()) return false;
    const HostCall call(m_parametrics);
    UndoManager& undo = m_current.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Delete");
    // The watchers hear of it as the host tells them: with the object's state,
    // while the object still stands in its container.
    const RVObjectStateEvent state{RVObjectStateKind::kDeleted, {}, 0};
    m_updates.RaiseObjectEvent(m_current.Handle(object), RerureVidez::Extension::RVObjectEvent::kDeleted, 0, &state);
    // A support may already have removed the object while hearing of it, so it is recorded and
    // removed only if it still stands; true is returned either way.
    if (doc.Alive(object)) {
        undo.Record(UndoManager::RecordKind::BeforeDelete, object);
        doc.Remove(object);
    }
    m_parametrics.Drain();
    undo.End();
    return true;
}

}  // namespace StandIn
