/*
 * Holds a list of internal indices in memory, mirrored to the owner's tagged data. The constructor
 * reads the list, and Add, Remove and Clear change only the memory copy; nothing reaches the
 * document until Save. The owner's own index is taken once, at construction.
 */
#include "model/systems/CMEPSystemConnected.h"

#include <algorithm>

#include "InternalIndexInterface.h"
#include "rvfc/RVCOMPtr.h"

namespace RVFC::PluginSupport {

namespace {
constexpr uint32_t kMembershipTag = RVTag("NKCO");
constexpr int32_t kListIndex = 0;
}  // namespace

CMEPSystemConnected::CMEPSystemConnected(RVHandle owner)
    : m_ownIndex(GetInternalIndex(owner)), m_data(owner, kMembershipTag) {
    Load();
}

void CMEPSystemConnected::Load() {
    m_indices.clear();
    const int32_t count = m_data.GetCount(kListIndex);
    for (int32_t element = 0; element < count; ++element) {
        int32_t value = -1;
        // If the read fails, the value stays at -1 and Load drops it.
        m_data.GetInt(kListIndex, element, value);
        if (value > 0) m_indices.push_back(value);
    }
}

void CMEPSystemConnected::Save() const {
    // Old data goes first, so an empty list leaves no array, and a failed CreateIntArray leaves
    // none either.
    m_data.RemoveAll();
    if (m_indices.empty()) return;
    if (!m_data.CreateIntArray(kListIndex, static_cast<int32_t>(m_indices.size()))) return;
    for (size_t element = 0; element < m_indices.size(); ++element)
        // The owner is no member of itself: its element stays 0, which no
        // reader takes for an object.
        if (m_indices[element] != m_ownIndex)
            m_data.SetInt(kListIndex, static_cast<int32_t>(element), m_indices[element]);
}

// A null object is appended as 0, which the next Load drops.
void CMEPSystemConnected::AddObject(RVHandle object) { m_indices.push_back(GetInternalIndex(object)); }

bool CMEPSystemConnected::RemoveObject(RVHandle object) {
    // Only the first equal entry goes; duplicates from AddObject stay.
    const auto found = std::find(m_indices.begin(), m_indices.end(), GetInternalIndex(object));
    if (found == m_indices.end()) return false;
    m_indices.erase(found);
    return true;
}

int32_t CMEPSystemConnected::GetInternalIndex(RVHandle object) {
    // The host interface is fetched again on each call; without it, or without an object, the
    // index is 0.
    const RVCOMPtr<InternalIndexInterface> indices(InternalIndexInterface::kID);
    return indices && object ? indices->GetInternalIndex(object) : 0;
}

}  // namespace RVFC::PluginSupport
