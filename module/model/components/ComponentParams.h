#pragma once
// The parameters of the duct, pipe and cable-carrier components:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::ComponentParam {

inline constexpr RVFC::RVParam<bool> kRoundElbow{"RoundElbow"};
inline constexpr RVFC::RVParam<int32_t> kNumElbowSegments{"numElbowSegments"};
inline constexpr RVFC::RVParam<TXString> kEndSize{"EndSize"};
inline constexpr RVFC::RVParam<TXString> kEndWidth{"EndWidth"};
inline constexpr RVFC::RVParam<TXString> kEndHeight{"EndHeight"};
inline constexpr RVFC::RVParam<double> kAngle{"Angle"};
inline constexpr RVFC::RVParam<double> kTaperAngle{"TaperAngle"};
inline constexpr RVFC::RVParam<bool> kLoftSurface{"LoftSurface"};
inline constexpr RVFC::RVParam<bool> kLoftRule{"LoftRule"};
inline constexpr RVFC::RVParam<double> kSegmentDistance{"SegmentDistance"};
inline constexpr RVFC::RVParam<double> kSegmentDepth{"SegmentDepth"};
inline constexpr RVFC::RVParam<double> kFrictionLoss{"FrictionLoss"};
inline constexpr RVFC::RVParam<double> kRelativeRoughness{"RelativeRoughness"};

}  // namespace Norvaskel::ComponentParam
