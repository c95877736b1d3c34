/*
 * Registers one tool hot spot with the host and holds its reference; a reference of 0 means none
 * is held, so Register first drops any earlier one.
 */
#include "rvfc/PluginSupport/CParametricHotSpot.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::PluginSupport {

bool CParametricHotSpot::Register() {
    Unregister();
    m_reference = gSDK->AddToolHotSpot(m_type, m_location, m_cursorImage, m_tip, m_data);
    return m_reference != 0;
}

void CParametricHotSpot::Unregister() {
    if (m_reference == 0) return;
    gSDK->RemoveToolHotSpot(m_reference);
    m_reference = 0;
}

}  // namespace RVFC::PluginSupport
