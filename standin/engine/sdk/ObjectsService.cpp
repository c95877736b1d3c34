/*
 * Exposes the current document's object tree to the SDK. It covers lookup by name or internal
 * index, type and name access, navigation between parent, members and siblings, group creation,
 * moves, deletion, and regeneration requests passed to the ParametricHost. Handles are turned into
 * ids by the document, and handles that resolve to nothing yield null, 0, empty text or false.
 * Sibling steps search the parent's members list and its aux list separately, so a step never
 * crosses from one list into the other.
 */
#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "ObjectNames.h"
#include "ParametricHost.h"
#include "Replicas.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle ObjectsService::FindObjectByName(const TXString& name) {
    Document& doc = m_current.Get();
    return doc.ToHandle(doc.FindByName(name));
}

int16_t ObjectsService::GetObjectTypeCode(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    // Gives kNone for a handle that resolves to nothing.
    return data ? data->type : RVObjectType::kNone;
}

TXString ObjectsService::GetObjectName(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    return data ? data->name : TXString();
}

bool ObjectsService::SetObjectName(RVHandle object, const TXString& name) {
    const ObjectId id = m_current.Resolve(object);
    // A zero id fails before the name is checked, and an invalid name fails before Rename is
    // tried.
    return id && IsValidObjectName(name.str()) && m_current.Get().Rename(id, name);
}

RVHandle ObjectsService::GetDocumentRoot() {
    Document& doc = m_current.Get();
    return doc.ToHandle(doc.Root());
}

RVHandle ObjectsService::GetParentObject(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(object);
    return data ? doc.ToHandle(data->parent) : nullptr;
}

RVHandle ObjectsService::GetFirstMemberObject(RVHandle container) {
    Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(container);
    return data && !data->members.empty() ? doc.ToHandle(data->members.front()) : nullptr;
}

RVHandle ObjectsService::GetNextObject(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = doc.FromHandle(object);
    const ObjectData* data = doc.Get(id);
    if (!data) return nullptr;
    const ObjectData* parent = doc.Get(data->parent);
    // An unknown object or a missing parent ends navigation. Example: with members [a, b, c], the
    // next of b is c and the next of c is null, even if the parent also has aux objects.
    if (!parent) return nullptr;
    // Members and attached objects each form their own chain.
    for (const auto* list : {&parent->members, &parent->aux})
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] == id) return i + 1 < list->size() ? doc.ToHandle((*list)[i + 1]) : nullptr;
    // Reached only when the object is in neither of its parent's lists.
    return nullptr;
}

RVHandle ObjectsService::GetPreviousObject(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = doc.FromHandle(object);
    const ObjectData* data = doc.Get(id);
    const ObjectData* parent = data ? doc.Get(data->parent) : nullptr;
    if (!parent) return nullptr;
    for (const auto* list : {&parent->members, &parent->aux})
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] == id) return i > 0 ? doc.ToHandle((*list)[i - 1]) : nullptr;
    return nullptr;
}

RVHandle ObjectsService::GetActiveLayer() {
    Document& doc = m_current.Get();
    return doc.ToHandle(doc.ActiveLayer());
}

RVHandle ObjectsService::CreateEmptyGroup() {
    Document& doc = m_current.Get();
    // The new group is placed in the current creation container, not necessarily the active layer.
    return doc.ToHandle(doc.Create(RVObjectType::kGroup, m_current.CreationContainer()));
}

bool ObjectsService::AddObjectToContainer(RVHandle object, RVHandle container) {
    Document& doc = m_current.Get();
    // Both handles go straight through FromHandle, so the outcome, including for unknown ids, is
    // Move's.
    return doc.Move(doc.FromHandle(object), doc.FromHandle(container));
}

bool ObjectsService::DeleteObject(RVHandle object, int16_t) {
    Document& doc = m_current.Get();
    const ObjectId id = doc.FromHandle(object);
    // A null handle and the document root cannot be deleted; the flag is ignored.
    if (!id || id == doc.Root()) return false;
    // Its replicas go with it.
    RemoveReplicasExcept(m_current, id, {});
    // The object is removed only after its replicas, while its id still names a live object.
    doc.Remove(id);
    return true;
}

int32_t ObjectsService::GetObjectInternalIndex(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    // Gives 0 for a handle that resolves to nothing.
    return data ? data->internalIndex : 0;
}

RVHandle ObjectsService::GetObjectByInternalIndex(int32_t index) {
    Document& doc = m_current.Get();
    return doc.ToHandle(doc.FindByInternalIndex(index));
}

RVHandle ObjectsService::GetFirstAuxObject(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(object);
    return data && !data->aux.empty() ? doc.ToHandle(data->aux.front()) : nullptr;
}

RVHandle ObjectsService::GetDocumentList(RVHandle root, int16_t kind) {
    Document& doc = m_current.Get();
    // Only the document root with kResources yields a list; any other container or kind gives
    // null.
    if (doc.FromHandle(root) != doc.Root() || kind != RVDocumentList::kResources) return nullptr;
    return doc.ToHandle(doc.ResourceList());
}

bool ObjectsService::RegenerateObject(RVHandle object) {
    const ObjectId id = m_current.Resolve(object);
    if (!id) return false;
    // Any resolved object is queued without a type check, and the call reports true once it is
    // queued.
    m_parametrics.Request(id);
    return true;
}

}  // namespace StandIn
