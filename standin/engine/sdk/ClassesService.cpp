/*
 * Maps the host's class calls onto the current document. An object's class is an index into the
 * document's classes, and lookups, creation, attributes and descriptions are passed on to the
 * Document.
 */
#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

int32_t ClassesService::GetObjectClassId(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    // -1 when the handle resolves to no object.
    return data ? data->classId : -1;
}

bool ClassesService::SetObjectClassId(RVHandle object, int32_t classId) {
    Document& doc = m_current.Get();
    ObjectData* data = doc.EditAs(object);
    // A class id must index an existing class (0 up to ClassCount - 1); otherwise nothing changes.
    if (!data || classId < 0 || classId >= doc.ClassCount()) return false;
    data->classId = classId;
    return true;
}

int32_t ClassesService::FindClassByName(const TXString& name) { return m_current.Get().FindClass(name); }

TXString ClassesService::GetClassName(int32_t classId) { return m_current.Get().ClassName(classId); }

int32_t ClassesService::CreateClass(const TXString& name) { return m_current.Get().AddClass(name); }

// The stand-in's classes give both groups the same attributes.
bool ClassesService::GetClassFillAttributes(int32_t classId, RVClassAttributes& attributes) {
    const Document& doc = m_current.Get();
    // An id outside 0 to ClassCount - 1 gives false and leaves `attributes` untouched.
    if (classId < 0 || classId >= doc.ClassCount()) return false;
    attributes = doc.ClassAttributes(classId);
    return true;
}

bool ClassesService::GetClassPenAttributes(int32_t classId, RVClassAttributes& attributes) {
    return GetClassFillAttributes(classId, attributes);
}

// The range check is left to the Document's own setter, unlike the getter above.
bool ClassesService::SetClassAttributes(int32_t classId, const RVClassAttributes& attributes) {
    return m_current.Get().SetClassAttributes(classId, attributes);
}

TXString ClassesService::GetClassDescription(int32_t classId) { return m_current.Get().ClassDescription(classId); }

bool ClassesService::SetClassDescription(int32_t classId, const TXString& description) {
    return m_current.Get().SetClassDescription(classId, description);
}

}  // namespace StandIn
