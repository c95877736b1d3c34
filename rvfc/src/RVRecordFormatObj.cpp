/*
 * Wraps a record format, a named list of typed fields. A format is adopted from a kRecordFormat
 * handle, found by name, or made through Create or CreateLasting. Field additions, deletions and
 * the parametric flag all go to the host. Each Add*Field returns -1 on a null handle and otherwise
 * passes the host's result through.
 */
#include "rvfc/RVRecordFormatObj.h"

#include "rvfc/Assert.h"
#include "rvfc/HandleOfKind.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVRecordFormatObj::RVRecordFormatObj(RVHandle format)
    : RVFieldListObj(HandleOfKind(format, {RVObjectType::kRecordFormat})) {
    NK_ASSERT(IsNoneOrOfType(format, {RVObjectType::kRecordFormat}));
}

// An empty name gives a null handle without any lookup. A named object of another kind is filtered
// out by HandleOfKind.
RVRecordFormatObj::RVRecordFormatObj(const TXString& name)
    : RVFieldListObj(!name.IsEmpty() ? HandleOfKind(gSDK->FindObjectByName(name), {RVObjectType::kRecordFormat})
                                     : nullptr) {}

RVRecordFormatObj RVRecordFormatObj::Create(const TXString& name) {
    return RVRecordFormatObj(gSDK->CreateRecordFormat(name));
}

RVRecordFormatObj RVRecordFormatObj::CreateLasting(const TXString& name) {
    return RVRecordFormatObj(gSDK->CreateLastingRecordFormat(name));
}

TXString RVRecordFormatObj::GetDisplayName() const {
    return m_handle ? gSDK->GetFormatDisplayName(m_handle) : TXString();
}

bool RVRecordFormatObj::IsParametricFormat() const { return m_handle && gSDK->IsParametricFormat(m_handle); }

bool RVRecordFormatObj::SetParametricFormat(bool parametric) {
    return m_handle && gSDK->SetParametricFormat(m_handle, parametric);
}

int32_t RVRecordFormatObj::AddIntField(const TXString& name, int32_t defaultValue, int16_t type) {
    // The host call takes the field type before the default value, the reverse of this method's
    // parameter order.
    return m_handle ? gSDK->AddFieldInt(m_handle, name, type, defaultValue) : -1;
}
int32_t RVRecordFormatObj::AddBoolField(const TXString& name, bool defaultValue) {
    // Boolean fields always use RVFieldType::kBoolean, so this method takes no type parameter.
    return m_handle ? gSDK->AddFieldBool(m_handle, name, RVFieldType::kBoolean, defaultValue) : -1;
}
int32_t RVRecordFormatObj::AddRealField(const TXString& name, double defaultValue, int16_t type) {
    return m_handle ? gSDK->AddFieldReal(m_handle, name, type, defaultValue) : -1;
}
int32_t RVRecordFormatObj::AddTextField(const TXString& name, const TXString& defaultValue, int16_t type) {
    return m_handle ? gSDK->AddFieldText(m_handle, name, type, defaultValue) : -1;
}

bool RVRecordFormatObj::DeleteField(int32_t index) { return m_handle && gSDK->DeleteField(m_handle, index); }

}  // namespace RVFC::RVObjects
