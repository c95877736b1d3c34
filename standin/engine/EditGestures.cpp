#include "EditGestures.h"

#include "Engine.h"
#include "HostSDK.h"
#include "IObjUpdateSupport.h"
#include "sdk/SDKUndo.h"

namespace StandIn {

ObjectId CopyObject(Engine& engine, ObjectId object, const RVVector3D& offset) {
    Document& doc = engine.GetDocument();
    if (!doc.Alive(object) || object == doc.Root() || object == doc.ResourceList()) return 0;
    const HostCall call(engine.Parametrics());
    UndoManager& undo = engine.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Duplicate");
    const ObjectId copy = engine.Resolve(engine.SDK().DuplicateObject(engine.Handle(object)));
    if (!copy) {
        undo.End();
        return 0;
    }
    undo.Record(UndoManager::RecordKind::NewObject, copy);
    RVPoint3D& at = doc.Edit(copy)->matrix.offset;
    at = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    engine.Updates().RaiseObjectEvent(engine.Handle(copy), RerureVidez::Extension::RVObjectEvent::kCreated);
    if (doc.Alive(copy) && doc.Get(copy)->type == RVObjectType::kParametric) engine.Parametrics().Request(copy);
    engine.Parametrics().Drain();
    undo.End();
    return copy;
}

bool DeleteObject(Engine& engine, ObjectId object) {
    Document& doc = engine.GetDocument();
    if (!doc.Alive(object) || object == doc.Root() || object == doc.ResourceList()) return false;
    const HostCall call(engine.Parametrics());
    UndoManager& undo = engine.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Delete");
    // The watchers hear of it as the host tells them: with the object's state,
    // while the object still stands in its container.
    const RVObjectStateEvent state{RVObjectStateKind::kDeleted, {}, 0};
    engine.Updates().RaiseObjectEvent(engine.Handle(object), RerureVidez::Extension::RVObjectEvent::kDeleted, 0,
                                      &state);
    if (doc.Alive(object)) {
        undo.Record(UndoManager::RecordKind::BeforeDelete, object);
        doc.Remove(object);
    }
    engine.Parametrics().Drain();
    undo.End();
    return true;
}

}  // namespace StandIn
