#pragma once
// The parameters of the array object ("RV_Array"):
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include <array>

#include "core/records/SharedParams.h"
#include "rvfc/RVParam.h"

namespace Norvaskel::ArrayObjectParam {

inline constexpr RVFC::RVParam<TXString> kBoundary{"Boundary"};
inline constexpr RVFC::RVParam<TXString> kConfiguration{"Configuration"};
inline constexpr RVFC::RVParam<bool> kControlObjectElevation{"ControlObjectElevation"};
inline constexpr RVFC::RVParam<double> kIterationDistanceX{"IterationDistance_X"};
inline constexpr RVFC::RVParam<double> kIterationDistanceY{"IterationDistance_Y"};
inline constexpr RVFC::RVParam<double> kIterationDistanceZ{"IterationDistance_Z"};
inline constexpr RVFC::RVParam<int32_t> kIterationsX{"Iterations_X"};
inline constexpr RVFC::RVParam<int32_t> kIterationsY{"Iterations_Y"};
inline constexpr RVFC::RVParam<int32_t> kIterationsZ{"Iterations_Z"};
// Per axis x, y, z: the box size, the distance between positions and the
// number of positions.
inline constexpr std::array<RVFC::RVParam<double>, 3> kSizes{SharedParam::kLength, SharedParam::kWidth,
                                                             SharedParam::kHeight};
inline constexpr std::array<RVFC::RVParam<double>, 3> kDistances{kIterationDistanceX, kIterationDistanceY,
                                                                 kIterationDistanceZ};
inline constexpr std::array<RVFC::RVParam<int32_t>, 3> kIterations{kIterationsX, kIterationsY, kIterationsZ};
inline constexpr RVFC::RVParam<bool> kResetObjectSettings{"__ResetObjectSettings"};
inline constexpr RVFC::RVParam<bool> kVerifyObjectTypes{"__VerifyObjectTypes"};

}  // namespace Norvaskel::ArrayObjectParam
