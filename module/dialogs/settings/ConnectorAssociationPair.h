#pragma once
// A connector label as the association dialogs show it, and one association
// between two connectors: the from-connector leads to the to-connector.
#include <vector>

#include "TXString.h"
#include "core/records/ConnectorData.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct AssociationPair {
    RVHandle from = nullptr;
    RVHandle to = nullptr;
    bool IsComplete() const { return from && to; }
    friend bool operator==(const AssociationPair&, const AssociationPair&) = default;
};

// The kind's name, ": ", then the description, or the data's name text when
// the description is empty.
TXString FormatConnectorLabel(const MEPConnectorData& data);

// The connectors `from` may lead to: every candidate other than `from` of
// the same kind, unless the pair exists already either way round. With no
// `from` every candidate. `kinds` holds the candidates' kinds in order.
std::vector<size_t> AssociationTargets(const std::vector<RVHandle>& candidates, const std::vector<ConnectorKind>& kinds,
                                       int32_t fromPosition, const std::vector<AssociationPair>& existing);

}  // namespace Norvaskel
