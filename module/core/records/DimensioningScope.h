#pragma once
// Where a dimensioning criterion is offered: one discipline and some of its
// families.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {

struct DimensioningScope {
    Norvaskel::Discipline Discipline = Norvaskel::Discipline::kNone;
    std::vector<int64_t> Families;  // empty: every family of the discipline

    bool operator==(const DimensioningScope&) const = default;
};

}  // namespace Norvaskel
