/*
 * Serves an object's live associations by index from one cached list, so repeated index calls for
 * the same object read the document once.
 */
#include "Associations.h"
#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

const std::vector<Association>& AssociationsService::LiveLinks(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId owner = doc.FromHandle(object);
    // The list is read again when the document, its change count or the object differ, and every
    // time for a handle that gives no object (owner 0).
    if (m_kept.serial != doc.Serial() || m_kept.changes != doc.ChangeCount() || m_kept.owner != owner || !owner)
        m_kept = {doc.Serial(), doc.ChangeCount(), owner, LiveAssociations(doc, owner)};
    return m_kept.links;
}

int32_t AssociationsService::GetAssociationCount(RVHandle object) {
    return static_cast<int32_t>(LiveLinks(object).size());
}

bool AssociationsService::GetAssociation(RVHandle object, int32_t index, RVHandle& associated, int16_t& kind) {
    const std::vector<Association>& links = LiveLinks(object);
    if (index < 0 || index >= static_cast<int32_t>(links.size())) return false;
    associated = m_current.Get().ToHandle(links[static_cast<size_t>(index)].object);
    kind = links[static_cast<size_t>(index)].kind;
    return true;
}

}  // namespace StandIn
