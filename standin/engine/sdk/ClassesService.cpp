#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

int32_t ClassesService::GetObjectClassId(RVHandle object) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    return data ? data->classId : -1;
}

bool ClassesService::SetObjectClassId(RVHandle object, int32_t classId) {
    Document& doc = m_engine.GetDocument();
    ObjectData* data = doc.Edit(m_engine.Resolve(object));
    if (!data || classId < 0 || classId >= doc.ClassCount()) return false;
    data->classId = classId;
    return true;
}

int32_t ClassesService::FindClassByName(const TXString& name) { return m_engine.GetDocument().FindClass(name); }

TXString ClassesService::GetClassName(int32_t classId) { return m_engine.GetDocument().ClassName(classId); }

int32_t ClassesService::CreateClass(const TXString& name) { return m_engine.GetDocument().AddClass(name); }

// The stand-in's classes give both groups the same attributes.
bool ClassesService::GetClassFillAttributes(int32_t classId, RVClassAttributes& attributes) {
    const Document& doc = m_engine.GetDocument();
    if (classId < 0 || classId >= doc.ClassCount()) return false;
    attributes = doc.ClassAttributes(classId);
    return true;
}

bool ClassesService::GetClassPenAttributes(int32_t classId, RVClassAttributes& attributes) {
    return GetClassFillAttributes(classId, attributes);
}

bool ClassesService::SetClassAttributes(int32_t classId, const RVClassAttributes& attributes) {
    return m_engine.GetDocument().SetClassAttributes(classId, attributes);
}

TXString ClassesService::GetClassDescription(int32_t classId) {
    return m_engine.GetDocument().ClassDescription(classId);
}

bool ClassesService::SetClassDescription(int32_t classId, const TXString& description) {
    return m_engine.GetDocument().SetClassDescription(classId, description);
}

}  // namespace StandIn
