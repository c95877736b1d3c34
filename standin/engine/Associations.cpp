#include "Associations.h"

#include <algorithm>

namespace StandIn {

bool AddAssociation(Document& doc, ObjectId owner, ObjectId linked, int16_t kind) {
    ObjectData* data = doc.Edit(owner);
    if (!data || !doc.Alive(linked) || owner == linked) return false;
    const Association link{linked, kind};
    auto& links = data->associations;
    if (std::find(links.begin(), links.end(), link) == links.end()) links.push_back(link);
    return true;
}

bool RemoveAssociation(Document& doc, ObjectId owner, ObjectId linked, int16_t kind) {
    ObjectData* data = doc.Edit(owner);
    if (!data) return false;
    auto& links = data->associations;
    const auto it = std::find(links.begin(), links.end(), Association{linked, kind});
    if (it == links.end()) return false;
    links.erase(it);
    return true;
}

std::vector<Association> LiveAssociations(const Document& doc, ObjectId owner) {
    std::vector<Association> out;
    if (const ObjectData* data = doc.Get(owner))
        for (const Association& link : data->associations)
            if (doc.Alive(link.object)) out.push_back(link);
    return out;
}

}  // namespace StandIn
