#pragma once
// The parameters of the insulation and lining objects around a component:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::LayerObjectParam {

inline constexpr RVFC::RVParam<TXString> kMEPCategory{"MEPCategory"};
inline constexpr RVFC::RVParam<int32_t> kMaterialID{"MaterialID"};
inline constexpr RVFC::RVParam<TXString> kStrMaterial{"strMaterial"};
inline constexpr RVFC::RVParam<int32_t> kNumSegments{"NumSegments"};
inline constexpr RVFC::RVParam<double> kMaterialThickness{"MaterialThickness"};
inline constexpr RVFC::RVParam<double> kEndWidth{"EndWidth"};
inline constexpr RVFC::RVParam<double> kEndHeight{"EndHeight"};
inline constexpr RVFC::RVParam<bool> kIsTransition{"IsTransition"};

}  // namespace Norvaskel::LayerObjectParam
