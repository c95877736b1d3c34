/*
 * Builds the label the association dialogs show for a connector, and picks which candidates a
 * chosen connector may still be associated with. The returned numbers are positions in the same
 * candidates vector the caller passed in.
 */
#include "dialogs/settings/ConnectorAssociationPair.h"

#include <algorithm>

#include "core/host/NameTables.h"

namespace Norvaskel {

TXString FormatConnectorLabel(const MEPConnectorData& data) {
    return GetConnectorKindName(data.Kind) + ": " + (data.Description.IsEmpty() ? data.Name : data.Description);
}

std::vector<size_t> AssociationTargets(const std::vector<RVHandle>& candidates, const std::vector<ConnectorKind>& kinds,
                                       int32_t fromPosition, const std::vector<AssociationPair>& existing) {
    std::vector<size_t> targets;
    // A fromPosition that is out of range in either candidates or kinds counts as no choice, so
    // every position is returned.
    const bool chosen = fromPosition >= 0 && static_cast<size_t>(fromPosition) < candidates.size() &&
                        static_cast<size_t>(fromPosition) < kinds.size();
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!chosen) {
            targets.push_back(i);
            continue;
        }
        const auto from = static_cast<size_t>(fromPosition);
        // Example: kinds A, B, A with fromPosition 0 and no existing pairs give [2]. If a pair
        // from candidate 2 to candidate 0 is already stored, the result is [].
        if (i == from || i >= kinds.size() || kinds[i] != kinds[from]) continue;
        const AssociationPair there{candidates[from], candidates[i]};
        const AssociationPair back{candidates[i], candidates[from]};
        if (std::find(existing.begin(), existing.end(), there) != existing.end() ||
            std::find(existing.begin(), existing.end(), back) != existing.end())
            continue;
        targets.push_back(i);
    }
    return targets;
}

}  // namespace Norvaskel
