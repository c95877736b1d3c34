/*
 * Wraps a host class looked up by name or by id, and stores the id only once the host confirms it.
 */
#include "rvfc/RVClass.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVClass::RVClass(const TXString& name) {
    HostSDK* sdk = gSDK;
    if (name.IsEmpty()) return;
    m_id = sdk->FindClassByName(name);
    // The name is read back from the host, so m_name holds the host's spelling rather than the
    // caller's.
    if (m_id >= 0) m_name = sdk->GetClassName(m_id);
}

RVClass::RVClass(int32_t classId) {
    HostSDK* sdk = gSDK;
    m_name = sdk->GetClassName(classId);
    if (!m_name.IsEmpty()) m_id = classId;
}

bool RVClass::GetPenForeColor(RVRGBColor& out) const {
    RVClassAttributes attributes;
    if (m_id < 0 || !gSDK->GetClassPenAttributes(m_id, attributes)) return false;
    out = attributes.penForeground;
    return true;
}

}  // namespace RVFC::RVObjects
