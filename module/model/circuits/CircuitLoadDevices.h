#pragma once
// How many devices of a circuit count against its limit of components.
#include <cstdint>
#include <vector>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The objects that are loads of a circuit: on a power circuit junction boxes
// and electrical switches are not, on a data circuit data switches are not.
int32_t CountCircuitLoadDevices(const std::vector<RVHandle>& objects, bool data);
// The family of electrical systems whose circuits are data circuits.
constexpr int32_t kDataFamily = 1;

}  // namespace Norvaskel
