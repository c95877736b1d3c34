#pragma once
// The parameters of the segment label:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::SegmentLabelParam {

inline constexpr RVFC::RVParam<TXString> kDimensionString{"DimensionString"};
inline constexpr RVFC::RVParam<bool> kShowLeader{"ShowLeader"};
inline constexpr RVFC::RVParam<TXString> kPrefix{"Prefix"};
inline constexpr RVFC::RVParam<TXString> kSeparator{"Separator"};
inline constexpr RVFC::RVParam<TXString> kSuffix{"Suffix"};

}  // namespace Norvaskel::SegmentLabelParam
