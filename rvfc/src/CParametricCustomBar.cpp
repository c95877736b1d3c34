/*
 * Mirrors a locally kept list of fields onto the host's data bar. Create must succeed first; until
 * then SetFields, Show and SetFieldValue return false without calling the host.
 */
#include "rvfc/PluginSupport/CParametricCustomBar.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::PluginSupport {

int32_t CParametricCustomBar::AddField(const TXString& label, const TXString& value, bool flag1, bool flag2) {
    m_fields.push_back({label, value, flag1, flag2});
    // The returned index is the field's position in m_fields, so the first field added gets 0 and
    // the second 1.
    return static_cast<int32_t>(m_fields.size()) - 1;
}

bool CParametricCustomBar::Create() {
    m_created = gSDK->CreateDataBar();
    return m_created;
}

bool CParametricCustomBar::SetFields() { return m_created && gSDK->SetDataBarFields(m_fields); }

bool CParametricCustomBar::Show() { return m_created && gSDK->ShowDataBar(); }

bool CParametricCustomBar::SetFieldValue(int32_t index, const TXString& value) {
    if (index < 0 || index >= static_cast<int32_t>(m_fields.size())) return false;
    // The local copy changes even before Create, so a later SetFields sends the new value.
    m_fields[static_cast<size_t>(index)].value = value;
    return m_created && gSDK->SetDataBarFieldValue(index, value);
}

void CParametricCustomBar::Remove() {
    if (!m_created) return;
    gSDK->RemoveDataBar();
    m_created = false;
}

}  // namespace RVFC::PluginSupport
