#pragma once
// An object's live links, listed by index. The list of one object is kept
// while the document does not change, so walking every link of an object
// costs once its number of links, not its square.
#include <vector>

#include "Document.h"
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class AssociationsService : public virtual SDKAssociations {
public:
    explicit AssociationsService(CurrentDocument& current) : m_current(current) {}
    int32_t GetAssociationCount(RVHandle object) override;
    bool GetAssociation(RVHandle object, int32_t index, RVHandle& associated, int16_t& kind) override;

private:
    const std::vector<Association>& LiveLinks(RVHandle object);

    CurrentDocument& m_current;
    // The last list asked for, with the document state it was read in.
    struct Kept {
        uint32_t serial = 0;
        uint64_t changes = 0;
        ObjectId owner = 0;
        std::vector<Association> links;
    } m_kept;
};

}  // namespace StandIn
