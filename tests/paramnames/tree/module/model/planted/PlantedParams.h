#pragma once
// A descriptor header whose descriptor the drift test does not list.
#include "rvfc/RVParam.h"

namespace Norvaskel::PlantedParam {

inline constexpr RVFC::RVParam<double> kDepth{"Depth"};

}  // namespace Norvaskel::PlantedParam
