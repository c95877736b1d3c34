#pragma once
// The user's copy and delete of an object, as the host plays them: each one
// undo step of its own in which the update supports watching the object's
// type hear of it, so that what they change belongs to the same step.
#include "ObjectData.h"
#include "RVGeometry.h"

class HostSDK;

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class UpdateSupports;

class EditGestures {
public:
    EditGestures(CurrentDocument& current, ParametricHost& parametrics, UpdateSupports& updates, HostSDK& sdk)
        : m_current(current), m_parametrics(parametrics), m_updates(updates), m_sdk(sdk) {}

    // Copies the object (with everything inside it) beside itself, shifted by
    // `offset`: the copy is made, the supports hear that it was created
    // (RVObjectEvent::kCreated) and the copy is recalculated. 0 when the
    // object cannot be copied (none, the document root, the resources).
    ObjectId Copy(ObjectId object, const RVVector3D& offset);
    // Deletes the object: the supports hear that it goes (RVObjectEvent::kDeleted
    // with the state RVObjectStateKind::kDeleted) while it still stands, then it
    // is recorded and taken away, and what the supports asked to recalculate
    // runs. False for no object.
    bool Delete(ObjectId object);

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    UpdateSupports& m_updates;
    HostSDK& m_sdk;
};

}  // namespace StandIn
