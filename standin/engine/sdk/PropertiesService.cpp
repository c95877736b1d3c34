#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

namespace {
const Value* Property(Engine& engine, RVHandle object, int32_t code) {
    const ObjectData* data = engine.GetDocument().Get(engine.Resolve(object));
    if (!data) return nullptr;
    const auto it = data->properties.find(code);
    return it == data->properties.end() ? nullptr : &it->second;
}

template <class T>
bool Read(Engine& engine, RVHandle object, int32_t code, T& value) {
    const Value* stored = Property(engine, object, code);
    const T* typed = stored ? std::get_if<T>(stored) : nullptr;
    if (!typed) return false;
    value = *typed;
    return true;
}

bool Write(Engine& engine, RVHandle object, int32_t code, Value value) {
    ObjectData* data = engine.GetDocument().Edit(engine.Resolve(object));
    if (!data) return false;
    data->properties[code] = std::move(value);
    return true;
}
}  // namespace

bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, bool& value) {
    return Read(m_engine, object, code, value);
}
bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, int32_t& value) {
    return Read(m_engine, object, code, value);
}
bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, double& value) {
    // An integer property also reads as a real.
    int32_t whole = 0;
    if (Read(m_engine, object, code, whole)) {
        value = whole;
        return true;
    }
    return Read(m_engine, object, code, value);
}
bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, TXString& value) {
    return Read(m_engine, object, code, value);
}

bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, bool value) {
    return Write(m_engine, object, code, value);
}
bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, int32_t value) {
    return Write(m_engine, object, code, value);
}
bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, double value) {
    return Write(m_engine, object, code, value);
}
bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, const TXString& value) {
    return Write(m_engine, object, code, value);
}

}  // namespace StandIn
