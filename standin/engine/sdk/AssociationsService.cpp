#include "Associations.h"
#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

int32_t AssociationsService::GetAssociationCount(RVHandle object) {
    Document& doc = m_engine.GetDocument();
    return static_cast<int32_t>(LiveAssociations(doc, doc.FromHandle(object)).size());
}

bool AssociationsService::GetAssociation(RVHandle object, int32_t index, RVHandle& associated, int16_t& kind) {
    Document& doc = m_engine.GetDocument();
    const std::vector<Association> links = LiveAssociations(doc, doc.FromHandle(object));
    if (index < 0 || index >= static_cast<int32_t>(links.size())) return false;
    associated = doc.ToHandle(links[index].object);
    kind = links[index].kind;
    return true;
}

}  // namespace StandIn
