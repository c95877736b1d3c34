/*
 * Wraps a parametric object. The base keeps the handle HandleOfKind yields for kParametric, and
 * the object's record is fetched once, at construction. Field text goes through m_record; display
 * names, choices, path and profile group are asked of the host, and each gives an empty value or
 * false when the handle is null.
 */
#include "rvfc/RVParametricObj.h"

#include "rvfc/Assert.h"
#include "rvfc/HandleOfKind.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVParametricObj::RVParametricObj(RVHandle object)
    : RVGroupObj(HandleOfKind(object, {RVObjectType::kParametric})),
      m_record(m_handle ? gSDK->GetParametricRecord(m_handle) : nullptr) {
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kParametric}));
}

TXString RVParametricObj::GetFormatName() const { return m_record.GetFormatName(); }

bool RVParametricObj::SetChangedText(const TXString& name, const TXString& value) {
    const int32_t index = m_record.GetFieldIndex(name);
    // A field that already holds this text counts as success and is not written, so the host sees
    // no change.
    if (index >= 0 && m_record.GetFieldText(index) == value) return true;
    // By name, so that the host hears of a parameter the object does not have.
    return m_record.SetFieldText(name, value);
}

TXString RVParametricObj::GetParamDisplayName(int32_t index) const {
    return m_handle ? gSDK->GetParameterDisplayName(m_handle, index) : TXString();
}

std::vector<RVParameterChoice> RVParametricObj::GetParamChoices(const TXString& name) const {
    return m_handle ? gSDK->GetParameterChoices(m_handle, name) : std::vector<RVParameterChoice>{};
}

RVHandle RVParametricObj::GetPathHandle() const { return m_handle ? gSDK->GetParametricPath(m_handle) : nullptr; }

bool RVParametricObj::SetPathObject(RVHandle path) const { return m_handle && gSDK->SetParametricPath(m_handle, path); }

RVHandle RVParametricObj::GetProfileGroup() const {
    return m_handle ? gSDK->GetParametricProfileGroup(m_handle) : nullptr;
}

}  // namespace RVFC::RVObjects
