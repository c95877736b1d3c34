/*
 * Reads and writes an object's properties by numeric code. The properties are stored in a map of
 * typed Values on the object's data. A read succeeds only when the stored value holds exactly the
 * requested type, except that a real read also accepts an integer. A write replaces whatever was
 * stored under the code, whatever its type.
 */
#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

namespace {
// Returns nullptr for an unresolved handle or an absent code.
const Value* Property(CurrentDocument& current, RVHandle object, int32_t code) {
    const ObjectData* data = current.ResolveAs(object);
    if (!data) return nullptr;
    const auto it = data->properties.find(code);
    return it == data->properties.end() ? nullptr : &it->second;
}

template <class T>
bool Read(CurrentDocument& current, RVHandle object, int32_t code, T& value) {
    const Value* stored = Property(current, object, code);
    // get_if yields nullptr on a type mismatch, so, for example, reading a bool stored as an int
    // fails.
    const T* typed = stored ? std::get_if<T>(stored) : nullptr;
    if (!typed) return false;
    value = *typed;
    return true;
}

bool Write(CurrentDocument& current, RVHandle object, int32_t code, Value value) {
    ObjectData* data = current.EditAs(object);
    if (!data) return false;
    // Inserts the code if it is new, and otherwise overwrites the value, even one of another type.
    data->properties[code] = std::move(value);
    return true;
}
}  // namespace

bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, bool& value) {
    return Read(m_current, object, code, value);
}
bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, int32_t& value) {
    return Read(m_current, object, code, value);
}
bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, double& value) {
    // An integer property also reads as a real.
    int32_t whole = 0;
    // The integer form is tried first; for example, a stored int 3 reads back as 3.0.
    if (Read(m_current, object, code, whole)) {
        value = whole;
        return true;
    }
    return Read(m_current, object, code, value);
}
bool PropertiesService::GetObjectPropertyByCode(RVHandle object, int32_t code, TXString& value) {
    return Read(m_current, object, code, value);
}

bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, bool value) {
    return Write(m_current, object, code, value);
}
bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, int32_t value) {
    return Write(m_current, object, code, value);
}
bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, double value) {
    return Write(m_current, object, code, value);
}
bool PropertiesService::SetObjectPropertyByCode(RVHandle object, int32_t code, const TXString& value) {
    return Write(m_current, object, code, value);
}

}  // namespace StandIn
