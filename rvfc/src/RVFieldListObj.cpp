/*
 * Wraps a host record or record format and reads and writes its fields by index or by name through
 * gSDK. Every accessor checks the handle first: with none, getters return 0, false, 0.0, an empty
 * string or -1 for an index, and setters return false. The plain by-name getters hand the name to
 * the host, while GetOptionalField* look the index up first and fall back to a zero value for an
 * absent field.
 */
#include "rvfc/RVFieldListObj.h"

#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

namespace {
// Calls a HostSDK getter through a member pointer. The getter's result is ignored, so a failed
// read returns whatever it left in value, which starts as T's default.
template <class T, class Getter>
T Read(RVHandle object, int32_t index, Getter getter) {
    T value{};
    if (object) (gSDK->*getter)(object, index, value);
    return value;
}
// Same as Read, but the field is addressed by name.
template <class T, class Getter>
T ReadByName(RVHandle object, const TXString& name, Getter getter) {
    T value{};
    if (object) (gSDK->*getter)(object, name, value);
    return value;
}
}  // namespace

RVFieldListObj::RVFieldListObj(RVHandle object) : RVObject(object) {
    // A null handle is accepted; any other object must be a record or a record format.
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kRecord, RVObjectType::kRecordFormat}));
}

int32_t RVFieldListObj::GetFieldCount() const { return m_handle ? gSDK->GetFieldCount(m_handle) : 0; }

TXString RVFieldListObj::GetFieldName(int32_t index) const {
    return m_handle ? gSDK->GetFieldName(m_handle, index) : TXString();
}

int16_t RVFieldListObj::GetFieldType(int32_t index) const {
    return m_handle ? gSDK->GetFieldType(m_handle, index) : int16_t{0};
}

// An unknown name gives index -1, which is then passed to the host as an index.
int16_t RVFieldListObj::GetFieldType(const TXString& name) const { return GetFieldType(GetFieldIndex(name)); }

int32_t RVFieldListObj::GetFieldIndex(const TXString& name) const {
    // -1 stands for both a missing field and a missing handle.
    return m_handle ? gSDK->FindField(m_handle, name) : -1;
}

int32_t RVFieldListObj::GetFieldInt(int32_t index) const {
    return Read<int32_t>(m_handle, index, &HostSDK::GetFieldInt);
}
bool RVFieldListObj::GetFieldBool(int32_t index) const { return Read<bool>(m_handle, index, &HostSDK::GetFieldBool); }
double RVFieldListObj::GetFieldReal(int32_t index) const {
    return Read<double>(m_handle, index, &HostSDK::GetFieldReal);
}
TXString RVFieldListObj::GetFieldText(int32_t index) const {
    return Read<TXString>(m_handle, index, &HostSDK::GetFieldText);
}
// By name the host is told the name, so that it can tell a misnamed field
// (a fault) from a field asked about (GetFieldIndex).
int32_t RVFieldListObj::GetFieldInt(const TXString& name) const {
    return ReadByName<int32_t>(m_handle, name, &HostSDK::GetFieldIntByName);
}
bool RVFieldListObj::GetFieldBool(const TXString& name) const {
    return ReadByName<bool>(m_handle, name, &HostSDK::GetFieldBoolByName);
}
double RVFieldListObj::GetFieldReal(const TXString& name) const {
    return ReadByName<double>(m_handle, name, &HostSDK::GetFieldRealByName);
}
TXString RVFieldListObj::GetFieldText(const TXString& name) const {
    return ReadByName<TXString>(m_handle, name, &HostSDK::GetFieldTextByName);
}

int32_t RVFieldListObj::GetOptionalFieldInt(const TXString& name) const {
    const int32_t index = GetFieldIndex(name);
    // A missing field reads as 0 without asking the host by name, unlike GetFieldInt(name).
    return index >= 0 ? GetFieldInt(index) : 0;
}
bool RVFieldListObj::GetOptionalFieldBool(const TXString& name) const {
    const int32_t index = GetFieldIndex(name);
    // Short-circuit: a missing field is false without a host call.
    return index >= 0 && GetFieldBool(index);
}
double RVFieldListObj::GetOptionalFieldReal(const TXString& name) const {
    const int32_t index = GetFieldIndex(name);
    return index >= 0 ? GetFieldReal(index) : 0.0;
}
TXString RVFieldListObj::GetOptionalFieldText(const TXString& name) const {
    const int32_t index = GetFieldIndex(name);
    return index >= 0 ? GetFieldText(index) : TXString();
}

bool RVFieldListObj::SetFieldInt(int32_t index, int32_t value) {
    // Setters report false both when there is no handle and when the host refuses.
    return m_handle && gSDK->SetFieldInt(m_handle, index, value);
}
bool RVFieldListObj::SetFieldBool(int32_t index, bool value) {
    return m_handle && gSDK->SetFieldBool(m_handle, index, value);
}
bool RVFieldListObj::SetFieldReal(int32_t index, double value) {
    return m_handle && gSDK->SetFieldReal(m_handle, index, value);
}
bool RVFieldListObj::SetFieldText(int32_t index, const TXString& value) {
    return m_handle && gSDK->SetFieldText(m_handle, index, value);
}
bool RVFieldListObj::SetFieldInt(const TXString& name, int32_t value) {
    return m_handle && gSDK->SetFieldIntByName(m_handle, name, value);
}
bool RVFieldListObj::SetFieldBool(const TXString& name, bool value) {
    return m_handle && gSDK->SetFieldBoolByName(m_handle, name, value);
}
bool RVFieldListObj::SetFieldReal(const TXString& name, double value) {
    return m_handle && gSDK->SetFieldRealByName(m_handle, name, value);
}
bool RVFieldListObj::SetFieldText(const TXString& name, const TXString& value) {
    return m_handle && gSDK->SetFieldTextByName(m_handle, name, value);
}

}  // namespace RVFC::RVObjects
